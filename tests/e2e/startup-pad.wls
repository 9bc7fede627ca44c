# A tablet reaches the tablet layout.
# args: --profile pad
until-scene SelectStoryPad 10
expect-log "W = 1200, H = 1920, r = 0.625"
expect-log "Pad"
