# A story's dialogue in Chinese on a test object tree (the story model's dialogue script and the
# AR scene's dialogue panel; the buttons Speaking and End stand for the story animation's
# events): a role line with its voice, a user line coloured step by step as the recogniser
# reports, the rest coloured at the end of the turn and the story released; a turn skipped
# after the skip picture came at 5 s; the end event.
# before: bash "$E2E/tools/dialogue-assets.sh" "$DATA/assets"
# args: --profile phone --assets $DATA/assets
until-scene SelectStoryPhone 20
load-scene DialogueStory
until-scene DialogueStory 5
frames 1
expect-log "DialogueBase::Start(Find 0 animator)"
expect-active dialogureText false
# The role line: its voice plays, nothing is shown.
tap Speaking
expect-log "index = 0"
expect-no-log "ShowTalking"
expect-active dialogureText false
# The user line; the recogniser's reports are due after the line has faded in. They come from
# the recogniser's own thread, so a report may reach the main thread some frames after it was
# due: the waits are generous.
speech "小" 1.3
speech "小明" 0.3
speech "小明去" 0.3
speech-end 0.5
tap Speaking
expect-log "ShowTalking:小明去上学。"
expect-log "DialogueSystem::StarRecording"
expect-active dialogureText true
expect-active icoImg true
until-log "DialogueSystem::AudioAsrProcess(小) - 1 - 0" 30
expect-log "val.Length = 1, orgText.Length = 5, bCheckSpeaking = false"
until-log "DialogueSystem::AudioAsrProcess(小明) - 2 - 1" 30
expect-log "orgPy: XM, asrPy: XM"
screenshot dialogue-zh-two-read
until-log "DialogueSystem::AudioAsrProcess(小明去) - 3 - 2" 30
until-log "DialogueSystem::AudioEndProcess" 30
until-log "VertexColor:UpdateAnimate(完成)" 1
until-log "DialogueBase:UserSpeakOver" 1
expect-active dialogureText false
# The next user line goes unread: the skip picture comes at 5 s and the child taps it.
tap Speaking
expect-log "ShowTalking:小猫坐在垫子上。"
wait 4.8
expect-no-log "DialogueSystem::ShowSkipImage"
wait 0.3
expect-log "DialogueSystem::ShowSkipImage"
screenshot dialogue-zh-skip
tap icoImg
until-log "DialogueSystem::AudioEndProcess" 1
until-log "DialogueBase:UserSpeakOver" 1
expect-active dialogureText false
# Past the last line only the index is written.
tap Speaking
expect-log "index = 3"
tap End
expect-log "DialogueBase:End"
quit
