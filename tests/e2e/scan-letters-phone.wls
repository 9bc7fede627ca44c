# The AR scene on a phone in letter-toy mode, answered by the script: the prompt names the
# word; a scan captures the whole screen centred in a square and the matching letters open
# plane search; a tap on the table (1.2 x 0.8 m by then) asks for placement, whose bundle
# does not load, so the prompt returns; a scan whose letters spell another word brings the
# prompt back one second after the answer.
# args: --profile phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
set-setting STORY_TITLE_KEY text Shark
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“shark”"
expect-active infoLabel true
expect-active scanButton true
expect-active closeButton true
expect-active scanEffect false
wait 1
letters-answer "K" 0.9 1300 800 160 160 "S" 0.9 500 800 160 160 "H" 0.9 700 800 160 160 "A" 0.9 900 800 160 160 "R" 0.9 1100 800 160 160
mark
press scanButton
expect-log "OnScanPointerDown"
release scanButton
until-log "Capture Screen: 0, 0, 1080, 1920; des: 420, 0" 2
expect-log "OnScanning(height = 1960)"
expect-active scanEffect true
expect-active infoLabel false
expect-active closeButton false
until-log "OnLetterDetectorCompleted: SHARK" 30
until-log "MainPanel::ShowScanPanel" 1
# The sweep ends a second after the scan started, whenever the answer came.
wait 1.1
expect-log "MainPanel::ScanCompleted"
expect-active scanEffect false
expect-active infoLabel false
expect-active scanButton false
# The table is found and grows to 1.2 x 0.8 m over three seconds.
wait 4
expect-active tap true
tap-plane table
until-log "Hit plane size = 1" 1
expect-log "MainPanel::OcrClickActon(shark)"
# The story file here is not a bundle: it fails to load and the prompt returns.
until-log "CreateModel:bundle = null [" 1
expect-active tap false
wait 0.9
expect-active infoLabel false
wait 0.3
expect-active infoLabel true
expect-active scanButton true
# Another word: back to the prompt a second after the answer.
letters-answer "S" 0.9 500 800 160 160 "H" 0.9 700 800 160 160 "A" 0.9 900 800 160 160 "R" 0.9 1100 800 160 160 "P" 0.9 1300 800 160 160
mark
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: SHARP" 30
expect-no-log "MainPanel::ShowScanPanel"
wait 0.8
expect-active infoLabel false
wait 0.4
expect-active infoLabel true
expect-active scanButton true
expect-active closeButton true
