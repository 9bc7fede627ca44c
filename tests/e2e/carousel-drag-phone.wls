# The phone strip: dragging up by about one cell selects the next story, down the previous one
# (wrapping to the last); letting go before half-way glides back to the same story.
# args: --profile phone
until-scene SelectStoryPhone 20
frames 2
tap OnOK
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 30
mark
drag storyScrollView 0 120 0.4
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 5
wait 1
expect-no-log "CurrentStoryContent::InitWithStoryDataItem(2)"
expect-text storyTitle "Shark"
drag storyScrollView 0 360 0.6
until-log "CurrentStoryContent::InitWithStoryDataItem(2)" 5
wait 1
expect-text storyTitle "Tiger"
mark
drag storyScrollView 0 -360 0.6
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 5
wait 1
drag storyScrollView 0 -360 0.6
until-log "CurrentStoryContent::InitWithStoryDataItem(23)" 5
wait 1
expect-text storyTitle "Movie"
