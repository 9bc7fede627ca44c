# A torn or garbage settings file is set aside; the app starts from defaults.
# before: printf '{"int": {"LANGUAGE_KEY": 1' > "$DATA/settings.json"
# args: --profile phone
expect-log "Settings file damaged"
until-scene SelectStoryPhone 10
expect-setting LANGUAGE_KEY none
#--- restart ---
# before: head -c 300 /dev/urandom > "$DATA/settings.json"
# args: --profile phone
until-scene SelectStoryPhone 10
