# Closing on the device maker's phone. The free-play map: in plane search the close button is
# shown (with the home icon) and leaves for story selection; with the model shown it leaves too,
# and the back key mid-step as well. Then the pie, a normal story: the back key with its model
# shown removes the model and brings the prompt back, and the maker's AR session turns the same
# key into a plain quit of the app half a second later.
# before: cp "$E2E/../../samples/server/android/map" "$DATA/map"
# before: cp "$E2E/../../samples/server/android/pie" "$DATA/pie"
# args: --profile maker-phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text map
set-setting STORY_TITLE_KEY text Map
set-setting STORY_STORY_PRIZE_KEY int 0
set-setting SHOW_MODEL_FINGER_GESTURE int 0
# Plane search: the close button leaves.
load-scene Story
until-scene Story 2
until-log "ScanPanel::Show(true" 2
expect-active closeButton true
expect-sprite closeButton UI/Main/Home
tap closeButton
until-scene SelectStoryPhone 1
# The model shown: the close button leaves.
load-scene Story
until-scene Story 2
until-log "ScanPanel::Show(true" 2
wait 4
tap-plane table
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-sprite closeButton UI/Main/Close
tap closeButton
until-scene SelectStoryPhone 1
# Mid-step (the letters armed): the back key leaves.
load-scene Story
until-scene Story 2
until-log "ScanPanel::Show(true" 2
wait 4
tap-plane table
until-log "CreateModel:bundle = ok [" 10
frames 2
until-active canvasTouchGesture true 20
tap-collider M
key back
until-scene SelectStoryPhone 1
# A normal story with its model shown: the model goes, then the app quits.
set-setting STORY_NAME_KEY text pie
set-setting STORY_TITLE_KEY text Pie
set-setting STORY_STORY_PRIZE_KEY int 1
load-scene Story
until-scene Story 2
wait 1
letters-answer "P" 0.9 800 900 150 150 "I" 0.9 1000 900 150 150 "E" 0.9 1200 900 150 150
press scanButton
release scanButton
until-log "MainPanel::ShowScanPanel" 30
wait 4
tap-plane table
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-active pie true
mark
key back
frames 2
expect-scene Story
expect-no-object pie
wait 0.2
expect-no-log "Application quit"
until-log "Application quit" 1
