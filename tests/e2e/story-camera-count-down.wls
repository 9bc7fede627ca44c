# The camera-permission panel of the AR scene: the first two starts of an installation count
# "FIRST_RUNNING_APP" down from 2 and skip it, every later start shows it one second after the
# start (the camera refused for good keeps it up with its settings button).
# args: --profile phone
until-scene SelectStoryPhone 20
deny-forever android.permission.CAMERA
set-setting STORY_NAME_KEY text shark
load-scene Story
until-scene Story 2
wait 1.2
expect-setting FIRST_RUNNING_APP 1
expect-active PermissionPanel false
expect-no-log "PermissionPanel::CheckCamRights()"
#--- restart ---
# args: --profile phone
until-scene SelectStoryPhone 20
deny-forever android.permission.CAMERA
load-scene Story
until-scene Story 2
wait 1.2
expect-setting FIRST_RUNNING_APP 0
expect-no-log "PermissionPanel::CheckCamRights()"
#--- restart ---
# args: --profile phone
until-scene SelectStoryPhone 20
deny-forever android.permission.CAMERA
load-scene Story
until-scene Story 2
wait 0.9
expect-active PermissionPanel false
wait 0.3
expect-log "PermissionPanel::CheckCamRights()"
expect-active PermissionPanel true
expect-setting FIRST_RUNNING_APP 0
