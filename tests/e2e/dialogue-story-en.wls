# The same dialogue in English on the test object tree: the role line's English voice, a user
# line coloured as the scripted recogniser reports (no reading check in English), its end; then,
# with no scripted answers, the sample clip of the next line spoken into the microphone and
# recognised for real by PocketSphinx; the end event.
# before: bash "$E2E/tools/dialogue-assets.sh" "$DATA/assets"
# args: --profile phone --assets $DATA/assets
until-scene SelectStoryPhone 20
set-setting LANGUAGE_KEY int 1
load-scene DialogueStory
until-scene DialogueStory 5
frames 1
tap Speaking
expect-log "index = 0"
expect-no-log "ShowTalking"
speech "the" 1.3
speech "the cat" 0.3
speech "the cat sat" 0.3
speech-end 0.5
tap Speaking
expect-log "ShowTalking:The cat sat on the mat."
until-log "DialogueSystem::AudioAsrProcess(the) - 3 - 0" 30
until-log "DialogueSystem::AudioAsrProcess(thecat) - 6 - 3" 30
until-log "DialogueSystem::AudioAsrProcess(thecatsat) - 9 - 6" 30
expect-no-log "orgPy"
until-log "DialogueSystem::AudioEndProcess" 30
until-log "DialogueBase:UserSpeakOver" 1
expect-active dialogureText false
# Real recognition of the spoken clip; the child starts as the line appears.
mic samples/voices/hello-en.wav
tap Speaking
expect-log "ShowTalking:Hello, my name is Tom."
until-log "AudioVisualization::HWVoiceListener::onResultCompleted()" 60
screenshot dialogue-en-recognised
until-log "DialogueBase:UserSpeakOver" 1
tap End
expect-log "DialogueBase:End"
quit
