# A new installation sees the privacy consent; OK hides it and remembers it, so the next run
# (on either layout) does not show it.
# args: --profile phone
until-scene SelectStoryPhone 10
frames 2
expect-active PrivacyPanel true
expect-active privacyDesc false
expect-setting SHOW_PRIVACY none
tap OnShowPrivacy
expect-active privacyDesc true
tap OnHidePrivacy
expect-active privacyDesc false
tap OnShowUserAgree
expect-active userAgreeDesc true
tap OnHideUserAgree
tap OnOK
expect-active PrivacyPanel false
expect-setting SHOW_PRIVACY 0
quit
#--- restart ---
# args: --profile pad
until-scene SelectStoryPad 10
frames 2
expect-active PrivacyPanel false
expect-setting SHOW_PRIVACY 0
