#!/usr/bin/env bash
# How long a new user waits: from a fresh clone's ./scripts/run to the program's
# window on the screen (the Debian packages already there, as on a second try).
# Prints the build's and the whole wait's seconds; nothing passes or fails.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
"$repo/scripts/deps" xdotool
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
git clone -q "$repo" "$work/tarnwick"
start=$(date +%s.%N)
# What ./scripts/run does before it starts the program.
(cd "$work/tarnwick" && TARNWICK_TARGETS="tarnwick tarnwick_http tarnwick_translations" \
   ./scripts/build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null)
built=$(date +%s.%N)
mkdir -p "$work/run"
cd "$work/run"
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  QT_QPA_PLATFORM=xcb "$1" & program=$!
  until xdotool search --onlyvisible --class tarnwick >/dev/null 2>&1; do sleep 0.05; done
  date +%s.%N > shown
  kill $program; wait $program 2>/dev/null || true' sh "$work/tarnwick/build/tarnwick"
shown=$(cat shown)
awk -v s="$start" -v b="$built" -v w="$shown" -v n="$(nproc)" \
  'BEGIN { printf "fresh clone to window: %.0f s (build %.0f s, start %.1f s) on %d cores\n", w - s, b - s, w - b, n }'
