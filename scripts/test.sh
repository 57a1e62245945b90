#!/usr/bin/env bash
# Sets everything up, builds once and runs every test stage against that one build.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
bash scripts/setup.sh
# The one test build, in a folder of its own: warnings in our code fail it, and it runs under
# AddressSanitizer and UndefinedBehaviorSanitizer, so a read past an array, a use after free or
# an overflowing integer fails a test even where a plain build happens to pass. Without debug
# information it costs about what the play command's build does.
BUILD_DIR="${SULVAN_BUILD_DIR:-build-test}"
SULVAN_BUILD_DIR="$BUILD_DIR" bash scripts/build.sh -DSULVAN_WERROR=ON -DSULVAN_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=Test "-DCMAKE_CXX_FLAGS_TEST=-O1 -DNDEBUG"
# Leaks are not looked for: the platform's libraries keep what they load until the process ends.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

echo "== unit and integration tests"
# Every test that starts a game server notes its suite, for the PostgreSQL stage.
rm -f "$ROOT/$BUILD_DIR/server_suiten.txt"
(cd "$BUILD_DIR" && SULVAN_SERVER_SUITEN="$ROOT/$BUILD_DIR/server_suiten.txt" \
  ctest --output-on-failure -j "$(nproc)" --timeout 300)

for stage in scripts/test.d/*.sh; do
  [ -e "$stage" ] || continue
  echo "== $(basename "$stage" .sh)"
  BUILD_DIR="$ROOT/$BUILD_DIR" bash "$stage"
done
echo "== all tests passed"
