# The sled's story over its whole road on a phone, in Chinese: scan, plane, placement; the
# letters B, E, D wake Teddy (in any order), a drag brings the sled out of the shed, then SLED
# in four taps: a wrong fourth tap starts the word again, the right four let the ride start; the
# child reads the line (scripted speech), the story ends and the prompt returns.
# before: cp "$E2E/../../samples/server/android/sled" "$DATA/sled"
# after: bash "$E2E/tools/check-screenshots.sh" "$SHOTS" 1080 1920 story-sled first last
# args: --profile phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text sled
set-setting STORY_TITLE_KEY text Sled
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“sled”"
wait 1
letters-answer "S" 0.9 500 800 160 160 "L" 0.9 700 800 160 160 "E" 0.9 900 800 160 160 "D" 0.9 1100 800 160 160
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: SLED" 30
until-log "MainPanel::ShowScanPanel" 1
wait 5
tap-plane table
until-log "Hit plane size = 1" 1
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-active closeButton true
until-log "[BedSled] TouchLetters" 20
wait 0.5
screenshot story-sled-first
tap-collider E
tap-collider D
tap-collider B
until-log "Check(ok)" 3
# Teddy wakes up (the third role line, 5.9 s); then the sled comes out when dragged: a short
# drag does nothing.
until-log "index = 2" 3
wait 6.2
expect-active canvasDragGesture true
swipe 540 1300 60 0 0.2
wait 0.5
expect-active canvasDragGesture true
swipe 540 1300 -400 0 0.4
expect-active canvasDragGesture false
until-log "[BedSled] TouchLetters" 20
wait 0.3
tap-collider S
tap-collider L
tap-collider E
tap-collider S
wait 0.3
expect-active canvasTouchGesture true
tap-collider S
tap-collider L
tap-collider E
tap-collider D
wait 0.3
expect-active canvasTouchGesture false
speech "我在雪地" 2
speech "我在雪地里滑雪橇" 0.5
speech-end 0.5
until-log "ShowTalking:我在雪地里滑雪橇！" 40
wait 0.5
screenshot story-sled-last
until-log "DialogueBase:UserSpeakOver" 40
# The story's end takes the model away and the prompt comes back.
until-log "DialogueBase:End" 40
wait 1.5
expect-active scanButton true
expect-text infoLabel "请扫描单词“sled”"
quit
