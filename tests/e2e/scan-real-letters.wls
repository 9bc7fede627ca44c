# The real alphabet detector on what the camera sees: letter toys spelling SHARK on a table
# (camera/letters-shark.jpg, made by tests/fixtures/recognition/make-recognition-pictures.py
# --letters 1 --handwriting 0 --seed 206) open plane search; the bare table reads as no word,
# and the prompt returns a second after the answer.
# args: --profile phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
camera tests/e2e/camera/letters-shark.jpg
load-scene Story
until-scene Story 2
wait 1.2
press scanButton
release scanButton
until-log "Capture Screen: 0, 0, 1080, 1920; des: 420, 0" 2
until-log "OnLetterDetectorCompleted: SHARK" 100
until-log "MainPanel::ShowScanPanel" 1
expect-log "TFliteListener::onResultSuccess"
#--- restart ---
# args: --profile phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
load-scene Story
until-scene Story 2
wait 1.2
mark
press scanButton
release scanButton
until-log "TFliteListener::onResultCompleted" 60
until-log "TFliteListener::onResultSuccess" 10
wait 0.8
expect-active infoLabel false
wait 0.4
expect-active infoLabel true
expect-no-log "MainPanel::ShowScanPanel"
