#!/usr/bin/env bash
# Installs what is missing, builds the game and its sounds, starts the local stem server, and plays.
# Every argument is passed to the game (for example --headless --script FILE, --data-dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target studio studio-stem-server studio_assets

build=build/release
port="${STUDIO_STEM_PORT:-8765}"
"$build/tools/stem-server/studio-stem-server" --root "$build/assets/Stems" --port "$port" \
  >"$build/stem-server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT

headless=0
for a in "$@"; do [ "$a" = "--headless" ] && headless=1; done
if [ $headless -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: playing in a virtual display (use --headless --script FILE to run a scenario)."
  xvfb-run -a -s "-screen 0 1024x1024x24" "$build/app/studio/studio" "$@"
  exit $?
fi
"$build/app/studio/studio" "$@"
