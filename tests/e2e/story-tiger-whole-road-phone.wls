# The tiger's whole road on a phone, from a fresh install: the carousel moves to the tiger, its
# download is checked ("校验成功"), "开始" opens the AR scene with the prompt naming the word, a
# letter-toy scan answered by the script opens plane search, a tap on the table places the
# tiger. The child taps the door, reads the first line, taps the house (ignored) and then the
# tiger, reads the second line, and the story's end brings the prompt back.
# args: --profile phone
until-scene SelectStoryPhone 20
frames 2
tap OnOK
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 30
drag storyScrollView 0 360 0.6
until-log "CurrentStoryContent::InitWithStoryDataItem(2)" 5
wait 1
expect-text storyTitle "Tiger"
expect-text buttonPlayOrDownload "下载"
tap buttonPlayOrDownload
until-log "校验成功" 30
frames 2
expect-text buttonPlayOrDownload "开始"
wait 1
tap buttonPlayOrDownload
expect-setting STORY_NAME_KEY tiger
expect-setting STORY_STORY_PRIZE_KEY 1
until-scene Story 30
frames 2
expect-text infoLabel "请扫描单词“tiger”"
expect-active scanButton true
wait 1
letters-answer "T" 0.9 500 800 160 160 "I" 0.9 700 800 160 160 "G" 0.9 900 800 160 160 "E" 0.9 1100 800 160 160 "R" 0.9 1300 800 160 160
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: TIGER" 30
until-log "MainPanel::ShowScanPanel" 1
wait 4
tap-plane table
until-log "MainPanel::OcrClickActon(tiger)" 1
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-active closeButton true
expect-active wordLabel true
# Knock on the door.
until-active canvasTouchDoor true 20
expect-active canvasTouchTiger false
tap-collider Door
until-active canvasTouchDoor false 1
# The child's first line.
speech "勇敢的老虎" 2
speech "勇敢的老虎请帮帮我们" 0.5
speech-end 0.5
until-log "ShowTalking:勇敢的老虎，请帮帮我们！" 40
until-log "DialogueBase:UserSpeakOver" 40
# Tap the tiger: a tap on the door does not count.
until-active canvasTouchTiger true 30
expect-active Virus true
tap-collider Door
frames 10
expect-active canvasTouchTiger true
tap-collider Tiger
until-active canvasTouchTiger false 1
# The tiger pounces: the virus goes and the firework shows.
until-active Virus false 10
until-active Firework true 2
# The child's second line.
speech "谢谢你" 2
speech "谢谢你老虎" 0.5
speech-end 0.5
until-log "ShowTalking:谢谢你，老虎！" 40
until-log "DialogueBase:UserSpeakOver" 40
until-log "DialogueBase:End" 40
wait 1.5
expect-scene Story
expect-active scanButton true
expect-text infoLabel "请扫描单词“tiger”"
quit
