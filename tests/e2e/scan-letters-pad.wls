# A tablet: story selection came from the pad layout, the capture square is 1920 wide with the
# 1200-wide screen at x 360; matching letters open plane search and a tap on the grown table
# gives the size factor 1.
# args: --profile pad
until-scene SelectStoryPad 20
set-setting STORY_NAME_KEY text shark
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“shark”"
wait 1
letters-answer "s" 0.8 400 800 150 150 "h" 0.8 600 800 150 150 "a" 0.8 800 800 150 150 "r" 0.8 1000 800 150 150 "k" 0.8 1200 800 150 150
press scanButton
release scanButton
until-log "Capture Screen: 0, 0, 1200, 1920; des: 360, 0" 2
until-log "MainPanel::ShowScanPanel" 30
wait 4
tap-plane table
until-log "Hit plane size = 1" 1
expect-log "MainPanel::OcrClickActon(shark)"
# The back key at the prompt leaves for the pad's selection.
wait 1.2
expect-active infoLabel true
key back
until-scene SelectStoryPad 1
