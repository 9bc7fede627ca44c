# The cradle's story over its whole road on a phone, in Chinese: scanned by letter toys, placed
# on the table; night falls (the model's own daylight "Lights" goes out), the child taps the
# letters C, R, A, D, L, E (on release) to rock the cradle, taps the searchlight, the night light
# takes its place, and the last line read aloud (scripted speech) ends the story with the
# prompt again. Pictures of the first step and of the last.
# args: --profile phone
# before: cp "$E2E/../../samples/server/android/cradle" "$DATA/cradle"
# before: rm -f "$SHOTS"/story-cradle-*.png
# after: bash "$E2E/tools/check-screenshots.sh" "$SHOTS" 1080 1920 story-cradle first last
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text cradle
set-setting STORY_TITLE_KEY text Cradle
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“cradle”"
wait 1
letters-answer "C" 0.9 300 800 160 160 "R" 0.9 500 800 160 160 "A" 0.9 700 800 160 160 "D" 0.9 900 800 160 160 "L" 0.9 1100 800 160 160 "E" 0.9 1300 800 160 160
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: CRADLE" 30
until-log "MainPanel::ShowScanPanel" 1
wait 5
tap-plane table
until-log "Hit plane size = 1" 1
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-active Lights false
expect-active SpotBeam true
expect-active NightGlow false
# The first step: the letters of CRADLE (the role line is 8.3 s long).
until-log "index = 0" 2
wait 9.5
expect-active canvasTouchGesture true
expect-text Label "点击字母"
screenshot story-cradle-first
tap-collider E
tap-collider L
tap-collider D
tap-collider A
tap-collider R
tap-collider C
until-log "Check(ok)" 2
# The searchlight is too bright: a tap on it.
until-log "index = 1" 4
wait 5.3
expect-text Label "点击探照灯"
tap-collider SearchLight
until-log "Hit: SearchLight" 1
expect-active canvasTouchGesture false
# The night light comes on in the searchlight's place.
until-log "index = 2" 2
wait 0.5
expect-active SpotBeam false
expect-active NightGlow true
speech "晚安" 2
speech "晚安小宝宝" 0.5
speech-end 0.5
until-log "ShowTalking:晚安，小宝宝。" 10
wait 1.5
screenshot story-cradle-last
until-log "DialogueBase:UserSpeakOver" 20
until-log "DialogueBase:End" 10
wait 1.5
expect-active scanButton true
expect-text infoLabel "请扫描单词“cradle”"
quit
