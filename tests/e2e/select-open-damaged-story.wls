# A story file damaged before its last 1024 bytes passes the check, as the checksum covers only
# those; opening it, and opening it again once it has been damaged further on disk (cut short,
# replaced by a directory), loads the AR scene and leaves the app running and able to quit.
# args: --profile phone --host http://127.0.0.1:$(cat "$DATA/slow.port")/magic
# before: mkdir -p "$DATA/served" && cp -r "$E2E/../../samples/server/." "$DATA/served/"
# before: f="$DATA/served/android/shark"; { head -c 65536 /dev/urandom; tail -c 1024 "$E2E/../../samples/server/android/shark"; } > "$f.new" && mv "$f.new" "$f"
# before: ! cmp -s "$DATA/served/android/shark" "$E2E/../../samples/server/android/shark"
# before: python3 "$E2E/tools/slow-content-server.py" "$DATA/served" "$DATA/slow.port" $PPID 0.2 >/dev/null 2>&1
# after: [ "$(stat -c %s "$DATA/shark")" = 66560 ]
until-scene SelectStoryPhone 20
frames 2
tap OnOK
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 30
expect-text buttonPlayOrDownload "下载"
tap buttonPlayOrDownload
until-log "校验成功" 30
frames 2
expect-text buttonPlayOrDownload "开始"
wait 1
tap buttonPlayOrDownload
until-scene Story 30
wait 2
expect-scene Story
quit
#--- restart ---
# args: --profile phone --host http://127.0.0.1:$(cat "$DATA/slow.port")/magic
# before: head -c 10 /dev/urandom > "$DATA/shark"
until-scene SelectStoryPhone 20
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 30
frames 2
expect-text buttonPlayOrDownload "开始"
tap buttonPlayOrDownload
until-scene Story 30
wait 2
expect-scene Story
quit
#--- restart ---
# args: --profile phone --host http://127.0.0.1:$(cat "$DATA/slow.port")/magic
# before: rm -f "$DATA/shark" && mkdir "$DATA/shark"
until-scene SelectStoryPhone 20
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 30
frames 2
expect-text buttonPlayOrDownload "开始"
tap buttonPlayOrDownload
until-scene Story 30
wait 2
expect-scene Story
quit
