# A refused camera permission leaves the AR scene for the quit scene with OK; refusing again
# asks once more without leaving, and once granted OK returns to the recorded scene.
# args: --profile phone
until-scene SelectStoryPhone 10
# the AR scene shows the story that selection chose
set-setting STORY_NAME_KEY text shark
load-scene Story
until-scene Story 2
deny android.permission.CAMERA
system-message 1 "\"Wordlark\"需要获取\"相机\"权限才能正常使用，请在\"Wordlark\"权限中开启\"相机\"权限。"
until-scene Quit 2
frames 1
expect-setting SYSTEM_MESSAGE_TYPE 1
expect-text infoLabel "\"Wordlark\"需要获取\"相机\"权限才能正常使用，请在\"Wordlark\"权限中开启\"相机\"权限。"
expect-active okButton true
expect-active OnBack true
mark
tap okButton
expect-log "权限被拒绝"
expect-log "[Permissions] dialog for android.permission.CAMERA"
frames 5
expect-scene Quit
grant android.permission.CAMERA
tap okButton
expect-log "权限已开启"
until-scene Story 2
