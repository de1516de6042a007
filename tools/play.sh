#!/usr/bin/env bash
# tools/play.sh BIN [ARG...]: runs the client on a sandbox of its own, and ends both together.
set -euo pipefail
bin=$1
shift
data=${HALL_PLAY_DIR:-build/play}
mkdir -p "$data"

sandbox_answers() { (: </dev/tcp/127.0.0.1/17080) 2>/dev/null; }

if sandbox_answers; then
  echo "Port 17080 is taken: is another ./dev play running?" >&2
  exit 1
fi

"$bin/hall-sandbox" --accounts "$data/accounts.json" &
sandbox=$!
trap 'kill $sandbox 2>/dev/null; wait $sandbox' EXIT

# The client would fall back to its packaged configuration if it came first.
until sandbox_answers; do
  kill -0 $sandbox 2>/dev/null || exit 1
  sleep 0.05
done
"$bin/hall" --profile android --data-dir "$data/client" "$@"
