#!/usr/bin/env bash
# How long the screens over many stored records take to their first frame, and how much memory
# they take on: the History tab over journals of 3, 10 and 30 years, the manager's customer
# pipeline over 10,000 and 100,000 customers and the staff's chat inbox over as many threads
# (vessora-lists-probe, one process a figure, each run `RUNS` times, 5 by default; the median is
# kept). Software rendering on a virtual display, as measured
# for the issue of lists that grow with the data.
#   bench/lists.sh [build-dir]
set -euo pipefail

if [[ -z "${VESSORA_LISTS_SESSION:-}" ]]; then
  export VESSORA_LISTS_SESSION=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash "$0" "$@"
fi

BUILD_DIR=${1:-build}
PROBE=$(realpath "$BUILD_DIR/bin/vessora-lists-probe")
RUNS=${RUNS:-5}
export QT_QUICK_BACKEND=software QT_QPA_PLATFORM=xcb TZ=${TZ:-Asia/Ho_Chi_Minh}

HOME=$(mktemp -d); export HOME
export XDG_RUNTIME_DIR="$HOME/run"; mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$HOME"' EXIT

LIMIT=${LIMIT:-120}

# Runs the probe RUNS times and prints the run of median time (or that no frame came within
# LIMIT seconds, 120 by default, after which it is not run again).
measure() {
  local out
  out=$(for _ in $(seq "$RUNS"); do
          if ! timeout "$LIMIT" "$PROBE" "$@" 2>/dev/null | tail -1; then
            echo "$*: no first frame within ${LIMIT} s"
            break
          fi
        done)
  if ! grep -q 'first frame' <<<"$out"; then
    head -1 <<<"$out"
    return
  fi
  grep 'first frame' <<<"$out" | sort -t' ' -k1,1 | awk '
    { match($0, /first frame [0-9.]+/); ms[NR] = substr($0, RSTART + 12, RLENGTH - 12) + 0; lines[NR] = $0 }
    END { for (i = 1; i <= NR; ++i) order[i] = i
          for (i = 1; i <= NR; ++i) for (j = i + 1; j <= NR; ++j)
            if (ms[order[j]] < ms[order[i]]) { t = order[i]; order[i] = order[j]; order[j] = t }
          print lines[order[int((NR + 1) / 2)]] " (median of " NR ")" }'
}

for years in 3 10 30; do measure --history "$years"; done
for customers in 10000 100000; do measure --pipeline "$customers"; done
for threads in 10000 100000; do measure --inbox "$threads"; done
