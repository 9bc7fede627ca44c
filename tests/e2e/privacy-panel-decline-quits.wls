# Declining the privacy consent quits the app (exit 0); the consent is asked again next time.
# args: --profile phone
until-scene SelectStoryPhone 10
frames 2
expect-active PrivacyPanel true
tap OnCancel
# Reached only when the app did not quit.
wait 1
expect-log "Application quit"
#--- restart ---
# args: --profile phone
until-scene SelectStoryPhone 10
frames 2
expect-active PrivacyPanel true
expect-setting SHOW_PRIVACY none
