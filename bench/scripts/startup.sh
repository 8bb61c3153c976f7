#!/usr/bin/env bash
# The start of the process to its first frame: the release client under Xvfb
# at 1280x720, ten runs, each with fresh settings; the backend as the client
# chooses it, or the one given (QT_QUICK_BACKEND, e.g. software).
# Prints the median and the worst in milliseconds.
set -euo pipefail
client="$1"
runs="${2:-10}"
backend="${3:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
times=()
for i in $(seq 1 "$runs"); do
    start=$(date +%s%N)
    out=$(XDG_CONFIG_HOME="$work/c$i" XDG_DATA_HOME="$work/d$i" XDG_CACHE_HOME="$work/k$i" \
        QT_QUICK_BACKEND="$backend" CARDROOM_FIRST_FRAME_PROBE=1 "$client" 2>&1 || true)
    end=$(sed -n 's/^first-frame //p' <<<"$out")
    [ -n "$end" ] || { echo "startup: no first frame: $out" >&2; exit 1; }
    times+=($(( (end - start) / 1000000 )))
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median=$(sed -n "$(( (runs + 1) / 2 ))p" <<<"$sorted")
worst=$(tail -1 <<<"$sorted")
echo "startup to first frame (${backend:-as the client chooses}): median ${median} ms, worst ${worst} ms over ${runs} runs (limit 250 ms)"
