# The pie's whole road on the device maker's phone (its own AR engine): a scripted letter-toy
# scan, a tap on the table, the pie placed. The child pinches the pie (two fingers closing by
# 300 pixels), the keypad slides in, a number one digit short is wiped by the dial key, the
# right number slides the keypad away and the call goes on; the child reads the line and the
# story's end brings the prompt back.
# before: cp "$E2E/../../samples/server/android/pie" "$DATA/pie"
# args: --profile maker-phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text pie
set-setting STORY_TITLE_KEY text Pie
load-scene Story
until-scene Story 2
frames 2
expect-log "PlatformManager::Start（HUAWEI AR）"
expect-text infoLabel "请扫描单词“pie”"
wait 1
letters-answer "P" 0.9 800 900 150 150 "I" 0.9 1000 900 150 150 "E" 0.9 1200 900 150 150
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: PIE" 30
until-log "MainPanel::ShowScanPanel" 1
wait 4
tap-plane table
until-log "MainPanel::OcrClickActon(pie)" 1
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-active closeButton true
# The pinch: the hint shows until two fingers close on the pie.
until-log "[Pie] PinchAction" 20
until-active gestureCanvas true 1
pinch 540 1170 600 450 0.3
frames 5
expect-active gestureCanvas true
pinch 540 1170 600 300 0.3
until-active gestureCanvas false 1
# The keypad: ten digits and the dial key empty the number; all eleven release the story.
until-log "[Pie] ShowPhone" 20
until-active phoneCanvas true 1
wait 1.2
tap 4
tap 4
tap 3
tap 2
tap 6
tap 8
tap 8
tap 8
tap 4
tap 1
expect-text number "4432688841"
tap Dial
frames 2
expect-text number ""
expect-active phoneCanvas true
tap 4
tap 4
tap 3
tap 2
tap 6
tap 8
tap 8
tap 8
tap 4
tap 1
tap 3
expect-text number "44326888413"
tap Dial
until-active Phone false 2
# The child's line.
speech "苹果派" 2
speech "苹果派你一块我一块" 0.5
speech-end 0.5
until-log "ShowTalking:苹果派，你一块，我一块！" 40
until-log "DialogueBase:UserSpeakOver" 40
until-log "DialogueBase:End" 40
wait 1.5
expect-active scanButton true
expect-text infoLabel "请扫描单词“pie”"
quit
