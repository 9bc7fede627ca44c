# The close button and the back key in every state of the AR scene on a phone, with the tiger:
# while scanning and in plane search (nothing shown to close: the back key leaves for story
# selection), with the model shown (the close button takes it away, the prompt returns a second
# later), mid-step (the back key does the same), and a placement after a close starts clean:
# the story from its first line, its first hint, its virus back, its bundle loaded afresh, and
# no finger guide (it comes with the first model of an installation only).
# before: cp "$E2E/../../samples/server/android/tiger" "$DATA/tiger"
# args: --profile phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text tiger
set-setting STORY_TITLE_KEY text Tiger
# Scanning: the sweep hides the close button; the back key leaves.
load-scene Story
until-scene Story 2
wait 1.2
expect-active closeButton true
expect-sprite closeButton UI/Main/Home
press scanButton
release scanButton
until-log "---- capture screen ----" 2
expect-active scanEffect true
expect-active closeButton false
key back
until-scene SelectStoryPhone 1
# Plane search: the close button stays hidden after the scan; the back key leaves.
load-scene Story
until-scene Story 2
wait 1.2
letters-answer "T" 0.9 500 800 160 160 "I" 0.9 700 800 160 160 "G" 0.9 900 800 160 160 "E" 0.9 1100 800 160 160 "R" 0.9 1300 800 160 160
press scanButton
release scanButton
until-log "MainPanel::ShowScanPanel" 30
wait 2
expect-active closeButton false
expect-active infoLabel false
key back
until-scene SelectStoryPhone 1
# The model shown: the close button takes it away and the prompt comes back a second later.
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
# The first model of an installation comes with the finger guide over it for 3 s.
expect-active guidePanel true
until-active guidePanel false 4
expect-active tiger true
expect-active wordLabel true
expect-text wordLabel "Tiger"
expect-sprite closeButton UI/Main/Close
tap closeButton
frames 2
expect-scene Story
expect-no-object tiger
expect-sprite closeButton UI/Main/Home
expect-active closeButton true
expect-text wordLabel ""
wait 1.1
expect-active infoLabel true
expect-active scanButton true
expect-active wordLabel false
expect-text infoLabel "请扫描单词“tiger”"
# Again, closed mid-step by the back key: the door's hint goes with the model.
mark
letters-answer "T" 0.9 500 800 160 160 "I" 0.9 700 800 160 160 "G" 0.9 900 800 160 160 "E" 0.9 1100 800 160 160 "R" 0.9 1300 800 160 160
press scanButton
release scanButton
until-log "MainPanel::ShowScanPanel" 30
wait 1
tap-plane table
until-log "CreateModel()" 1
until-log "CreateModel:bundle = ok [" 10
frames 2
until-active canvasTouchDoor true 20
tap-collider Door
speech "勇敢的老虎请帮帮我们" 1
speech-end 0.5
until-log "DialogueBase:UserSpeakOver" 40
until-active canvasTouchTiger true 30
until-active Virus true 1
key back
frames 2
expect-scene Story
expect-no-object tiger
expect-no-object canvasTouchTiger
wait 1.1
expect-active infoLabel true
expect-active scanButton true
# A third placement starts clean: the first line, the door's hint (not the tiger's), the virus.
mark
letters-answer "T" 0.9 500 800 160 160 "I" 0.9 700 800 160 160 "G" 0.9 900 800 160 160 "E" 0.9 1100 800 160 160 "R" 0.9 1300 800 160 160
press scanButton
release scanButton
until-log "MainPanel::ShowScanPanel" 30
wait 1
tap-plane table
until-log "CreateModel:bundle = ok [" 10
frames 2
until-log "index = 0" 2
expect-no-log "index = 3"
until-active canvasTouchDoor true 20
expect-active canvasTouchTiger false
expect-active Virus true
expect-active Firework false
expect-active guidePanel false
expect-sprite closeButton UI/Main/Close
# The close button mid-step, then the back key at the prompt leaves.
tap closeButton
wait 1.1
expect-no-object tiger
expect-active infoLabel true
key back
until-scene SelectStoryPhone 1
