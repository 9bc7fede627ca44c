# The happy story's whole road on a phone, in Chinese: scan, plane, placement; no hints, the
# bear says what to tap: a tap on the cake before the balloon does nothing, then the balloon,
# the cake and the bear; its frown turns to a smile, the child reads the line (scripted
# speech), and the story ends back at the prompt.
# args: --profile phone
# before: cp "$E2E/../../samples/server/android/happy" "$DATA/happy"
# before: rm -f "$SHOTS"/story-happy-*.png
# after: bash "$E2E/tools/check-screenshots.sh" "$SHOTS" 1080 1920 story-happy first last
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text happy
set-setting STORY_TITLE_KEY text Happy
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“happy”"
wait 1
letters-answer "H" 0.9 260 800 150 150 "A" 0.9 430 800 150 150 "P" 0.9 600 800 150 150 "P" 0.9 770 800 150 150 "Y" 0.9 940 800 150 150
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: HAPPY" 30
until-log "MainPanel::ShowScanPanel" 1
wait 5
tap-plane table
until-log "Hit plane size = 1" 1
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-active closeButton true
until-log "[Feelings] Touch[Balloon]" 20
wait 0.5
screenshot story-happy-first
tap-collider Cake
expect-no-log "[Feelings] Touch[Cake]"
tap-collider Balloon
until-log "[Feelings] Touch[Cake]" 2
wait 1
tap-collider Cake
until-log "[Feelings] Touch[Bear]" 2
wait 1
tap-collider Bear
until-log "index = 4" 5
speech "我很" 4
speech "我很开心" 0.5
speech-end 0.5
until-log "ShowTalking:我很开心！" 40
until-log "DialogueBase:UserSpeakOver" 40
screenshot story-happy-last
# The story's end takes the model away and the prompt comes back.
until-log "DialogueBase:End" 40
wait 1.5
expect-active scanButton true
expect-text infoLabel "请扫描单词“happy”"
quit
