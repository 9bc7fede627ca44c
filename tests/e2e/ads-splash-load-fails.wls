# A splash that fails to load never holds the child back: the error is logged, nothing covers
# the startup video, and story selection comes when the video ends, its first tap working.
# args: --profile phone
set-setting SHOW_ILLUSTRATE int 0
ad load error
until-log "splash load On error:40001, ad request failed" 3
until-scene SelectStoryPhone 3
frames 2
tap OnOK
expect-active PrivacyPanel false
expect-no-log "[AdSdk] splash shown"
#--- restart ---
# The device profile can tell the SDK the same.
# before: printf '{"name": "ads-fail", "screen": [1080, 1920], "ads": {"load": "error"}}' > "$DATA/ads-fail.json"
# args: --profile $DATA/ads-fail.json
until-log "splash load On error:40001" 3
until-scene SelectStoryPhone 3
expect-no-log "[AdSdk] splash shown"
#--- restart ---
# An SDK that does not start loads no ad at all.
# before: printf '{"name": "ads-off", "screen": [1080, 1920], "ads": {"init": "error"}}' > "$DATA/ads-off.json"
# args: --profile $DATA/ads-off.json
until-log "AdController init success: false" 3
until-scene SelectStoryPhone 3
expect-no-log "LoadSplashAd"
#--- restart ---
# An outcome the SDK does not know stops the script at its line.
# expect-exit: 1
# args: --profile phone
ad load sometimes
#--- restart ---
# A profile whose "ads" block says what the SDK cannot answer is refused at start.
# before: printf '{"name": "ads-bad", "screen": [1080, 1920], "ads": {"load": "maybe"}}' > "$DATA/ads-bad.json"
# expect-exit: 2
# args: --profile $DATA/ads-bad.json
quit
