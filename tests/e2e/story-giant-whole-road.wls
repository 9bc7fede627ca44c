# The giant's story over its whole road on a phone, in Chinese: scanned by letter toys, placed
# on the table; the child taps I and G to wake the giant (any order, on touch-down), reads a line
# aloud (scripted speech), taps G and I again to wave goodbye, and the story ends with the
# prompt again. Pictures of the first step and of the last.
# args: --profile phone
# before: cp "$E2E/../../samples/server/android/giant" "$DATA/giant"
# before: rm -f "$SHOTS"/story-giant-*.png
# after: bash "$E2E/tools/check-screenshots.sh" "$SHOTS" 1080 1920 story-giant first last
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text giant
set-setting STORY_TITLE_KEY text Giant
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“giant”"
wait 1
letters-answer "G" 0.9 400 800 160 160 "I" 0.9 600 800 160 160 "A" 0.9 800 800 160 160 "N" 0.9 1000 800 160 160 "T" 0.9 1200 800 160 160
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: GIANT" 30
until-log "MainPanel::ShowScanPanel" 1
wait 5
tap-plane table
until-log "Hit plane size = 1" 1
until-log "CreateModel:bundle = ok [" 10
# The first step: G and I wake the giant; the hint keeps the label the story gave it.
until-log "[Giant] TouchLetters" 12
expect-active canvasTouchGesture true
expect-text Label "点击字母G、I"
screenshot story-giant-first
tap-collider I
tap-collider G
until-log "Check(ok)" 2
expect-active canvasTouchGesture false
# Awake: the line to read.
speech "巨人" 2
speech "巨人长得很高很高" 0.5
speech-end 0.5
until-log "ShowTalking:巨人长得很高很高。" 12
until-log "DialogueBase:UserSpeakOver" 20
# The last step: G and I once more, and he waves goodbye.
until-log "[Giant] TouchLetters" 10
expect-active canvasTouchGesture true
screenshot story-giant-last
tap-collider G
tap-collider I
until-log "Check(ok)" 2
until-log "DialogueBase:End" 10
wait 1.5
expect-active scanButton true
expect-text infoLabel "请扫描单词“giant”"
quit
