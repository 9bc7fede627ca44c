# The real text recogniser on what the camera sees: the word shark written by hand on paper
# (camera/handwriting-shark.jpg, made by tests/fixtures/recognition/make-recognition-pictures.py
# --letters 0 --handwriting 1 --seed 86) opens plane search; a picture with no writing (the
# bare table) brings the prompt back a second after the answer.
# args: --profile phone
until-scene SelectStoryPhone 20
frames 2
tap OnOK
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 30
tap ShowSettingPanel
tap ChangeRecognationMode
tap ShowSettingPanel
set-setting STORY_NAME_KEY text shark
camera tests/e2e/camera/handwriting-shark.jpg
load-scene Story
until-scene Story 2
wait 1.2
press scanButton
release scanButton
until-log "Capture Screen: 0, 0, 1080, 1620; des: 0, 0" 2
until-log "HWOcrListener::OCR[shark]" 100
until-log "MainPanel::ShowScanPanel" 1
camera platform/desktop/profiles/camera/table.jpg
wait 2
# The table alone: recognition finds no line of the word.
key back
until-scene SelectStoryPhone 2
set-setting STORY_NAME_KEY text shark
load-scene Story
until-scene Story 2
wait 1.2
mark
press scanButton
release scanButton
until-log "HWOcrListener::onResultCompleted" 60
wait 0.8
expect-active infoLabel false
wait 0.4
expect-active infoLabel true
expect-no-log "MainPanel::ShowScanPanel"
