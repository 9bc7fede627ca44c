# Run by partial-download.sh: starts the download of story 0 and waits for as long as it lasts.
# Consent counts as given, since several instances share one data directory.
set-setting SHOW_PRIVACY int 0
until-scene SelectStoryPhone 20
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 30
frames 2
tap buttonPlayOrDownload
expect-text sliderProgress "下载中..."
until-log "校验成功" 90
