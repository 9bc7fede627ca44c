# The kite's story over its whole road on a phone, in Chinese: scanned by letter toys, placed on
# the table; the child taps the letters W, I, N, G, S (they count on release), the balloon, then
# K, I, T, E, and reads the last line aloud (scripted speech) until the story ends and the
# prompt returns. Pictures of the first step and of the last.
# args: --profile phone
# before: cp "$E2E/../../samples/server/android/kite" "$DATA/kite"
# before: rm -f "$SHOTS"/story-kite-*.png
# after: bash "$E2E/tools/check-screenshots.sh" "$SHOTS" 1080 1920 story-kite first last
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text kite
set-setting STORY_TITLE_KEY text Kite
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“kite”"
wait 1
letters-answer "K" 0.9 500 800 160 160 "I" 0.9 700 800 160 160 "T" 0.9 900 800 160 160 "E" 0.9 1100 800 160 160
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: KITE" 30
until-log "MainPanel::ShowScanPanel" 1
wait 5
tap-plane table
until-log "Hit plane size = 1" 1
until-log "CreateModel:bundle = ok [" 10
until-log "Animator Number: 2" 2
# The first step: the kite has no wings; W, I, N, G, S (the role line is 7 s long).
until-log "index = 0" 2
wait 8.2
expect-active canvasTouchGesture true
expect-text Label "点击字母"
screenshot story-kite-first
tap-collider W
tap-collider I
tap-collider N
tap-collider G
tap-collider S
until-log "Check(ok)" 2
expect-active canvasTouchGesture false
# The wings grow; then the balloon.
until-log "index = 1" 4
wait 6.3
expect-text Label "点击气球"
tap-collider Balloon
until-log "Hit: Balloon" 1
# The balloon lifts the kite; K, T and E come up beside the I.
until-log "index = 2" 2
wait 5.3
expect-active canvasTouchGesture true
tap-collider E
tap-collider T
tap-collider I
tap-collider K
until-log "Check(ok)" 2
# The kite flies off; the last line to read.
until-log "index = 3" 4
speech "我的风筝" 2
speech "我的风筝飞得高高的" 0.5
speech-end 0.5
until-log "ShowTalking:我的风筝飞得高高的。" 10
wait 1.5
screenshot story-kite-last
until-log "DialogueBase:UserSpeakOver" 20
until-log "DialogueBase:End" 10
wait 1.5
expect-active scanButton true
expect-text infoLabel "请扫描单词“kite”"
quit
