# The menu opens the settings panel; the language switch is stored and changes the back-key
# toast at once; the recognition-mode switch changes its label and is not stored; closing the
# menu hides the panel again.
# args: --profile phone
until-scene SelectStoryPhone 20
frames 2
tap OnOK
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 30
expect-active SettingPanel false
tap ShowSettingPanel
expect-active SettingPanel true
expect-text languageText "中文（Chinese）"
expect-text recognationText "字母玩具 (Letters Toy)"
tap ChangeLanguage
expect-text languageText "英文（English）"
expect-setting LANGUAGE_KEY 1
tap ChangeRecognationMode
expect-text recognationText "手写文字（Handwritten Letters）"
tap ShowSettingPanel
expect-active SettingPanel false
mark
key back
expect-log "Toast: "
expect-no-log "再按一次将退出应用"
quit
#--- restart ---
# The language is kept; the recognition mode starts again in letter-toy mode.
# args: --profile phone
until-scene SelectStoryPhone 20
# The mask stays up until the manifest is read; under load that takes more than two frames.
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 30
tap ShowSettingPanel
expect-text languageText "英文（English）"
expect-text recognationText "字母玩具 (Letters Toy)"
