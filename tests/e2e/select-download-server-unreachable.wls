# No server and no local manifest: the mask panel stays over story selection and the back key
# still shows its toast and quits.
# args: --profile phone --host http://127.0.0.1:9/magic/
until-scene SelectStoryPhone 20
frames 2
tap OnOK
until-log "ContentsManager::DownLoadXmlCompleted(False)" 30
frames 30
expect-active maskPanel true
expect-no-log "CurrentStoryContent::InitWithStoryDataItem"
key back
expect-log "Toast: 再按一次将退出应用！"
key back
