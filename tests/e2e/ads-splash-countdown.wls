# Left alone, the splash counts down over the startup video and on into story selection (it
# lies above every scene, as an Android view lies above the app), then its time is over: the
# controller removes it and the selection beneath takes taps again.
# args: --profile phone
set-setting SHOW_ILLUSTRATE int 0
until-log "splash OnAdShow: 2" 3
until-scene SelectStoryPhone 3
frames 2
expect-active SplashAdView true
expect-active PrivacyPanel true
expect-text SplashAdSkip "跳过 3"
until-log "[AdSdk] splash count-down over" 4
until-log "splash OnAdTimeOver" 1
until-log "[AdSdk] splash view removed" 1
tap OnOK
expect-active PrivacyPanel false
