# The pen's story over its whole road on a phone, in Chinese: scan, plane, placement; the paper
# on the board stays blank until the child taps the pen, then the pen's drawing plays on it as
# a video; the child reads the line (scripted speech), the story ends and the prompt returns.
# before: cp "$E2E/../../samples/server/android/pen" "$DATA/pen"
# after: bash "$E2E/tools/check-screenshots.sh" "$SHOTS" 1080 1920 story-pen first last
# args: --profile phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text pen
set-setting STORY_TITLE_KEY text Pen
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“pen”"
wait 1
letters-answer "P" 0.9 500 800 160 160 "E" 0.9 700 800 160 160 "N" 0.9 900 800 160 160
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: PEN" 30
until-log "MainPanel::ShowScanPanel" 1
wait 5
tap-plane table
until-log "Hit plane size = 1" 1
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-active closeButton true
until-log "Touch: 钢笔" 20
wait 0.5
screenshot story-pen-first
tap-collider 钢笔
until-log "PlayVideo" 10
# The drawing is done and coloured by the time the line to read comes.
speech "我会用笔" 2
speech "我会用笔画画" 0.5
speech-end 0.5
until-log "ShowTalking:我会用笔画画！" 40
wait 0.5
screenshot story-pen-last
until-log "DialogueBase:UserSpeakOver" 40
# The story's end takes the model away and the prompt comes back.
until-log "DialogueBase:End" 40
wait 1.5
expect-active scanButton true
expect-text infoLabel "请扫描单词“pen”"
quit
