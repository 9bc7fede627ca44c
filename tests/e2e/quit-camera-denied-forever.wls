# A camera permission refused for good: OK opens the system settings; granting it there and
# coming back to the app returns to the recorded scene without another tap.
# args: --profile phone
until-scene SelectStoryPhone 10
# the AR scene shows the story that selection chose
set-setting STORY_NAME_KEY text shark
load-scene Story
until-scene Story 2
deny-forever android.permission.CAMERA
system-message 1 "camera needed"
until-scene Quit 2
frames 1
mark
tap okButton
expect-log "权限被拒绝且不再询问"
expect-log "[Permissions] app settings page opened"
expect-no-log "[Permissions] dialog for"
pause
expect-log "进入后台"
grant android.permission.CAMERA
resume
expect-log "进入前台"
until-scene Story 2
