# The device maker's phone runs the maker's AR engine: its session starts, a scan answered by
# the script opens plane search, plane visuals are made for the planes found while it is on,
# and a tap on the table of 1.2 x 0.8 m gives the size factor 1.
# args: --profile maker-phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
load-scene Story
until-scene Story 2
frames 2
expect-log "PlatformManager::Start（HUAWEI AR）"
expect-log "[SessionComponent] Start"
expect-log "[MakerAR] _connect begin"
expect-active huaweiAR true
expect-active crossPlatformAr false
expect-text infoLabel "请扫描单词“shark”"
wait 0.5
letters-answer "S" 0.9 700 900 150 150 "H" 0.9 900 900 150 150 "A" 0.9 1100 900 150 150 "R" 0.9 1300 900 150 150 "K" 0.9 1500 900 150 150
press scanButton
release scanButton
until-log "Capture Screen: 0, 0, 1080, 2340; des: 630, 0" 2
until-log "MainPanel::ShowScanPanel" 30
until-log "ScanPanel::Show(true" 1
# A plane found while plane search is on gets a visual.
plane add board 0.2 -0.45 0.8 1.2 0.8
frames 3
expect-active PlaneVisual true
expect-active tap true
tap-plane board
until-log "Hit plane size = 1" 1
expect-log "MainPanel::OcrClickActon(shark)"
wait 1.2
expect-active infoLabel true
# The back key: the controller leaves for selection at once; the quit the session component
# scheduled half a second later ends with the scene.
key back
until-scene SelectStoryPhone 1
wait 1
expect-scene SelectStoryPhone
