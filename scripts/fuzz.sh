#!/usr/bin/env bash
# Builds the fuzzers (preset `fuzz`: clang's libFuzzer with address and undefined-behaviour
# sanitizers) and runs each for SECONDS (default 30), side by side, from its seed corpus in
# fuzz/corpus/<name>. Inputs they find go to build/fuzz/corpus/<name>, never into the repository;
# an input that breaks a property or trips a sanitizer is kept as build/fuzz/artifacts/<name>-*
# and fails the run. For a longer hunt: ./scripts/fuzz.sh 3600 (or run one fuzzer by hand,
# build/fuzz/fuzz/fuzz_NAME -max_total_time=S build/fuzz/corpus/NAME fuzz/corpus/NAME).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

mkdir -p build/fuzz/artifacts
pids=()
names=()
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  mkdir -p "build/fuzz/corpus/$name"
  "build/fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="build/fuzz/artifacts/$name-" "build/fuzz/corpus/$name" "$seeds" \
    >"build/fuzz/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/$name.log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz $name: clean, $runs runs in ${seconds} s"
  else
    echo "fuzz $name: FAILED (see build/fuzz/$name.log)"
    tail -n 30 "build/fuzz/$name.log"
    failed=1
  fi
done
exit $failed
