# The shoe's whole road on a tablet: a scripted letter-toy scan, a tap on the table, the shoes
# placed. The search for the child's shoe opens when the greeting's motion ends (6 s): a tap on
# the camera button takes a picture and is not judged; the ball, the box and the other shoe
# are wrong (each logged, each sends the story to its "wrong" motion and back), the shoe is right; the child reads the line, the shoe walks off and the
# story's end brings the prompt back.
# before: cp "$E2E/../../samples/server/android/shoe" "$DATA/shoe"
# args: --profile pad
until-scene SelectStoryPad 20
set-setting STORY_NAME_KEY text shoe
set-setting STORY_TITLE_KEY text Shoe
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“shoe”"
wait 1
letters-answer "S" 0.9 600 800 160 160 "H" 0.9 800 800 160 160 "O" 0.9 1000 800 160 160 "E" 0.9 1200 800 160 160
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: SHOE" 30
until-log "MainPanel::ShowScanPanel" 1
wait 4
tap-plane table
until-log "MainPanel::OcrClickActon(shoe)" 1
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-active closeButton true
until-log "index = 0" 5
# While the greeting plays, taps are not judged.
tap-collider Ball
wait 6.5
expect-no-log "[Shoe] touch:"
tap OnCapture
until-log "[Ant]点击UI" 1
until-log "CaptureScreenshot:" 1
expect-no-log "[Shoe] touch:"
tap-collider Ball
until-log "[Shoe] touch: Ball" 1
wait 2
tap-collider Box
until-log "[Shoe] touch: Box" 1
wait 2
tap-collider MyShoe
until-log "[Shoe] touch: MyShoe" 1
wait 2
expect-no-log "index = 1"
tap-collider Shoe
until-log "[Shoe] touch: Shoe" 1
# Found: the shoe's line, then the child's.
until-log "index = 1" 10
speech "穿上" 2
speech "穿上你的鞋子" 0.5
speech-end 0.5
until-log "ShowTalking:穿上你的鞋子！" 40
until-log "DialogueBase:UserSpeakOver" 40
until-log "DialogueBase:End" 40
wait 1.5
expect-active scanButton true
expect-text infoLabel "请扫描单词“shoe”"
quit
