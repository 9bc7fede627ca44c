# The back key at the prompt leaves the AR scene for story selection, as does the close button;
# the AR scene opened without a story goes back at once.
# args: --profile phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
load-scene Story
until-scene Story 2
wait 1.2
expect-active infoLabel true
key back
until-scene SelectStoryPhone 1
load-scene Story
until-scene Story 2
wait 1.2
tap closeButton
until-scene SelectStoryPhone 1
set-setting STORY_NAME_KEY text ""
load-scene Story
until-scene Story 2
until-scene SelectStoryPhone 1
expect-log "MainPanel:Start:storyTitle = , storyFilename = ，bFree = false"
