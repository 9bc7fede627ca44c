# The phone strip with a catalogue of 23 stories: one cell up at a time it passes every
# story in order and wraps from the last to the first; letting go before half-way at the last
# story glides back to it; downwards it wraps from the first to the last.
# before: python3 "$E2E/tools/catalogue-of.py" 23 "$DATA/assets" >/dev/null
# args: --profile phone --assets "$DATA/assets"
until-scene SelectStoryPhone 20
frames 2
tap OnOK
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 30
# Forward through every story: 2, 3, ... 23, and on round to 1 and 2.
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(2)" 5
wait 0.8
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(3)" 5
wait 0.8
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(4)" 5
wait 0.8
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(5)" 5
wait 0.8
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(6)" 5
wait 0.8
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(7)" 5
wait 0.8
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(8)" 5
wait 0.8
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(9)" 5
wait 0.8
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(10)" 5
wait 0.8
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(11)" 5
wait 0.8
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(12)" 5
wait 0.8
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(13)" 5
wait 0.8
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(14)" 5
wait 0.8
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(15)" 5
wait 0.8
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(16)" 5
wait 0.8
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(17)" 5
wait 0.8
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(18)" 5
wait 0.8
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(19)" 5
wait 0.8
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(20)" 5
wait 0.8
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(21)" 5
wait 1
expect-text storyTitle "Pen"
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(22)" 5
wait 1
expect-text storyTitle "Sled"
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(23)" 5
wait 1
expect-text storyTitle "Movie"
# Let go before half-way at the last story: it glides back, no wrap yet.
mark
drag storyScrollView 0 120 0.4
until-log "CurrentStoryContent::InitWithStoryDataItem(23)" 5
wait 1
expect-no-log "CurrentStoryContent::InitWithStoryDataItem(1)"
expect-text storyTitle "Movie"
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 5
wait 1
expect-text storyTitle "Shark"
drag storyScrollView 0 360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(2)" 5
wait 0.8
wait 1
expect-text storyTitle "Tiger"
# Backward round the end: 1, 23, 22.
drag storyScrollView 0 -360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 5
wait 1
expect-text storyTitle "Shark"
drag storyScrollView 0 -360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(23)" 5
wait 1
expect-text storyTitle "Movie"
drag storyScrollView 0 -360 0.5
until-log "CurrentStoryContent::InitWithStoryDataItem(22)" 5
wait 1
expect-text storyTitle "Sled"
quit
