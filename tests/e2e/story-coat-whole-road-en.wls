# The coat's story in English on a tablet: placed as in the Chinese run; the hints still name
# the parts in Chinese (the parts' own names), the line to read is the English one, read as
# the recogniser reports it, and the story ends with the prompt back.
# before: cp "$E2E/../../samples/server/android/coat" "$DATA/coat"
# args: --profile pad
until-scene SelectStoryPad 20
set-setting LANGUAGE_KEY int 1
set-setting STORY_NAME_KEY text coat
set-setting STORY_TITLE_KEY text Coat
load-scene Story
until-scene Story 2
frames 2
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
# The line to read in English, as the recogniser reports it.
speech "get your" 2
speech "get your coat" 0.5
speech-end 0.5
until-log "ShowTalking:Get your coat!" 20
until-log "DialogueBase:UserSpeakOver" 20
until-log "DialogueBase:End" 10
wait 1.5
expect-active scanButton true
quit
