# A splash that installs an app stays on screen when clicked: the download starts behind it
# (each state logged by the download listener), a second click pauses it and a third goes on.
# The count-down still ends the splash, and the selection beneath takes taps again.
# args: --profile phone
set-setting SHOW_ILLUSTRATE int 0
ad type download
until-log "splash OnAdShow: 4" 3
tap SplashAdImage
until-log "splash OnAdClicked: 4" 1
until-log "下载中，点击下载区域暂停" 1
expect-active SplashAdView true
tap SplashAdImage
until-log "下载暂停，点击下载区域继续" 1
tap SplashAdImage
until-log "下载中，点击下载区域暂停" 1
until-log "下载完成，点击下载区域重新下载" 3
until-log "安装完成，点击下载区域打开" 2
expect-active SplashAdView true
expect-no-log "[AdSdk] splash view removed"
until-log "splash OnAdTimeOver" 5
until-log "[AdSdk] splash view removed" 1
until-scene SelectStoryPhone 1
frames 2
tap OnOK
expect-active PrivacyPanel false
#--- restart ---
# A download that fails is an error line; the splash still ends with its count-down.
# args: --profile phone
ad type download
ad download failed
until-log "splash OnAdShow: 4" 3
tap SplashAdImage
until-log "下载失败，点击下载区域重新下载" 3
until-log "splash OnAdTimeOver" 5
until-scene SelectStoryPhone 1
