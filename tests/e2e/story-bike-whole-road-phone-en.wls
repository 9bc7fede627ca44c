# The bike's whole road on a phone, in English: a scripted letter-toy scan, a tap on the table,
# the bike placed. The child taps the letters B, I, K, E in any order (the check passes a second
# after the last), swipes 80 pixels (too short: nothing), then 300 pixels left, and the bike
# rides left; the child reads the line and the story's end brings the prompt back.
# before: cp "$E2E/../../samples/server/android/bike" "$DATA/bike"
# args: --profile phone
until-scene SelectStoryPhone 20
set-setting LANGUAGE_KEY int 1
set-setting STORY_NAME_KEY text bike
set-setting STORY_TITLE_KEY text Bike
load-scene Story
until-scene Story 2
frames 2
wait 1
letters-answer "B" 0.9 600 800 160 160 "I" 0.9 800 800 160 160 "K" 0.9 1000 800 160 160 "E" 0.9 1200 800 160 160
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: BIKE" 30
until-log "MainPanel::ShowScanPanel" 1
wait 4
tap-plane table
until-log "MainPanel::OcrClickActon(bike)" 1
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-active closeButton true
# The letters, out of order.
until-active canvasTouchGesture true 20
tap-collider K
tap-collider E
tap-collider B
expect-no-log "Check(ok)"
tap-collider I
until-log "Check(ok)" 2
until-active canvasTouchGesture false 2
# The way home: a short swipe does not count, a long one to the left does.
until-active canvasSwipeGesture true 30
swipe 540 800 80 0 0.2
frames 5
expect-active canvasSwipeGesture true
swipe 700 800 -300 0 0.3
until-active canvasSwipeGesture false 1
# The child's line.
speech "i can" 2
speech "i can ride a bike" 0.5
speech-end 0.5
until-log "ShowTalking:I can ride a bike!" 40
until-log "DialogueBase:UserSpeakOver" 40
until-log "DialogueBase:End" 40
wait 1.5
expect-active scanButton true
quit
