# Pictures of every state a pad user meets: the startup video, the privacy consent, the
# selection in summary and detail mode, the settings panel, a download with its progress bar
# (the content server trickles the file) and the quit panel. They go to the screenshot
# directory and are checked for size, content and the progress bar's colour, and four of them
# against reference pictures of how these screens look.
# args: --profile pad --host http://127.0.0.1:$(cat "$DATA/slow.port")/magic
# before: cd "$SHOTS" && rm -f pad-start.png pad-privacy.png pad-summary.png pad-detail.png pad-settings.png pad-downloading.png pad-quit.png
# before: python3 "$E2E/tools/slow-content-server.py" "$E2E/../../samples/server" "$DATA/slow.port" $PPID >/dev/null 2>&1
# after: bash "$E2E/tools/check-screenshots.sh" "$SHOTS" 1200 1920 pad start privacy summary detail settings downloading:#4CAF50 quit
# after: bash "$E2E/tools/match-references.sh" "$SHOTS" "$E2E/references" pad summary detail settings privacy
until-log "Scene loaded: Start" 2
wait 1
screenshot pad-start
until-scene SelectStoryPad 20
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 30
wait 1
expect-active PrivacyPanel true
screenshot pad-privacy
tap OnOK
wait 1
expect-active textSummary true
screenshot pad-summary
tap buttonEnterDetail
wait 1
expect-active textDetail true
screenshot pad-detail
tap buttonExitDetail
wait 1
tap ShowSettingPanel
wait 1
expect-active SettingPanel true
screenshot pad-settings
tap ShowSettingPanel
wait 1
tap buttonPlayOrDownload
wait 1.5
expect-active sliderProgress true
expect-text sliderProgress "下载中..."
screenshot pad-downloading
until-log "校验成功" 30
frames 2
expect-text buttonPlayOrDownload "开始"
# the AR scene shows the story that selection chose
set-setting STORY_NAME_KEY text shark
load-scene Story
until-scene Story 2
system-message 1 "\"Wordlark\"需要获取\"相机\"权限才能正常使用，请在\"Wordlark\"权限中开启\"相机\"权限。"
until-scene Quit 2
frames 2
expect-active okButton true
screenshot pad-quit
