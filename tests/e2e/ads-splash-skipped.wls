# With ads switched on ("SHOW_ILLUSTRATE" not 1), the startup scene's ad controller starts the
# ad SDK and shows the house splash over the startup video: the picture, the ad tag and a skip
# button counting down. Skip takes it away at once, the video plays on into story selection,
# and the child's first tap there (the privacy consent) works.
# args: --profile phone
# before: rm -f "$SHOTS"/phone-splash.png "$SHOTS"/pad-splash.png
# after: bash "$E2E/tools/match-references.sh" "$SHOTS" "$E2E/references" phone splash
set-setting SHOW_ILLUSTRATE int 0
until-log "AdController::OnInit" 1
until-log "AdController init success: true, message: ok" 2
until-log "[AdSdk] LoadSplashAd slot \"wordlark-splash\" image 1080x1920" 1
until-log "splash OnAdShow: 2" 2
expect-scene Start
expect-active SplashAdImage true
expect-text SplashAdSkip "跳过 5"
expect-text SplashAdTag "广告"
screenshot phone-splash
wait 1
expect-text SplashAdSkip "跳过 4"
tap SplashAdSkip
until-log "splash OnAdSkip" 1
until-log "[AdSdk] splash view removed" 1
expect-scene Start
until-scene SelectStoryPhone 3
frames 2
expect-active PrivacyPanel true
tap OnOK
expect-active PrivacyPanel false
wait 5
expect-no-log "splash OnAdTimeOver"
#--- restart ---
# On a tablet the picture keeps its shape inside the screen, and the skip button stays in its
# corner; an English system language gives the SDK's English labels.
# before: printf '{"name": "pad-en", "screen": [1536, 2048], "systemLanguage": "English"}' > "$DATA/pad-en.json"
# after: bash "$E2E/tools/check-screenshots.sh" "$SHOTS" 1536 2048 pad splash
# args: --profile $DATA/pad-en.json
until-log "splash OnAdShow: 2" 3
expect-text SplashAdSkip "Skip 5"
expect-text SplashAdTag "Ad"
screenshot pad-splash
tap SplashAdSkip
until-log "splash OnAdSkip" 1
until-scene SelectStoryPad 3
