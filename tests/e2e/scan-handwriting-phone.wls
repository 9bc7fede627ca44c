# Handwriting mode, chosen in the settings panel: the capture leaves out the screen's top 300
# rows; a recognised line equal to the word opens plane search, and a line that differs only
# in letter case brings the prompt back a second later, as does a failed recognition.
# args: --profile phone
until-scene SelectStoryPhone 20
frames 2
tap OnOK
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 30
tap ShowSettingPanel
tap ChangeRecognationMode
expect-text recognationText "手写文字（Handwritten Letters）"
tap ShowSettingPanel
set-setting STORY_NAME_KEY text shark
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“shark”"
wait 1
ocr-answer "the" "shark"
press scanButton
release scanButton
until-log "Capture Screen: 0, 0, 1080, 1620; des: 0, 0" 2
until-log "HWOcrListener::OCR[shark]" 30
until-log "MainPanel::ShowScanPanel" 1
expect-log "HWOcrListener::onResultSuccess"
wait 2
expect-active infoLabel false
expect-active scanButton false
#--- restart ---
# args: --profile phone
until-scene SelectStoryPhone 20
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 30
tap ShowSettingPanel
tap ChangeRecognationMode
tap ShowSettingPanel
set-setting STORY_NAME_KEY text shark
load-scene Story
until-scene Story 2
wait 1.1
ocr-answer "Shark"
press scanButton
release scanButton
until-log "HWOcrListener::OCR[Shark]" 30
expect-no-log "MainPanel::ShowScanPanel"
wait 0.8
expect-active infoLabel false
wait 0.4
expect-active infoLabel true
ocr-fail
mark
press scanButton
release scanButton
until-log "HWOcrListener::onResultFailure" 30
wait 0.8
expect-active infoLabel false
wait 0.4
expect-active infoLabel true
expect-no-log "MainPanel::ShowScanPanel"
