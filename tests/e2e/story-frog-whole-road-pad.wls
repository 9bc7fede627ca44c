# The frog's whole road on a tablet, scanned by real recognition: the camera sees letter toys
# spelling FROG (camera/letters-frog.jpg, made by tests/fixtures/recognition/
# make-recognition-pictures.py --letters 2 --handwriting 0 --seed 301 --word frog, the second
# picture) and the alphabet detector reads them. A tap on the table places the frog; the child
# taps the frog, then the rocket it sits in, which lights the rocket's tail, reads the line,
# and the story's end brings the prompt back.
# before: cp "$E2E/../../samples/server/android/frog" "$DATA/frog"
# args: --profile pad
until-scene SelectStoryPad 20
set-setting STORY_NAME_KEY text frog
set-setting STORY_TITLE_KEY text Frog
camera tests/e2e/camera/letters-frog.jpg
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“frog”"
wait 1
press scanButton
release scanButton
until-log "Capture Screen: 0, 0, 1200, 1920; des: 360, 0" 2
until-log "OnLetterDetectorCompleted: FROG" 60
until-log "MainPanel::ShowScanPanel" 1
camera platform/desktop/profiles/camera/table.jpg
wait 4
tap-plane table
until-log "MainPanel::OcrClickActon(frog)" 1
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-active closeButton true
# The frog's own tap step has no hint: it is armed with the line that asks for it.
until-log "index = 1" 20
wait 0.5
tap-collider Frog
# Aboard, the rocket waits for its tap once the boarding motion has ended (4 s after the line
# that starts 1 s into it); a tap while the frog climbs in does nothing.
until-log "index = 2" 20
wait 1
tap-collider Rocket
wait 3
expect-no-log "Frog::ShowRocketTail"
tap-collider Rocket
until-log "Frog::ShowRocketTail" 1
expect-no-log "Frog::ShowRocketTail(obl == null)"
until-active rocketTail true 1
# The child's line.
speech "飞吧" 2
speech "飞吧青蛙飞吧" 0.5
speech-end 0.5
until-log "ShowTalking:飞吧，青蛙，飞吧！" 40
until-log "DialogueBase:UserSpeakOver" 40
until-log "DialogueBase:End" 40
wait 1.5
expect-active scanButton true
expect-text infoLabel "请扫描单词“frog”"
quit
