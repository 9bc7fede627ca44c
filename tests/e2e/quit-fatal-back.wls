# A fatal message offers only Back, which starts over at "Start" with the startup video.
# Coming back from the background with the camera held still returns to the recorded scene.
# args: --profile phone
until-scene SelectStoryPhone 10
# the AR scene shows the story that selection chose
set-setting STORY_NAME_KEY text shark
load-scene Story
until-scene Story 2
system-message 0 "你的设备不支持AR功能，\"Storylark\"无法正常使用"
until-scene Quit 2
frames 1
expect-text infoLabel "你的设备不支持AR功能，\"Storylark\"无法正常使用"
expect-active okButton false
expect-active OnBack true
pause
resume
until-scene Story 2
system-message 0 "你的设备不支持AR功能，\"Storylark\"无法正常使用"
until-scene Quit 2
frames 1
tap OnBack
until-scene Start 2
until-scene SelectStoryPhone 10
