# Pictures of the AR scene on a phone: the prompt over the camera picture, the scanning line
# half-way down the screen, and plane search with the grown table's outline and the tap hint.
# Checked for size and content, and against reference pictures.
# args: --profile phone
# before: rm -f "$SHOTS"/phone-story-*.png
# after: bash "$E2E/tools/check-screenshots.sh" "$SHOTS" 1080 1920 phone-story prompt scanning search
# after: bash "$E2E/tools/match-references.sh" "$SHOTS" "$E2E/references" phone-story prompt scanning search
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text shark
load-scene Story
until-scene Story 2
wait 1.2
screenshot phone-story-prompt
# The bare table: the detector reads no word, and the line sweeps on meanwhile.
press scanButton
release scanButton
until-log "---- capture screen ----" 2
wait 0.5
screenshot phone-story-scanning
until-log "TFliteListener::onResultSuccess" 60
wait 1.5
expect-active infoLabel true
letters-answer "S" 0.9 500 800 160 160 "H" 0.9 700 800 160 160 "A" 0.9 900 800 160 160 "R" 0.9 1100 800 160 160 "K" 0.9 1300 800 160 160
press scanButton
release scanButton
until-log "MainPanel::ShowScanPanel" 30
wait 2
screenshot phone-story-search
