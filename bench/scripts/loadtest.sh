#!/usr/bin/env bash
# The load-test screen under load, on loopback and bounded: the stand-in on
# free ports, `cardroom-devtools load-test` with COUNT bots (default 200) for
# SECONDS (default 300), and beside it loadtest_turns.py, which seats every
# signed-in bot at a table and offers it a turn every 2 s through the
# stand-in's test hook. Prints the bots' progress, the per-frame work and the
# frame interval (offscreen, software backend), the resident memory, and how
# many of the turns offered were answered.
set -euo pipefail
build="$1"
count="${2:-200}"
seconds="${3:-300}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
standin=""
cleanup() {
    [ -n "$standin" ] && kill "$standin" 2>/dev/null && wait "$standin" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

"$build/tests/standin/cardroom-standin" --ws-port free --http-port free --port-file "$work/ports" \
    --log "$work/standin.log" &
standin=$!
for _ in $(seq 1 100); do [ -s "$work/ports" ] && grep -q '^http=' "$work/ports" && break; sleep 0.1; done
ws=$(sed -n 's/^ws=//p' "$work/ports")
http=$(sed -n 's/^http=//p' "$work/ports")
[ -n "$ws" ] && [ -n "$http" ] || { echo "loadtest: the stand-in did not start" >&2; exit 1; }
cat >"$work/profile.json" <<JSON
{"loadTestServer": "ws://127.0.0.1:$ws", "loadTestWWWRoot": "http://127.0.0.1:$http/",
 "loadTestIdPrefix": "bot", "loadTestPassword": "bot1234"}
JSON

python3 "$here/loadtest_turns.py" "$http" bot "$((seconds - 5))" >"$work/turns.txt" &
turns=$!
XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
    "$build/cardroom-devtools" load-test --profile "$work/profile.json" --count "$count" --seconds "$seconds" \
    --shot "${LOADTEST_SHOT:-$work/loadtest.png}" 2>"$work/devtools.log"
wait "$turns"
cat "$work/turns.txt"
