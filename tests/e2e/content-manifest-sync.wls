# From a fresh data directory story selection downloads the manifest from the embedded server
# and merges it; a second visit in the same run re-reads the local copy without the server.
# args: --profile phone
until-scene SelectStoryPhone 20
until-log "[ContentsManager] 下载配置文件" 1
until-log "ContentsManager::SetContent(当前xml没有下载， 进行下载)" 1
until-log "save to: " 10
until-log "ContentsManager::DownLoadXmlCompleted(True)" 1
until-log "Wordlark_bk.xml" 1
until-log "Name = tiger" 1
load-scene Start
until-scene SelectStoryPhone 20
mark
until-log "[ContentsManager] 直接读取配置文件" 1
until-log "Wordlark.xml" 1
until-log "Name = tiger" 1
frames 120
expect-no-log "[ResourceServer]"
expect-no-log "save to: "
expect-no-log "DownLoadXmlCompleted"
quit
#--- restart ---
# The merged local copy and the server copy are on disk with every sample story, none downloaded.
# before: grep -c '<Content Name=' "$DATA/Wordlark.xml" | grep -qx "$(grep -c '<Content Name=' "$E2E/../../samples/server/android/Wordlark.xml")"
# before: grep -q 'Downloaded="0"' "$DATA/Wordlark.xml" && ! grep -q 'Downloaded="1"' "$DATA/Wordlark.xml"
# before: grep -q 'Name="tiger"' "$DATA/Wordlark_bk.xml"
# args: --profile pad
until-scene SelectStoryPad 20
until-log "ContentsManager::DownLoadXmlCompleted(True)" 10
quit
