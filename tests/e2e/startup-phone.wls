# A phone plays the startup video to its end and reaches the phone layout.
# args: --profile phone
until-log "Scene loaded: Start" 2
expect-scene Start
until-scene SelectStoryPhone 10
expect-log "W = 1080, H = 1920, r = 0.5625"
expect-log "Phone"
expect-no-log "Pad"
