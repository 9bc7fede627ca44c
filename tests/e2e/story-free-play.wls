# A free-play story (prize 0) offers no prompt and no scan button: plane search with its hint
# comes one second after the start, and a tap on the table goes straight to placement.
# args: --profile phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
set-setting STORY_STORY_PRIZE_KEY int 0
load-scene Story
until-scene Story 2
frames 2
expect-log "MainPanel:Start:storyTitle = , storyFilename = shark，bFree = true"
expect-active infoLabel false
expect-active scanButton false
expect-active closeButton true
wait 0.9
expect-no-log "ScanPanel::Show(true"
wait 0.2
expect-log "ScanPanel::Show(true"
expect-active demo true
expect-active infoLabel false
wait 4
tap-plane table
until-log "Hit plane size = 1" 1
expect-log "MainPanel::OcrClickActon(shark)"
# The bundle does not load: back to plane search a second later, still without the prompt.
mark
wait 1.2
expect-log "ScanPanel::Show(true"
expect-active infoLabel false
expect-active scanButton false
