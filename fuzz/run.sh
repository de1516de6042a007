#!/usr/bin/env bash
# run.sh BIN_FOLDER [SECONDS]: runs each fuzzer for that long. What a fuzzer has learnt, and any
# input that broke it, stays in a folder beside BIN_FOLDER.
set -euo pipefail

bin=$1
seconds=${2:-60}

for fuzzer in "$bin"/fuzz-*; do
  name=${fuzzer##*/fuzz-}
  findings=$(dirname "$bin")/fuzz/$name
  mkdir -p "$findings/corpus"
  echo "Fuzzing $name for $seconds s"
  "$fuzzer" -max_total_time="$seconds" -verbosity=0 -print_final_stats=1 -print_funcs=0 \
    -artifact_prefix="$findings/" "$findings/corpus"
done

echo "A hostile server and a restless player, for $seconds s in each place"
HALL_STRESS_SECONDS=$seconds ctest --test-dir "$(dirname "$bin")" -L '^stress$' -j "$(nproc)" \
  --output-on-failure --timeout $((seconds + 900))
