# 1200 x 2000 is exactly the tablet ratio.
# args: --profile $E2E/profiles/tall-tablet.json
until-scene SelectStoryPad 10
expect-log "W = 1200, H = 2000, r = 0.6"
