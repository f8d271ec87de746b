#!/usr/bin/env bash
# Installs what is missing, builds the release and sanitizer builds, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh

jobs=$(nproc)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

# The sanitizer build runs the unit suite (no window, no slow soak tests).
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

# Two minutes of random play under the sanitizers; a finding prints its seed and the scenario that
# replays it (by hand: any seed, for hours).
monkey_data=$(mktemp -d)
(cd build/asan && ./app/studio/studio --headless --data-dir "$monkey_data" --seed 1 --monkey 120)
rm -rf "$monkey_data"

# Each fuzzer for 30 s from its seeds (libFuzzer's runtime comes with clang's libclang-rt).
./scripts/fuzz.sh 30
