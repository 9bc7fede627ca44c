# The map, the free-play story (prize 0), over its whole road on the device maker's phone: no
# prompt and no scan, plane search a second after the start, a tap on the table places the map.
# The child taps M, A, P in order (letters out of order do not count), swipes the ship left
# (a right swipe first does not count), right and up, taps the chest, reads the line, and the
# story's end leaves for story selection.
# before: cp "$E2E/../../samples/server/android/map" "$DATA/map"
# args: --profile maker-phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text map
set-setting STORY_TITLE_KEY text Map
set-setting STORY_STORY_PRIZE_KEY int 0
load-scene Story
until-scene Story 2
frames 2
expect-log "PlatformManager::Start（HUAWEI AR）"
expect-log "storyFilename = map，bFree = true"
expect-active infoLabel false
expect-active scanButton false
until-log "ScanPanel::Show(true" 2
wait 4
tap-plane table
until-log "MainPanel::OcrClickActon(map)" 1
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-active closeButton true
# The letters in order: P and A first do not count, M does; then M again does not.
until-active canvasTouchGesture true 20
expect-text canvasTouchGesture "点击MAP"
tap-collider P
tap-collider A
until-log "Hit: A" 1
expect-active canvasTouchGesture true
tap-collider M
tap-collider M
tap-collider A
expect-active canvasTouchGesture true
tap-collider P
until-active canvasTouchGesture false 1
# Sail left: only a swipe to the left counts.
until-active canvasLeftSwipeGesture true 30
swipe 700 1100 300 0 0.3
frames 5
expect-active canvasLeftSwipeGesture true
swipe 700 1100 -300 0 0.3
until-active canvasLeftSwipeGesture false 1
until-active canvasRightSwipeGesture true 30
swipe 400 1100 300 0 0.3
until-active canvasRightSwipeGesture false 1
until-active canvasUpSwipeGesture true 30
swipe 540 900 0 300 0.3
until-active canvasUpSwipeGesture false 1
# The chest.
until-active canvasTouchGesture true 30
expect-text canvasTouchGesture "点击宝箱"
tap-collider 宝箱
until-active canvasTouchGesture false 1
# The child's line; the end leaves for story selection.
speech "我会" 2
speech "我会看地图" 0.5
speech-end 0.5
until-log "ShowTalking:我会看地图！" 40
until-log "DialogueBase:UserSpeakOver" 40
until-log "DialogueBase:End" 40
until-scene SelectStoryPhone 5
