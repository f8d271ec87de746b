#!/usr/bin/env bash
# Installs what is missing, builds the game and its sounds, starts the local stem server on a free
# port, and plays. Every argument is passed to the game (for example --headless --script FILE,
# --data-dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
source scripts/stem-server.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target studio studio-stem-server studio_assets

build=build/release
start_stem_server "$build/tools/stem-server/studio-stem-server" "$build/assets/Stems" "$build/stem-server.log"
trap stop_stem_server EXIT

headless=0
for a in "$@"; do [ "$a" = "--headless" ] && headless=1; done
if [ $headless -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: playing in a virtual display (use --headless --script FILE to run a scenario)."
  xvfb-run -a -s "-screen 0 1024x1024x24" "$build/app/studio/studio" --stem-base "$STEM_BASE" "$@"
  exit $?
fi
"$build/app/studio/studio" --stem-base "$STEM_BASE" "$@"
