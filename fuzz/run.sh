#!/usr/bin/env bash
# run.sh BIN_FOLDER [SECONDS]: runs each fuzzer for that long, then the stress tests for about that
# long in all. What a fuzzer has learnt, and any input that broke it, stays in a folder beside
# BIN_FOLDER. HALL_JOBS, if set, is how many tests run at once.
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

# The stress tests share the time out between them: each place gets its part of what the jobs can
# play in that time, and at least one round.
build=$(dirname "$bin")
jobs=${HALL_JOBS:-$(nproc)}
tests=$(ctest --test-dir "$build" -N -L '^stress$' | sed -n 's/^Total Tests: //p')
share=$((seconds * jobs / tests))
echo "A hostile server and a restless player in $((tests / 2)) places, $share s in each on $jobs jobs"
HALL_STRESS_SECONDS=$share ctest --test-dir "$build" -L '^stress$' -j "$jobs" \
  --output-on-failure --timeout $((share + 1800))
