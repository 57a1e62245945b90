#!/usr/bin/env bash
# Builds the browser version with emscripten into build-web/; the playable page (index.html,
# sulvan-city.js/.wasm, scripts and resource pack) lands in build-web/out/.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD_DIR="${SULVAN_WEB_BUILD_DIR:-build-web}"
OUT_DIR="${SULVAN_WEB_OUT:-$ROOT/$BUILD_DIR/out}"
# Debian's emscripten runs its optimiser under node and finds its modules only here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
JOBS="${SULVAN_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}"

if ! command -v emcmake >/dev/null; then
  echo "build_web: emscripten is missing (bash scripts/setup.sh --web installs it)" >&2
  exit 1
fi
emcmake cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DSULVAN_WEB_OUT="$OUT_DIR" "$@" >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS"
echo "build_web: page in $OUT_DIR"
