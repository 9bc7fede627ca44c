# A load that finds no ad to show ends the splash before it begins: no error, nothing on
# screen, and story selection comes with the end of the startup video as always.
# args: --profile phone
set-setting SHOW_ILLUSTRATE int 0
ad load empty
until-log "[AdSdk] LoadSplashAd slot \"wordlark-splash\"" 3
wait 0.5
expect-no-log "[AdSdk] splash shown"
expect-no-log "splash load On error"
until-scene SelectStoryPhone 3
frames 2
tap OnOK
expect-active PrivacyPanel false
