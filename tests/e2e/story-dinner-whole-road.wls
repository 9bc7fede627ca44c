# The dinner story's whole road on a phone, in Chinese: scan, plane, placement; the sun's
# tap (the hint up meanwhile) turns day to a moonlit night, the halo and the stars come out,
# the child reads the line (scripted speech), and the story ends back at the prompt.
# args: --profile phone
# before: cp "$E2E/../../samples/server/android/dinner" "$DATA/dinner"
# before: rm -f "$SHOTS"/story-dinner-*.png
# after: bash "$E2E/tools/check-screenshots.sh" "$SHOTS" 1080 1920 story-dinner first last
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text dinner
set-setting STORY_TITLE_KEY text Dinner
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“dinner”"
wait 1
letters-answer "D" 0.9 260 800 150 150 "I" 0.9 430 800 150 150 "N" 0.9 600 800 150 150 "N" 0.9 770 800 150 150 "E" 0.9 940 800 150 150 "R" 0.9 1110 800 150 150
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: DINNER" 30
until-log "MainPanel::ShowScanPanel" 1
wait 5
tap-plane table
until-log "Hit plane size = 1" 1
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-active closeButton true
until-log "[Dinner] TouchSun" 20
wait 0.5
expect-active canvasTouchGesture true
expect-active Halo false
expect-active Stars false
screenshot story-dinner-first
tap-collider "Sun Collider"
until-log "[Dinner] ShowMoonLight" 1
expect-active canvasTouchGesture false
# The halo and the stars come out at a blend of 0.9, 1.8 s into the 2 s night.
wait 1.5
expect-active Halo false
wait 0.5
expect-active Halo true
expect-active Stars true
speech "月亮下面" 2
speech "月亮下面吃晚饭" 0.5
speech-end 0.5
until-log "ShowTalking:月亮下面吃晚饭！" 40
until-log "DialogueBase:UserSpeakOver" 40
screenshot story-dinner-last
# The story's end takes the model away and the prompt comes back.
until-log "DialogueBase:End" 40
wait 1.5
expect-active scanButton true
expect-text infoLabel "请扫描单词“dinner”"
quit
