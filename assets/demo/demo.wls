# The demo that `wordlark --demo` plays (and `wordlark` without a display): a new installation on
# a phone goes the whole road of the shark's story on virtual time. Each step prints a line and
# leaves a picture; the run is filmed beside them. The camera sees letter toys spelling SHARK
# (letters-shark.jpg, made by tests/fixtures/recognition/make-recognition-pictures.py --letters 1
# --handwriting 0 --seed 206), read by the real letter detector.
step start "The app starts: the startup video plays"
wait 1
screenshot 01-start
until-scene SelectStoryPhone 20
frames 2
step consent "Story selection asks for the privacy consent; the child's parent taps OK"
expect-active PrivacyPanel true
screenshot 02-consent
tap OnOK
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 10
expect-text storyTitle "Shark"
expect-text buttonPlayOrDownload "下载"
wait 0.5
screenshot 03-selection
step download "The shark's story downloads from the content server on loopback"
tap buttonPlayOrDownload
expect-text sliderProgress "下载中..."
wait 0.7
screenshot 04-download-progress
until-log "校验成功" 30
frames 2
expect-text buttonPlayOrDownload "开始"
wait 1
screenshot 05-downloaded
step open "开始 opens the AR scene"
camera assets/demo/letters-shark.jpg
tap buttonPlayOrDownload
expect-text sliderProgress "加载中..."
frames 2
screenshot 06-opening
until-scene Story 30
wait 1.2
expect-text infoLabel "请扫描单词“shark”"
screenshot 07-scan-prompt
step scan "The camera sees letter toys; the letter detector reads SHARK"
press scanButton
release scanButton
until-log "---- capture screen ----" 2
screenshot 08-scanning
until-log "OnLetterDetectorCompleted: SHARK" 100
until-log "MainPanel::ShowScanPanel" 1
step plane "Plane search finds the table"
wait 5
screenshot 09-plane
step placement "A tap on the table places the shark there, facing the camera"
tap-plane table
until-log "Hit plane size = 1" 1
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-active closeButton true
wait 1
screenshot 10-placement
step story "The shark's story plays; the child reads its two lines aloud"
speech "小鲨鱼" 1
speech "小鲨鱼别哭啦" 0.4
speech-end 0.3
until-log "ShowTalking:小鲨鱼，别哭啦！" 40
screenshot 11-story-reading
until-log "DialogueBase:UserSpeakOver" 40
speech "愿意" 1
speech "愿意我是你的好朋友" 0.4
speech-end 0.3
until-log "ShowTalking:愿意！我是你的好朋友。" 40
screenshot 12-story-second-line
until-log "DialogueBase:UserSpeakOver" 40
until-log "DialogueBase:End" 40
wait 1.5
expect-active scanButton true
screenshot 13-story-end
step back "The back key returns to story selection"
key back
until-scene SelectStoryPhone 5
wait 1
expect-text buttonPlayOrDownload "开始"
screenshot 14-selection
quit
