# The movie's story over its whole road on a phone, in Chinese: scan, plane, placement; a tap on
# any part starts the film on the stage's board, which comes up half a second later; the picture
# moves to the front row (the model's own camera) and back; the film stops until the next tap;
# the child reads the line (scripted speech), the story ends and the prompt returns.
# before: cp "$E2E/../../samples/server/android/movie" "$DATA/movie"
# after: bash "$E2E/tools/check-screenshots.sh" "$SHOTS" 1080 1920 story-movie first last
# args: --profile phone
until-scene SelectStoryPhone 20
set-setting STORY_NAME_KEY text movie
set-setting STORY_TITLE_KEY text Movie
load-scene Story
until-scene Story 2
frames 2
expect-text infoLabel "请扫描单词“movie”"
wait 1
letters-answer "M" 0.9 400 800 160 160 "O" 0.9 600 800 160 160 "V" 0.9 800 800 160 160 "I" 0.9 1000 800 160 160 "E" 0.9 1200 800 160 160
press scanButton
release scanButton
until-log "OnLetterDetectorCompleted: MOVIE" 30
until-log "MainPanel::ShowScanPanel" 1
wait 5
tap-plane table
until-log "Hit plane size = 1" 1
until-log "CreateModel:bundle = ok [" 10
frames 2
expect-active closeButton true
until-log "Touch: 遥控器" 20
wait 0.5
screenshot story-movie-first
tap-collider 小兔
until-log "PlayVideo" 2
# The front row: its role line (the third) comes 0.2 s after the camera switch.
until-log "index = 2" 20
wait 1
expect-active SubCamera true
screenshot story-movie-front-row
until-log "PauseVideo" 20
expect-active SubCamera false
until-log "Touch: 遥控器" 2
tap-collider 遥控器
until-log "PlayVideo" 2
speech "我喜欢这部" 2
speech "我喜欢这部电影" 0.5
speech-end 0.5
until-log "ShowTalking:我喜欢这部电影！" 40
wait 0.5
screenshot story-movie-last
until-log "DialogueBase:UserSpeakOver" 40
# The story's end takes the model away and the prompt comes back.
until-log "DialogueBase:End" 40
wait 1.5
expect-active scanButton true
expect-text infoLabel "请扫描单词“movie”"
quit
