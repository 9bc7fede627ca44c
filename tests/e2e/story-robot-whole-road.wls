# The robot's story over its whole road on a phone, in Chinese: a letter-toy scan of "robot"
# opens plane search, a tap on the table places the switched-off robot, the child taps its red
# button and then its rocket boots where the camera sees them (the hint shows no label), reads
# the line to read (scripted speech), and the story ends with the prompt back. Pictures of the
# first step (the button's hint) and of the last (the line to read).
# before: cp "$E2E/../../samples/server/android/robot" "$DATA/robot"
# before: rm -f "$SHOTS"/story-robot-*.png
# args: --profile phone
# after: bash "$E2E/tools/check-screenshots.sh" "$SHOTS" 1080 1920 story-robot first-step last-step
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text robot
set-setting STORY_TITLE_KEY text Robot
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“robot”"
wait 1
letters-answer "R" 0.9 500 800 160 160 "O" 0.9 700 800 160 160 "B" 0.9 900 800 160 160 "O" 0.9 1100 800 160 160 "T" 0.9 1300 800 160 160
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: ROBOT" 30
until-log "MainPanel::ShowScanPanel" 1
wait 5
tap-plane table
until-log "Hit plane size = 1" 1
until-log "CreateModel:bundle = ok [" 10
# The robot says hello; the hint stays hidden and a tap on the button does nothing yet.
until-log "index = 0" 2
expect-active canvasTouchGesture false
tap-collider Button
wait 7.5
# The first step: the red button.
expect-active canvasTouchGesture true
expect-text canvasTouchGesture ""
screenshot story-robot-first-step
tap-collider Boots
expect-active canvasTouchGesture true
tap-collider Button
expect-active canvasTouchGesture false
until-log "index = 1" 1
wait 7
# The rocket boots.
expect-active canvasTouchGesture true
tap-collider Boots
expect-active canvasTouchGesture false
until-log "index = 2" 1
# The line to read, as the recogniser reports it; the story's last step.
speech "我是超级" 2
speech "我是超级机器人" 0.5
speech-end 0.5
until-log "ShowTalking:我是超级机器人！" 20
wait 1
screenshot story-robot-last-step
until-log "DialogueBase:UserSpeakOver" 20
until-log "DialogueBase:End" 10
wait 1.5
expect-active scanButton true
expect-text infoLabel "请扫描单词“robot”"
quit
