#!/usr/bin/env bash
# Sets everything up, builds, starts the local game server and the game. Without a display the
# game runs in the browser instead, served by the same local server.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
PORT="${SULVAN_PORT:-8470}"
DATA="${SULVAN_DATEN:-${XDG_DATA_HOME:-$HOME/.local/share}/sulvan-city}"
mkdir -p "$DATA"

have_display() { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }

bash scripts/setup.sh
bash scripts/build.sh

WEB_ARGS=()
if ! have_display; then
  bash scripts/setup.sh --web
  bash scripts/build_web.sh >/dev/null
  WEB_ARGS=(--web "$ROOT/build-web/out")
fi

"$ROOT/build/server/sulvan-server" --port "$PORT" --db "$DATA/server.sqlite" "${WEB_ARGS[@]}" &
SERVER_PID=$!
trap 'kill $SERVER_PID 2>/dev/null || true' EXIT
export SULVAN_SERVER="http://127.0.0.1:$PORT/api"

if have_display; then
  "$ROOT/build/sulvan-city" "$@"
else
  echo "No display found: play in the browser instead at http://127.0.0.1:$PORT/ (Ctrl+C ends)."
  wait $SERVER_PID
fi
