# Values written in one run are read back by the next run on the same data directory.
# args: --profile phone
until-scene SelectStoryPhone 10
set-setting LANGUAGE_KEY int 1
set-setting STORY_NAME_KEY text "Cat"
quit
#--- restart ---
# args: --profile phone
expect-setting LANGUAGE_KEY 1
expect-setting STORY_NAME_KEY "Cat"
until-scene SelectStoryPhone 10
