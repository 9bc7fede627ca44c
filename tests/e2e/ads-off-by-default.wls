# Ads stay off unless "SHOW_ILLUSTRATE" says otherwise: absent (a new installation) and 1 leave
# the ad SDK untouched.
# args: --profile phone
until-scene SelectStoryPhone 4
wait 6
expect-no-log "AdController::OnInit"
expect-no-log "[AdSdk]"
#--- restart ---
# args: --profile phone
set-setting SHOW_ILLUSTRATE int 1
until-scene SelectStoryPhone 4
wait 6
expect-no-log "AdController::OnInit"
expect-no-log "[AdSdk]"
