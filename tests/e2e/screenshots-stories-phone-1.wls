# Pictures of shark, tiger, frog, pie on a phone: each story's model on the table at its first
# step (with the step's hint where it has one) and at its last (the line the child reads),
# played there as in the stories' whole-road runs. Checked for size, for being real pictures
# and for differing one from the next; left in build/screenshots/ by ctest -L e2e.
# before: cp "$E2E/../../samples/server/android/shark" "$DATA/shark"
# before: cp "$E2E/../../samples/server/android/tiger" "$DATA/tiger"
# before: cp "$E2E/../../samples/server/android/frog" "$DATA/frog"
# before: cp "$E2E/../../samples/server/android/pie" "$DATA/pie"
# before: rm -f "$SHOTS"/phone-shark-first.png "$SHOTS"/phone-shark-last.png "$SHOTS"/phone-tiger-first.png "$SHOTS"/phone-tiger-last.png "$SHOTS"/phone-frog-first.png "$SHOTS"/phone-frog-last.png "$SHOTS"/phone-pie-first.png "$SHOTS"/phone-pie-last.png
# args: --profile phone
# after: bash "$E2E/tools/check-screenshots.sh" "$SHOTS" 1080 1920 phone shark-first shark-last tiger-first tiger-last frog-first frog-last pie-first pie-last
until-scene SelectStoryPhone 20
set-setting SHOW_MODEL_FINGER_GESTURE int 0
# Shark
set-setting STORY_NAME_KEY text shark
set-setting STORY_TITLE_KEY text Shark
set-setting STORY_STORY_PRIZE_KEY int 1
load-scene Story
until-scene Story 2
wait 1.2
letters-answer "S" 0.9 500 800 160 160 "H" 0.9 700 800 160 160 "A" 0.9 900 800 160 160 "R" 0.9 1100 800 160 160 "K" 0.9 1300 800 160 160
press scanButton
release scanButton
until-log "MainPanel::ShowScanPanel" 30
wait 4
tap-plane table
until-log "CreateModel:bundle = ok [" 10
frames 2
speech "小鲨鱼" 2
speech "小鲨鱼别哭啦" 0.5
speech-end 0.5
until-log "ShowTalking:小鲨鱼，别哭啦！" 40
wait 1
screenshot phone-shark-first
until-log "DialogueBase:UserSpeakOver" 40
until-log "ShowTalking:愿意！我是你的好朋友。" 40
wait 1
screenshot phone-shark-last
# Tiger
set-setting STORY_NAME_KEY text tiger
set-setting STORY_TITLE_KEY text Tiger
set-setting STORY_STORY_PRIZE_KEY int 1
load-scene Story
until-scene Story 2
wait 1.2
letters-answer "T" 0.9 500 800 160 160 "I" 0.9 700 800 160 160 "G" 0.9 900 800 160 160 "E" 0.9 1100 800 160 160 "R" 0.9 1300 800 160 160
press scanButton
release scanButton
until-log "MainPanel::ShowScanPanel" 30
wait 4
tap-plane table
until-log "CreateModel:bundle = ok [" 10
frames 2
until-active canvasTouchDoor true 20
wait 0.5
screenshot phone-tiger-first
tap-collider Door
speech "勇敢的老虎" 2
speech "勇敢的老虎请帮帮我们" 0.5
speech-end 0.5
until-log "DialogueBase:UserSpeakOver" 40
until-active canvasTouchTiger true 30
tap-collider Tiger
speech "谢谢你" 2
speech "谢谢你老虎" 0.5
speech-end 0.5
until-log "ShowTalking:谢谢你，老虎！" 40
wait 1
screenshot phone-tiger-last
# Frog
set-setting STORY_NAME_KEY text frog
set-setting STORY_TITLE_KEY text Frog
set-setting STORY_STORY_PRIZE_KEY int 1
load-scene Story
until-scene Story 2
wait 1.2
letters-answer "F" 0.9 500 800 160 160 "R" 0.9 700 800 160 160 "O" 0.9 900 800 160 160 "G" 0.9 1100 800 160 160
press scanButton
release scanButton
until-log "MainPanel::ShowScanPanel" 30
wait 4
tap-plane table
until-log "CreateModel:bundle = ok [" 10
frames 2
until-log "index = 1" 20
wait 1
screenshot phone-frog-first
tap-collider Frog
until-log "index = 2" 20
wait 4
tap-collider Rocket
until-log "Frog::ShowRocketTail" 1
speech "飞吧" 2
speech "飞吧青蛙飞吧" 0.5
speech-end 0.5
until-log "ShowTalking:飞吧，青蛙，飞吧！" 40
wait 1
screenshot phone-frog-last
# Pie
set-setting STORY_NAME_KEY text pie
set-setting STORY_TITLE_KEY text Pie
set-setting STORY_STORY_PRIZE_KEY int 1
load-scene Story
until-scene Story 2
wait 1.2
letters-answer "P" 0.9 500 800 160 160 "I" 0.9 700 800 160 160 "E" 0.9 900 800 160 160
press scanButton
release scanButton
until-log "MainPanel::ShowScanPanel" 30
wait 4
tap-plane table
until-log "CreateModel:bundle = ok [" 10
frames 2
until-active gestureCanvas true 20
wait 0.5
screenshot phone-pie-first
pinch 540 1000 600 300 0.3
until-active phoneCanvas true 20
wait 1.2
tap 4
tap 4
tap 3
tap 2
tap 6
tap 8
tap 8
tap 8
tap 4
tap 1
tap 3
tap Dial
until-active Phone false 2
speech "苹果派" 2
speech "苹果派你一块我一块" 0.5
speech-end 0.5
until-log "ShowTalking:苹果派，你一块，我一块！" 40
wait 1
screenshot phone-pie-last
