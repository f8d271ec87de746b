#!/usr/bin/env bash
# StemServerScript.sh STEM_SERVER STEM_ROOT
# The helper play.sh and the scenario runner share: the server starts on a free port read from
# its first line, answers there, and is gone once stopped by its PID.
set -euo pipefail
source "$(dirname "$0")/../../scripts/stem-server.sh"
log="$(mktemp)"
trap 'stop_stem_server; rm -f "$log"' EXIT
start_stem_server "$1" "$2" "$log"
port="${STEM_BASE##*:}"
exec 3<>"/dev/tcp/127.0.0.1/$port"
printf 'HEAD /NightBus1.mp3 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' >&3
read -r status <&3
exec 3<&-
case "$status" in
  "HTTP/1.1 200"*) ;;
  *) echo "the server at $STEM_BASE answered: $status" >&2; exit 1 ;;
esac
pid="$STEM_PID"
stop_stem_server
if kill -0 "$pid" 2>/dev/null; then
  echo "the server ($pid) is still running after being stopped" >&2
  exit 1
fi
echo "stem server answered at $STEM_BASE and stopped"
