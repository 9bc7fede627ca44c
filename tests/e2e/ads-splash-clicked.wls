# A click on a splash that opens a page ends the splash: the controller removes it, and the
# child goes on to story selection.
# args: --profile phone
set-setting SHOW_ILLUSTRATE int 0
until-log "splash OnAdShow: 2" 3
tap SplashAdImage
until-log "splash OnAdClicked: 2" 1
expect-log "[AdSdk] splash clicked: opens wordlark://stories"
until-log "[AdSdk] splash view removed" 1
until-scene SelectStoryPhone 3
frames 2
tap OnOK
expect-active PrivacyPanel false
wait 5
expect-no-log "splash OnAdTimeOver"
#--- restart ---
# Sending the app to the background closes the splash; back in front, selection is reachable.
# args: --profile phone
until-log "splash OnAdShow: 2" 3
pause
until-log "splash OnAdClose" 1
until-log "[AdSdk] splash view removed" 1
resume
until-scene SelectStoryPhone 3
