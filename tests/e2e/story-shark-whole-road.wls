# The shark's story over its whole road on a phone, in Chinese: the downloaded bundle is in the
# data directory; the prompt names the word, a letter-toy scan answered by the script opens
# plane search, a tap on the table places the shark facing the camera, its role lines play and
# the child reads the two user lines (scripted speech) until the story ends and the prompt
# returns.
# before: cp "$E2E/../../samples/server/android/shark" "$DATA/shark"
# args: --profile phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
set-setting STORY_TITLE_KEY text Shark
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“shark”"
wait 1
letters-answer "S" 0.9 500 800 160 160 "H" 0.9 700 800 160 160 "A" 0.9 900 800 160 160 "R" 0.9 1100 800 160 160 "K" 0.9 1300 800 160 160
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: SHARK" 30
until-log "MainPanel::ShowScanPanel" 1
wait 5
tap-plane table
until-log "Hit plane size = 1" 1
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-active closeButton true
# The first user line: read as the recogniser reports it.
speech "小鲨鱼" 2
speech "小鲨鱼别哭啦" 0.5
speech-end 0.5
until-log "ShowTalking:小鲨鱼，别哭啦！" 40
until-log "DialogueBase:UserSpeakOver" 40
# The second user line.
speech "愿意" 2
speech "愿意我是你的好朋友" 0.5
speech-end 0.5
until-log "ShowTalking:愿意！我是你的好朋友。" 40
until-log "DialogueBase:UserSpeakOver" 40
# The story's end takes the model away and the prompt comes back.
until-log "DialogueBase:End" 40
wait 1.5
expect-active scanButton true
expect-text infoLabel "请扫描单词“shark”"
quit
