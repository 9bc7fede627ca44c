# Pictures of bike, cabin, map, shoe on a phone: each story's model on the table at its first
# step (with the step's hint where it has one) and at its last (the line the child reads),
# played there as in the stories' whole-road runs. Checked for size, for being real pictures
# and for differing one from the next; left in build/screenshots/ by ctest -L e2e.
# before: cp "$E2E/../../samples/server/android/bike" "$DATA/bike"
# before: cp "$E2E/../../samples/server/android/cabin" "$DATA/cabin"
# before: cp "$E2E/../../samples/server/android/map" "$DATA/map"
# before: cp "$E2E/../../samples/server/android/shoe" "$DATA/shoe"
# before: rm -f "$SHOTS"/phone-bike-first.png "$SHOTS"/phone-bike-last.png "$SHOTS"/phone-cabin-first.png "$SHOTS"/phone-cabin-last.png "$SHOTS"/phone-map-first.png "$SHOTS"/phone-map-last.png "$SHOTS"/phone-shoe-first.png "$SHOTS"/phone-shoe-last.png
# args: --profile phone
# after: bash "$E2E/tools/check-screenshots.sh" "$SHOTS" 1080 1920 phone bike-first bike-last cabin-first cabin-last map-first map-last shoe-first shoe-last
until-scene SelectStoryPhone 20
set-setting SHOW_MODEL_FINGER_GESTURE int 0
# Bike
set-setting STORY_NAME_KEY text bike
set-setting STORY_TITLE_KEY text Bike
set-setting STORY_STORY_PRIZE_KEY int 1
load-scene Story
until-scene Story 2
wait 1.2
letters-answer "B" 0.9 500 800 160 160 "I" 0.9 700 800 160 160 "K" 0.9 900 800 160 160 "E" 0.9 1100 800 160 160
press scanButton
release scanButton
until-log "MainPanel::ShowScanPanel" 30
wait 4
tap-plane table
until-log "CreateModel:bundle = ok [" 10
frames 2
until-active canvasTouchGesture true 20
wait 0.5
screenshot phone-bike-first
tap-collider B
tap-collider I
tap-collider K
tap-collider E
until-log "Check(ok)" 2
until-active canvasSwipeGesture true 30
swipe 540 800 300 0 0.3
until-active canvasSwipeGesture false 1
speech "我会" 2
speech "我会骑自行车" 0.5
speech-end 0.5
until-log "ShowTalking:我会骑自行车！" 40
wait 1
screenshot phone-bike-last
# Cabin
set-setting STORY_NAME_KEY text cabin
set-setting STORY_TITLE_KEY text Cabin
set-setting STORY_STORY_PRIZE_KEY int 1
load-scene Story
until-scene Story 2
wait 1.2
letters-answer "C" 0.9 500 800 160 160 "A" 0.9 700 800 160 160 "B" 0.9 900 800 160 160 "I" 0.9 1100 800 160 160 "N" 0.9 1300 800 160 160
press scanButton
release scanButton
until-log "MainPanel::ShowScanPanel" 30
wait 4
tap-plane table
until-log "CreateModel:bundle = ok [" 10
frames 2
until-active canvasTouchGesture true 20
wait 0.5
screenshot phone-cabin-first
tap-collider card
until-active canvasTouchGesture false 1
until-active canvasTouchGesture true 30
swipe 540 700 0 300 0.3
until-active canvasTouchGesture false 1
until-active canvasTouchGesture true 30
tap-collider L
tap-collider O
tap-collider G
until-log "Check(ok)" 2
speech "雪地里" 2
speech "雪地里的小木屋" 0.5
speech-end 0.5
until-log "ShowTalking:雪地里的小木屋。" 40
wait 1
screenshot phone-cabin-last
# Map
set-setting STORY_NAME_KEY text map
set-setting STORY_TITLE_KEY text Map
set-setting STORY_STORY_PRIZE_KEY int 0
load-scene Story
until-scene Story 2
until-log "ScanPanel::Show(true" 2
wait 4
tap-plane table
until-log "CreateModel:bundle = ok [" 10
frames 2
until-active canvasTouchGesture true 20
wait 0.5
screenshot phone-map-first
tap-collider M
tap-collider A
tap-collider P
until-active canvasLeftSwipeGesture true 30
swipe 740 1100 -300 0 0.3
until-active canvasRightSwipeGesture true 30
swipe 340 1100 300 0 0.3
until-active canvasUpSwipeGesture true 30
swipe 540 900 0 300 0.3
until-active canvasTouchGesture true 30
tap-collider 宝箱
speech "我会" 2
speech "我会看地图" 0.5
speech-end 0.5
until-log "ShowTalking:我会看地图！" 40
wait 1
screenshot phone-map-last
# Shoe
set-setting STORY_NAME_KEY text shoe
set-setting STORY_TITLE_KEY text Shoe
set-setting STORY_STORY_PRIZE_KEY int 1
load-scene Story
until-scene Story 2
wait 1.2
letters-answer "S" 0.9 500 800 160 160 "H" 0.9 700 800 160 160 "O" 0.9 900 800 160 160 "E" 0.9 1100 800 160 160
press scanButton
release scanButton
until-log "MainPanel::ShowScanPanel" 30
wait 4
tap-plane table
until-log "CreateModel:bundle = ok [" 10
frames 2
until-log "index = 0" 5
wait 6.5
screenshot phone-shoe-first
tap-collider Shoe
until-log "[Shoe] touch: Shoe" 1
speech "穿上" 2
speech "穿上你的鞋子" 0.5
speech-end 0.5
until-log "ShowTalking:穿上你的鞋子！" 40
wait 1
screenshot phone-shoe-last
