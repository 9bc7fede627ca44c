# The track's story over its whole road on a phone, in Chinese: a letter-toy scan of "track"
# places the bike track on the table; the child taps the ramp (a tap on the bike first is only
# logged) and then the bike, watches the jump through the telescope overlay until it goes
# away, taps the letters R and T (any order), reads the line to read (scripted speech), and
# the story ends with the prompt back. Pictures of the first step (the ramp's hint), of the
# telescope and of the last step (the line to read).
# before: cp "$E2E/../../samples/server/android/track" "$DATA/track"
# before: rm -f "$SHOTS"/story-track-*.png
# args: --profile phone
# after: bash "$E2E/tools/check-screenshots.sh" "$SHOTS" 1080 1920 story-track first-step telescope last-step
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text track
set-setting STORY_TITLE_KEY text Track
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“track”"
wait 1
letters-answer "T" 0.9 500 800 160 160 "R" 0.9 700 800 160 160 "A" 0.9 900 800 160 160 "C" 0.9 1100 800 160 160 "K" 0.9 1300 800 160 160
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: TRACK" 30
until-log "MainPanel::ShowScanPanel" 1
wait 5
tap-plane table
until-log "Hit plane size = 1" 1
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-active canvasTelescope false
until-log "index = 0" 2
wait 7.3
# The first step: tap the ramp.
expect-active canvasTouchGesture true
expect-text canvasTouchGesture "点击斜坡"
screenshot story-track-first-step
tap-collider Bike
until-log "Hit: Bike" 1
expect-active canvasTouchGesture true
tap-collider Ramp
until-log "Hit: Ramp" 1
expect-active canvasTouchGesture false
until-log "index = 1" 1
wait 5.6
expect-text canvasTouchGesture "点击自行车"
tap-collider Bike
expect-active canvasTouchGesture false
# The jump, watched through the telescope; it goes away when the bike comes back.
until-log "index = 2" 2
wait 0.6
expect-active canvasTelescope true
screenshot story-track-telescope
until-log "index = 3" 10
expect-active canvasTelescope false
wait 5.2
# The letters in any order.
expect-text canvasTouchGesture "点击TR字母"
tap-collider R
expect-active canvasTouchGesture true
tap-collider T
until-log "Check(ok)" 2
expect-active canvasTouchGesture false
until-log "index = 4" 3
# The line to read, as the recogniser reports it; the story's last step.
speech "自行车在" 2
speech "自行车在跑道上跳起来" 0.5
speech-end 0.5
until-log "ShowTalking:自行车在跑道上跳起来。" 20
wait 1
screenshot story-track-last-step
until-log "DialogueBase:UserSpeakOver" 20
until-log "DialogueBase:End" 10
wait 1.5
expect-active scanButton true
expect-text infoLabel "请扫描单词“track”"
quit
