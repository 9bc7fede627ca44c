# A download killed with SIGKILL leaves its partial file behind; the next start removes it,
# while the partial file of another instance still downloading into the same data directory
# stays. Both other instances download story 0 from a server that trickles it over a minute;
# the one that keeps running starts first, so that the killed one's file is there for this run.
# args: --profile phone --host http://127.0.0.1:$(cat "$DATA/slow.port")/magic
# before: python3 "$E2E/tools/slow-content-server.py" "$E2E/../../samples/server" "$DATA/slow.port" $PPID 60 >/dev/null 2>&1
# before: bash "$E2E/tools/partial-download.sh" start "$DATA/running.pid" http://127.0.0.1:$(cat "$DATA/slow.port")/magic
# before: bash "$E2E/tools/partial-download.sh" start "$DATA/killed.pid" http://127.0.0.1:$(cat "$DATA/slow.port")/magic
# before: bash "$E2E/tools/partial-download.sh" kill "$DATA/killed.pid"
# after: ! compgen -G "$DATA/.shark.tmp-$(cat "$DATA/killed.pid")-*"
# after: compgen -G "$DATA/.shark.tmp-$(cat "$DATA/running.pid")-*"
# after: kill -KILL $(cat "$DATA/running.pid")
expect-log "[DataDirectory] removed leftover .shark.tmp-"
until-scene SelectStoryPhone 20
frames 2
expect-log "[ContentsManager] 下载配置文件"
quit
