#!/usr/bin/env bash
# RunScenario.sh STUDIO STEM_SERVER STEM_ROOT SCENARIO WORK
# Plays one scenario on a fresh data folder inside WORK, from WORK (so dumps land there), with a
# stem server of its own on a free port. A line "# stem-server: ARGS" in the scenario passes ARGS
# (faults such as --fail-404 '*3.mp3') to that server.
set -euo pipefail
# Absolute, since the game runs from inside WORK.
studio="$(realpath "$1")" server="$(realpath "$2")" root="$(realpath "$3")"
scenario="$(realpath "$4")" work="$(realpath -m "$5")"
source "$(dirname "$0")/../../scripts/stem-server.sh"

rm -rf "$work"
mkdir -p "$work/data"
faults=()
if line="$(grep -m 1 '^# stem-server:' "$scenario")"; then
  set -f  # the fault patterns are globs for the server, not for this shell
  read -r -a faults <<<"${line#\# stem-server:}"
  set +f
fi
start_stem_server "$server" "$root" "$work/stem-server.log" "${faults[@]}"
trap stop_stem_server EXIT

# A line "# seed: N" plays it with seed N instead of 1.
seed=1
if line="$(grep -m 1 '^# seed:' "$scenario")"; then seed="${line#\# seed:}"; seed="${seed// /}"; fi
cd "$work"
if ! "$studio" --headless --seed "$seed" --data-dir "$work/data" --stem-base "$STEM_BASE" --script "$scenario"; then
  echo "scenario $scenario failed; the game's data and the stem server's log are in $work" >&2
  exit 1
fi
# A line "# stem-requests: N" asks that the server answered exactly N stem requests in the run.
if line="$(grep -m 1 '^# stem-requests:' "$scenario")"; then
  want="${line#\# stem-requests:}"
  got="$(grep -c 'GET .*\.mp3' "$work/stem-server.log" || true)"
  if [ "$got" -ne "$want" ]; then
    echo "scenario $scenario: the stem server answered $got stem requests, expected $want (see $work/stem-server.log)" >&2
    exit 1
  fi
fi
