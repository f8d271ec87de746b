# Sourced by play.sh and the scenario runner: starts the stem server on a free port and stops it.
#   start_stem_server SERVER ROOT LOG [FAULT ARGS...]   sets STEM_PID and STEM_BASE (http://127.0.0.1:PORT)
#   stop_stem_server                                    stops the one started, by its PID
# The server prints its port on its first line; nothing else is guessed or fixed.

start_stem_server() {
  local exe="$1" root="$2" log="$3"
  shift 3
  "$exe" --root "$root" --port "${STUDIO_STEM_PORT:-0}" "$@" >"$log" 2>&1 </dev/null &
  STEM_PID=$!
  local line="" i
  for i in $(seq 1 200); do
    line="$(head -n 1 "$log" 2>/dev/null || true)"
    [ -n "$line" ] && break
    kill -0 "$STEM_PID" 2>/dev/null || break
    sleep 0.05
  done
  local port
  port="$(printf '%s\n' "$line" | sed -n 's/.*(port \([0-9][0-9]*\))$/\1/p')"
  if [ -z "$port" ]; then
    echo "The stem server did not start: $(cat "$log" 2>/dev/null)" >&2
    stop_stem_server
    return 1
  fi
  STEM_BASE="http://127.0.0.1:$port"
}

stop_stem_server() {
  if [ -n "${STEM_PID:-}" ]; then
    kill "$STEM_PID" 2>/dev/null || true
    wait "$STEM_PID" 2>/dev/null || true
    STEM_PID=""
  fi
}
