# A fresh phone install: story selection shows story 0 with "下载"; the download shows its bar
# and "开始" after the check; "开始" writes the three story keys and opens the AR scene.
# args: --profile phone
until-scene SelectStoryPhone 20
frames 2
tap OnOK
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 30
expect-active maskPanel false
expect-text storyTitle "Shark"
expect-text buttonPlayOrDownload "下载"
tap buttonPlayOrDownload
expect-active sliderProgress true
expect-text sliderProgress "下载中..."
expect-active buttonPlayOrDownload false
expect-active buttonExitDetail false
until-log "校验成功" 30
frames 2
expect-active sliderProgress false
expect-text buttonPlayOrDownload "开始"
expect-active buttonExitDetail true
# the detail panel may still be growing: tap once it has settled
wait 1
tap buttonPlayOrDownload
expect-text sliderProgress "加载中..."
expect-setting STORY_TITLE_KEY Shark
expect-setting STORY_NAME_KEY shark
expect-setting STORY_STORY_PRIZE_KEY 1
until-scene Story 30
