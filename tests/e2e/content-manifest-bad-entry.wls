# Malformed manifest entries (a comment, a version "nan", a checksum past 64 bits in the served
# copy, a negative version in the local one) are skipped with an error naming each; story
# selection still shows the good entries, the downloaded story included.
# before: mkdir -p "$DATA/served" && cp -r "$E2E/../../samples/server/." "$DATA/served/"
# before: sed -i -e 's|<Contents Version="1">|&<!-- retired: zeppelin -->|' -e '/Name="bike"/s|Version="1"|Version="nan"|' -e '/Name="cabin"/s|Crc="[0-9]*"|Crc="18446744073709551616"|' "$DATA/served/android/Wordlark.xml"
# before: printf '<?xml version="1.0" encoding="utf-8"?>\n<Contents Version="0.5">\n<Content Name="shark" Downloaded="1" Crc="0" Version="1" Prize="1" Url="u"/>\n<Content Name="pie" Downloaded="0" Version="-2" Url="u"/>\n</Contents>\n' > "$DATA/Wordlark.xml"
# before: cp "$DATA/served/android/shark" "$DATA/shark"
# before: python3 "$E2E/tools/slow-content-server.py" "$DATA/served" "$DATA/slow.port" $PPID 0 >/dev/null 2>&1
# args: --profile phone --host http://127.0.0.1:$(cat "$DATA/slow.port")/magic
# after: grep -c '<Content Name=' "$DATA/Wordlark.xml" | grep -qx $(($(grep -c '<Content Name=' "$DATA/served/android/Wordlark.xml") - 2))
# after: grep -q 'Name="shark" Downloaded="1"' "$DATA/Wordlark.xml" && grep -q 'Name="pie" Downloaded="0"' "$DATA/Wordlark.xml"
# after: ! grep -q -e 'Name="bike"' -e 'Name="cabin"' -e 'zeppelin' "$DATA/Wordlark.xml"
until-scene SelectStoryPhone 20
until-log "ContentsManager::DownLoadXmlCompleted(True)" 20
expect-log "Wordlark_bk.xml: entry 1 skipped: a comment, not an element"
expect-log "\"bike\" skipped: \"Version\" \"nan\" is not a version"
expect-log "\"cabin\" skipped: \"Crc\" \"18446744073709551616\" is not a 64-bit checksum"
expect-log "Wordlark.xml: entry 2 \"pie\" skipped: \"Version\" \"-2\" is not a version"
frames 2
tap OnOK
until-log "CurrentStoryContent::InitWithStoryDataItem(1)" 30
expect-active maskPanel false
expect-text storyTitle "Shark"
expect-text buttonPlayOrDownload "开始"
quit
