# A quit scene started with no message shows "No error message!" as a fatal message.
# args: --profile phone
load-scene Quit
until-scene Quit 2
frames 1
expect-text infoLabel "No error message!"
expect-active okButton false
expect-active OnBack true
