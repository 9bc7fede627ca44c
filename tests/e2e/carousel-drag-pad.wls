# The tablet strip: dragging left by about one cell selects the next story, right the previous
# one (wrapping to the last); letting go before half-way glides back to the same story.
# args: --profile pad
until-scene SelectStoryPad 20
frames 2
tap OnOK
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 30
mark
drag storyScrollView -150 0 0.4
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 5
wait 1
expect-no-log "CurrentStoryContent::InitWithStoryDataItem(2)"
expect-text storyTitle "Shark"
drag storyScrollView -485 0 0.6
until-log "CurrentStoryContent::InitWithStoryDataItem(2)" 5
wait 1
expect-text storyTitle "Tiger"
mark
drag storyScrollView 485 0 0.6
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 5
wait 1
drag storyScrollView 485 0 0.6
until-log "CurrentStoryContent::InitWithStoryDataItem(23)" 5
wait 1
expect-text storyTitle "Movie"
