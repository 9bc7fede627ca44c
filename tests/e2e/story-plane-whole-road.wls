# The plane's story over its whole road on a phone, in Chinese: scanned by letter toys, placed
# on the table; the child taps the plane, Frog, and the letters P, L, A, N, E in order (an A out
# of turn first, which does nothing); the flight is seen through the story's own camera, with
# smoke from the engine and the shadow hidden, and the main camera comes back for the landing;
# a tap on the plane and the last line read aloud (scripted speech) end the story and the prompt
# returns. Pictures of the first step, the flight and the last step.
# args: --profile phone
# before: cp "$E2E/../../samples/server/android/plane" "$DATA/plane"
# before: rm -f "$SHOTS"/story-plane-*.png
# after: bash "$E2E/tools/check-screenshots.sh" "$SHOTS" 1080 1920 story-plane first flight last
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text plane
set-setting STORY_TITLE_KEY text Plane
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“plane”"
wait 1
letters-answer "P" 0.9 400 800 160 160 "L" 0.9 600 800 160 160 "A" 0.9 800 800 160 160 "N" 0.9 1000 800 160 160 "E" 0.9 1200 800 160 160
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: PLANE" 30
until-log "MainPanel::ShowScanPanel" 1
wait 5
tap-plane table
until-log "Hit plane size = 1" 1
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-active ShadowPlanes true
expect-active SubCamera false
expect-active Smoke false
# The first step: tap the plane (the role line is 5.4 s long).
until-log "index = 0" 2
wait 6.6
expect-active canvasTouchGesture true
expect-text Label "点击飞机"
screenshot story-plane-first
tap-collider Frog
until-log "Hit: Frog" 1
expect-active canvasTouchGesture true
tap-collider Plane
until-log "Hit: Plane" 1
expect-active canvasTouchGesture false
# The propeller turns; then Frog climbs in.
until-log "index = 1" 2
wait 7.3
expect-text Label "点击呱哥"
tap-collider Frog
until-log "Hit: Frog" 1
# The letters in order start the engine.
until-log "index = 2" 2
wait 6.5
expect-text Label "点击PLANE字母"
tap-collider A
tap-collider P
tap-collider L
tap-collider A
tap-collider N
tap-collider E
until-log "Hit: E" 1
expect-active canvasTouchGesture false
# The flight, seen from behind the plane.
until-log "index = 3" 2
wait 1.5
expect-active SubCamera true
expect-active ShadowPlanes false
expect-active Smoke true
screenshot story-plane-flight
# Landed: the main camera again, then a tap on the plane to say thank you.
until-log "index = 4" 4
expect-active SubCamera false
expect-active ShadowPlanes true
expect-active Smoke false
wait 5.8
expect-active canvasTouchGesture true
tap-collider Plane
until-log "Hit: Plane" 1
speech "呱哥" 2
speech "呱哥会开飞机" 0.5
speech-end 0.5
until-log "ShowTalking:呱哥会开飞机。" 10
wait 1.5
screenshot story-plane-last
until-log "DialogueBase:UserSpeakOver" 20
until-log "DialogueBase:End" 10
wait 1.5
expect-active scanButton true
expect-text infoLabel "请扫描单词“plane”"
quit
