# The cabin's whole road on a tablet: a scripted handwriting scan, a tap on the table, the cabin
# placed. The child taps a letter (not the card: nothing), then the card; drags downwards (the
# step asks for an upward swipe, and any drag of more than 100 pixels counts); taps G, O, L; reads
# the line; the story's end brings the prompt back.
# before: cp "$E2E/../../samples/server/android/cabin" "$DATA/cabin"
# args: --profile pad
until-scene SelectStoryPad 20
frames 2
tap OnOK
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 30
tap ShowSettingPanel
tap ChangeRecognationMode
expect-text recognationText "手写文字（Handwritten Letters）"
tap ShowSettingPanel
set-setting STORY_NAME_KEY text cabin
set-setting STORY_TITLE_KEY text Cabin
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“cabin”"
wait 1
ocr-answer "cabin"
press scanButton
release scanButton
until-log "Capture Screen: 0, 0, 1200, 1620; des: 0, 0" 2
until-log "HWOcrListener::OCR[cabin]" 30
until-log "MainPanel::ShowScanPanel" 1
wait 4
tap-plane table
until-log "MainPanel::OcrClickActon(cabin)" 1
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-active closeButton true
# The card.
until-active canvasTouchGesture true 20
expect-text canvasTouchGesture "点击卡片"
tap-collider L
until-log "Hit: L" 1
frames 5
expect-active canvasTouchGesture true
tap-collider card
until-log "Hit: card" 1
until-active canvasTouchGesture false 1
# The swipe: downwards counts too.
until-active canvasTouchGesture true 30
expect-text canvasTouchGesture "向上滑动"
swipe 600 900 0 -150 0.3
until-active canvasTouchGesture false 1
# The letters L, O, G in any order.
until-active canvasTouchGesture true 30
expect-text canvasTouchGesture "点击字母'L','O','G'"
tap-collider G
tap-collider O
tap-collider L
until-log "Check(ok)" 2
until-active canvasTouchGesture false 2
# The child's line.
speech "雪地里" 2
speech "雪地里的小木屋" 0.5
speech-end 0.5
until-log "ShowTalking:雪地里的小木屋。" 40
until-log "DialogueBase:UserSpeakOver" 40
until-log "DialogueBase:End" 40
wait 1.5
expect-active scanButton true
expect-text infoLabel "请扫描单词“cabin”"
quit
