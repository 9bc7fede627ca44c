# The startup video offers no skip: still in Start just before its 2.5 s end, then selection.
# args: --profile phone
wait 2.3
expect-scene Start
expect-no-log "Phone"
until-scene SelectStoryPhone 1
