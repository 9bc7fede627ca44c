# The star's story over its whole road on a phone, in Chinese: a letter-toy scan of "star"
# places Xixi the sheep on the table; the child taps the sheep and then the trunk (a tap on the
# wrong one first is only logged), the letters S, T, A, R in order (a T first moves nothing),
# a star in the sky and then the big star, reads the line to read (scripted speech), and the
# story ends with the prompt back. Pictures of the first step (the sheep's hint) and of the
# last (the line to read).
# before: cp "$E2E/../../samples/server/android/star" "$DATA/star"
# before: rm -f "$SHOTS"/story-star-*.png
# args: --profile phone
# after: bash "$E2E/tools/check-screenshots.sh" "$SHOTS" 1080 1920 story-star first-step last-step
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text star
set-setting STORY_TITLE_KEY text Star
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“star”"
wait 1
letters-answer "S" 0.9 500 800 160 160 "T" 0.9 700 800 160 160 "A" 0.9 900 800 160 160 "R" 0.9 1100 800 160 160
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: STAR" 30
until-log "MainPanel::ShowScanPanel" 1
wait 5
tap-plane table
until-log "Hit plane size = 1" 1
until-log "CreateModel:bundle = ok [" 10
until-log "index = 0" 2
wait 5.8
# The first step: tap the sheep.
expect-active canvasTouchGesture true
expect-text canvasTouchGesture "点击茜茜"
screenshot story-star-first-step
tap-collider Trunk
until-log "Hit: Trunk" 1
expect-active canvasTouchGesture true
tap-collider Sheep
until-log "Hit: Sheep" 1
expect-active canvasTouchGesture false
until-log "index = 1" 1
wait 6.4
expect-text canvasTouchGesture "点击箱子"
tap-collider Trunk
expect-active canvasTouchGesture false
until-log "index = 2" 2
wait 5.2
# The letters in order: T first moves nothing, then S, T, A, R.
expect-text canvasTouchGesture "点击STAR字母"
tap-collider T
tap-collider S
tap-collider T
tap-collider A
expect-active canvasTouchGesture true
tap-collider R
expect-active canvasTouchGesture false
until-log "index = 3" 3
wait 6.5
expect-text canvasTouchGesture "点击星星"
tap-collider Star1
expect-active canvasTouchGesture false
until-log "index = 4" 2
wait 6
expect-text canvasTouchGesture "点击星星"
tap-collider BigStar
expect-active canvasTouchGesture false
until-log "index = 5" 2
# The line to read, as the recogniser reports it; the story's last step.
speech "一闪一闪" 2
speech "一闪一闪小星星" 0.5
speech-end 0.5
until-log "ShowTalking:一闪一闪小星星。" 20
wait 1
screenshot story-star-last-step
until-log "DialogueBase:UserSpeakOver" 20
until-log "DialogueBase:End" 10
wait 1.5
expect-active scanButton true
expect-text infoLabel "请扫描单词“star”"
quit
