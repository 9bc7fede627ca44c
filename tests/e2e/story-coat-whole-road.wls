# The coat's story over its whole road on a phone, in Chinese: a letter-toy scan of "coat"
# places the hall with the shivering child on the table; the child taps the coat (a tap on the
# hat first does nothing) and then the hat, each asked for by name, reads the line to read
# (scripted speech), and the story ends with the prompt back. Pictures of the first step (the
# coat's hint) and of the last (the line to read).
# before: cp "$E2E/../../samples/server/android/coat" "$DATA/coat"
# before: rm -f "$SHOTS"/story-coat-*.png
# args: --profile phone
# after: bash "$E2E/tools/check-screenshots.sh" "$SHOTS" 1080 1920 story-coat first-step last-step
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text coat
set-setting STORY_TITLE_KEY text Coat
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“coat”"
wait 1
letters-answer "C" 0.9 500 800 160 160 "O" 0.9 700 800 160 160 "A" 0.9 900 800 160 160 "T" 0.9 1100 800 160 160
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: COAT" 30
until-log "MainPanel::ShowScanPanel" 1
wait 5
tap-plane table
until-log "Hit plane size = 1" 1
until-log "CreateModel:bundle = ok [" 10
until-log "index = 0" 2
wait 7.2
# The first step: tap the coat.
expect-active canvasTouchGesture true
expect-text canvasTouchGesture "点击外套"
screenshot story-coat-first-step
tap-collider 帽子
expect-active canvasTouchGesture true
tap-collider 外套
expect-active canvasTouchGesture false
until-log "index = 1" 1
wait 3.7
expect-text canvasTouchGesture "点击帽子"
tap-collider 帽子
expect-active canvasTouchGesture false
until-log "index = 2" 2
# The line to read, as the recogniser reports it; the story's last step.
speech "穿上你的" 2
speech "穿上你的外套" 0.5
speech-end 0.5
until-log "ShowTalking:穿上你的外套！" 20
wait 1
screenshot story-coat-last-step
until-log "DialogueBase:UserSpeakOver" 20
until-log "DialogueBase:End" 10
wait 1.5
expect-active scanButton true
expect-text infoLabel "请扫描单词“coat”"
quit
