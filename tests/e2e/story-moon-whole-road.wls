# The poem 静夜思 on a phone, in Chinese: scan, plane, placement; the scene needs no input,
# the moonlit grading blends in while the title and the four lines are read, and the poem
# ends by itself back at the prompt.
# args: --profile phone
# before: cp "$E2E/../../samples/server/android/moon" "$DATA/moon"
# before: rm -f "$SHOTS"/story-moon-*.png
# after: bash "$E2E/tools/check-screenshots.sh" "$SHOTS" 1080 1920 story-moon first last
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text moon
set-setting STORY_TITLE_KEY text Moon
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“moon”"
wait 1
letters-answer "M" 0.9 260 800 150 150 "O" 0.9 430 800 150 150 "O" 0.9 600 800 150 150 "N" 0.9 770 800 150 150
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: MOON" 30
until-log "MainPanel::ShowScanPanel" 1
wait 5
tap-plane table
until-log "Hit plane size = 1" 1
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-active closeButton true
wait 1
screenshot story-moon-first
until-log "index = 4" 40
wait 2
screenshot story-moon-last
# The story's end takes the model away and the prompt comes back.
until-log "DialogueBase:End" 40
wait 1.5
expect-active scanButton true
expect-text infoLabel "请扫描单词“moon”"
quit
