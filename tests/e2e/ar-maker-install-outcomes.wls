# The maker engine's service package, asked at the start of the AR scene: each error of its
# installation check ends on the quit scene half a second later with its message (type 0), or
# quits the app when there is no message; a requested installation asks again when the app
# returns.
# args: --profile maker-phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
ar maker-install server-timeout
load-scene Story
until-scene Story 2
until-scene Quit 5
frames 1
expect-setting SYSTEM_MESSAGE_TYPE 0
expect-text infoLabel "网络未连接，华为AR功能请稍后再试。"
expect-active okButton false
#--- restart ---
# The system version cannot run the engine.
# args: --profile maker-phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
ar maker-install system-not-compatible
load-scene Story
until-scene Story 2
until-scene Quit 5
frames 1
expect-setting SYSTEM_MESSAGE_TYPE 0
expect-text infoLabel "您的设备EMUI不支持华为AR功能，\"Wordlark\"将无法正常使用。"
expect-active okButton false
#--- restart ---
# The user declined the installation.
# args: --profile maker-phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
ar maker-install user-declined
load-scene Story
until-scene Story 2
until-scene Quit 5
frames 1
expect-setting SYSTEM_MESSAGE_TYPE 0
expect-text infoLabel "您拒绝当前的安装内容，\"Wordlark\"将无法正常使用。"
expect-active okButton false
#--- restart ---
# The device is not compatible: no message, the app quits.
# args: --profile maker-phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
ar maker-install device-not-compatible
load-scene Story
until-scene Story 2
wait 2
# Reached only when the app did not quit.
expect-log "Application quit"
#--- restart ---
# The engine selector says the device cannot run the engine: the app quits.
# args: --profile maker-phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
ar maker-engine unsupported
load-scene Story
until-scene Story 2
wait 2
# Reached only when the app did not quit.
expect-log "Application quit"
#--- restart ---
# The installation was requested: the system installer takes over; back in the app, the check
# runs again without asking the user and the session connects.
# args: --profile maker-phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
ar maker-install install-requested installed
load-scene Story
until-scene Story 2
frames 2
expect-log "[MakerAR] install request (user requested: true): install-requested"
expect-no-log "[MakerAR] _connect begin"
pause
resume
frames 2
expect-log "[MakerAR] install request (user requested: false): installed"
expect-log "[MakerAR] _connect begin"
wait 1
expect-scene Story
