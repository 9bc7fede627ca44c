# The back key on story selection: the first press shows the toast in the interface language
# (Chinese on both layouts, each layout's own English text), the second press quits, however
# long after the first.
# args: --profile phone
until-scene SelectStoryPhone 20
frames 2
tap OnOK
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 30
key back
expect-log "Toast: 再按一次将退出应用！"
wait 90
expect-scene SelectStoryPhone
key back
expect-log "Application quit"
#--- restart ---
# args: --profile pad
until-scene SelectStoryPad 20
frames 2
set-setting LANGUAGE_KEY int 1
key back
expect-log "Toast: 再按一次将退出应用！"
key back
#--- restart ---
# English from the stored language on the next start.
# args: --profile pad
until-scene SelectStoryPad 20
frames 2
key back
expect-log "Toast: Touch again to exit the app!"
key back
#--- restart ---
# args: --profile phone
until-scene SelectStoryPhone 20
frames 2
key back
expect-log "Toast: Touch again to quit！"
key back
