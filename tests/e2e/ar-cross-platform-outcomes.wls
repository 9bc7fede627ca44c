# The cross-platform AR layer's availability, checked two seconds after the AR scene starts: a
# device that cannot run AR ends on the quit scene with the fatal message; one that needs
# the AR service gets it installed, and whether the user installs or declines it, the scene
# stays and no second check follows.
# args: --profile phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
ar availability unsupported
load-scene Story
until-scene Story 2
wait 1.9
expect-scene Story
until-log "检查是否支持ARCore" 1
until-scene Quit 2
frames 1
expect-setting SYSTEM_MESSAGE_TYPE 0
expect-text infoLabel "你的设备不支持AR功能，\"Storylark\"无法正常使用"
expect-active okButton false
#--- restart ---
# args: --profile phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
ar availability needs-install
ar install installed
load-scene Story
until-scene Story 2
until-log "[ArLayer] install: installed" 10
mark
wait 5
expect-scene Story
expect-no-log "检查是否支持"
expect-no-log "[ArLayer] install:"
#--- restart ---
# args: --profile phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
ar availability needs-install
ar install declined
load-scene Story
until-scene Story 2
until-log "[ArLayer] install: declined" 10
mark
wait 5
expect-scene Story
expect-no-log "检查是否支持"
expect-no-log "[ArLayer] install:"
