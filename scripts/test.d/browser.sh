#!/usr/bin/env bash
# Browser smoke test: builds the browser version, serves it (through the reference server when
# it is built, else a small static server), opens it in headless Chromium on a desktop and a
# phone viewport, and checks that it draws. Screenshots land in build-web/.
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
WEB_BUILD="$ROOT/build-web"
WEB_OUT="$WEB_BUILD/out"

bash scripts/setup.sh --web
mkdir -p "$WEB_BUILD"
SULVAN_WEB_BUILD_DIR=build-web SULVAN_WEB_OUT="$WEB_OUT" bash scripts/build_web.sh >"$WEB_BUILD/build.log" 2>&1 || {
  tail -40 "$WEB_BUILD/build.log"; echo "browser: FAIL the browser build failed"; exit 1; }
cmake --build "$WEB_BUILD" --target sulvan-web-probe -j 8 >>"$WEB_BUILD/build.log" 2>&1 || {
  tail -40 "$WEB_BUILD/build.log"; echo "browser: FAIL the backend probe did not build"; exit 1; }
# Warnings of the browser toolchain in our own code count as for the desktop build.
if grep -E "warning:" "$WEB_BUILD/build.log" | grep -v "^/usr/" >"$WEB_BUILD/warnings.txt"; then
  echo "browser: the browser build has warnings:"; cat "$WEB_BUILD/warnings.txt"
fi

wasm="$WEB_OUT/sulvan-city.wasm"
js="$WEB_OUT/sulvan-city.js"
for f in "$wasm" "$js"; do
  echo "browser: $(basename "$f") $(stat -c %s "$f") bytes, $(gzip -9c "$f" | wc -c) gzipped"
done

# The driver's one dependency, pinned in package-lock.json.
(cd web/test && { [ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --loglevel=error; })

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'; }
port=$(free_port)
scratch=$(mktemp -d)
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

server="$BUILD_DIR/server/sulvan-server"
smoke_args=()
if [ -x "$server" ]; then
  echo "browser: serving through the reference server on port $port"
  "$server" --port "$port" --db "$scratch/spiel.db" --web "$WEB_OUT" >"$scratch/server.log" 2>&1 &
else
  echo "browser: no reference server built; serving the page statically on port $port"
  python3 web/test/serve.py "$port" "$WEB_OUT" >"$scratch/server.log" 2>&1 &
  smoke_args+=(--slow)
fi
server_pid=$!
for _ in $(seq 1 100); do
  if curl -fsS -o /dev/null "http://127.0.0.1:$port/index.html" 2>/dev/null; then break; fi
  if ! kill -0 "$server_pid" 2>/dev/null; then cat "$scratch/server.log"; echo "browser: FAIL the server did not start"; exit 1; fi
  sleep 0.1
done

status=0
timeout 300 node web/test/smoke.mjs --url "http://127.0.0.1:$port/" --out "$WEB_BUILD" --wasm "$wasm" \
  --chromium /usr/bin/chromium "${smoke_args[@]}" || status=$?
[ $status -eq 124 ] && echo "browser: FAIL the browser run took longer than 300 s"

# The reference server has no answer that comes late, so the time limit on requests is
# checked once more against the small static server.
if [ $status -eq 0 ] && [ ${#smoke_args[@]} -eq 0 ]; then
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
  port=$(free_port)
  python3 web/test/serve.py "$port" "$WEB_OUT" >"$scratch/static.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 1 100); do
    curl -fsS -o /dev/null "http://127.0.0.1:$port/probe.html" 2>/dev/null && break
    sleep 0.1
  done
  timeout 120 node web/test/smoke.mjs --url "http://127.0.0.1:$port/" --out "$WEB_BUILD" --chromium /usr/bin/chromium \
    --slow --only-probe || { status=$?; cat "$scratch/static.log"; }
fi
exit $status
