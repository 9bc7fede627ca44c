# The bottle story's whole road on a phone, in Chinese: scan, plane, placement; a tap on the
# bottle, then the on-screen telescope button shows the telescope's view while the ship comes
# in; the child reads the line (scripted speech), and the story ends back at the prompt.
# args: --profile phone
# before: cp "$E2E/../../samples/server/android/bottle" "$DATA/bottle"
# before: rm -f "$SHOTS"/story-bottle-*.png
# after: bash "$E2E/tools/check-screenshots.sh" "$SHOTS" 1080 1920 story-bottle first last
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text bottle
set-setting STORY_TITLE_KEY text Bottle
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“bottle”"
wait 1
letters-answer "B" 0.9 260 800 150 150 "O" 0.9 430 800 150 150 "T" 0.9 600 800 150 150 "T" 0.9 770 800 150 150 "L" 0.9 940 800 150 150 "E" 0.9 1110 800 150 150
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: BOTTLE" 30
until-log "MainPanel::ShowScanPanel" 1
wait 5
tap-plane table
until-log "Hit plane size = 1" 1
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-active closeButton true
until-log "[Explorer] TouchBottle" 20
wait 0.5
expect-active canvasTouchGesture true
expect-active LookButton false
screenshot story-bottle-first
tap-collider "Bottle Collider"
expect-active canvasTouchGesture false
# The letter comes out while the explorer reads it; the button follows.
until-log "index = 2" 10
wait 7.2
expect-active LookButton true
expect-active telescopeView false
tap LookButton
frames 2
expect-active LookButton false
expect-active telescopeView true
until-log "index = 3" 5
# The view goes when the ship has come in.
wait 4
expect-active telescopeView false
speech "你好大船" 2
speech "你好大船我在这里" 0.5
speech-end 0.5
until-log "ShowTalking:你好，大船！我在这里！" 40
until-log "DialogueBase:UserSpeakOver" 40
screenshot story-bottle-last
# The story's end takes the model away and the prompt comes back.
until-log "DialogueBase:End" 40
wait 1.5
expect-active scanButton true
expect-text infoLabel "请扫描单词“bottle”"
quit
