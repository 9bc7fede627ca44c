# A failed expectation ends the run with status 1.
# args: --profile phone
# expect-exit: 1
until-scene SelectStoryPhone 10
expect-log "a line nobody logs"
