# The shark's story in English on a phone: placed as in the Chinese run; the first user line is
# read (scripted speech), the second goes unread, so the skip picture comes at 5 s and the
# child taps it; the story ends and the prompt returns.
# before: cp "$E2E/../../samples/server/android/shark" "$DATA/shark"
# args: --profile phone
until-scene SelectStoryPhone 20
set-setting LANGUAGE_KEY int 1
set-setting STORY_NAME_KEY text shark
set-setting STORY_TITLE_KEY text Shark
load-scene Story
until-scene Story 2
frames 2
wait 1
letters-answer "S" 0.9 500 800 160 160 "H" 0.9 700 800 160 160 "A" 0.9 900 800 160 160 "R" 0.9 1100 800 160 160 "K" 0.9 1300 800 160 160
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: SHARK" 30
until-log "MainPanel::ShowScanPanel" 1
wait 5
tap-plane table
until-log "Hit plane size = 1" 1
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-active closeButton true
# The first user line: read as the recogniser reports it.
speech "don't cry" 2
speech "don't cry little shark" 0.5
speech-end 0.5
until-log "ShowTalking:Don't cry, little shark!" 40
until-log "DialogueBase:UserSpeakOver" 40
# The second user line goes unread: the skip picture comes at 5 s.
until-log "ShowTalking:Yes! I will be your friend." 40
wait 4.8
expect-no-log "DialogueSystem::ShowSkipImage"
until-log "DialogueSystem::ShowSkipImage" 1
tap icoImg
until-log "DialogueBase:UserSpeakOver" 10
# The story's end takes the model away and the prompt comes back.
until-log "DialogueBase:End" 40
wait 1.5
expect-active scanButton true
quit
