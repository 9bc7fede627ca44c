# The maker engine's session: the camera permission refused in its dialog, and each error of
# creating, configuring and resuming the session, end on the quit scene with their message
# and type (type 1 offers to grant the camera); a device that is not compatible quits.
# args: --profile maker-phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
deny android.permission.CAMERA
load-scene Story
until-scene Story 2
until-scene Quit 5
frames 1
expect-setting SYSTEM_MESSAGE_TYPE 1
expect-text infoLabel "\"Wordlark\"需要获取\"相机\"权限才能正常使用，请在\"Wordlark\"权限中开启\"相机\"权限。"
expect-active okButton true
#--- restart ---
# The session finds the camera permission denied.
# args: --profile maker-phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
ar maker-create camera-permission-denied
load-scene Story
until-scene Story 2
until-scene Quit 5
frames 1
expect-setting SYSTEM_MESSAGE_TYPE 1
expect-text infoLabel "\"Wordlark\"需要获取\"相机\"权限才能正常使用，请在\"Wordlark\"权限中开启\"相机\"权限。"
expect-active okButton true
#--- restart ---
# The engine's service is too old.
# args: --profile maker-phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
ar maker-create service-too-old
load-scene Story
until-scene Story 2
until-scene Quit 5
frames 1
expect-setting SYSTEM_MESSAGE_TYPE 0
expect-text infoLabel "当前使用的华为AR Engine版本太旧, 请更新至最新版本再重新运行\"Wordlark\"。"
expect-active okButton false
#--- restart ---
# The engine's service is not installed.
# args: --profile maker-phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
ar maker-create service-not-installed
load-scene Story
until-scene Story 2
until-scene Quit 5
frames 1
expect-setting SYSTEM_MESSAGE_TYPE 0
expect-text infoLabel "使用华为AR功能，请先安装AREngine.apk，然后再运行\"Wordlark\"。"
expect-active okButton false
#--- restart ---
# The configuration is not supported.
# args: --profile maker-phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
ar maker-configure configuration-not-supported
load-scene Story
until-scene Story 2
until-scene Quit 5
frames 1
expect-setting SYSTEM_MESSAGE_TYPE 0
expect-text infoLabel "您的设备不支持当前AR配置，请将该问题反馈给开发者。"
expect-active okButton false
#--- restart ---
# The system version cannot start the engine.
# args: --profile maker-phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
ar maker-resume system-not-compatible
load-scene Story
until-scene Story 2
until-scene Quit 5
frames 1
expect-setting SYSTEM_MESSAGE_TYPE 0
expect-text infoLabel "您的设备EMUI系统不支持华为AR，\"Wordlark\"将无法正常使用。"
expect-active okButton false
#--- restart ---
# The device is not compatible with the session: the app quits.
# args: --profile maker-phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
ar maker-create device-not-compatible
load-scene Story
until-scene Story 2
wait 2
# Reached only when the app did not quit.
expect-log "Application quit"
