#!/usr/bin/env bash
# The unit tests (fuzz tests included) once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer: a read past an array, a use after free or an overflowing integer
# fails here even where the plain build happens to pass. Its own build folder, no benchmarks.
# Run by hand for now (bash scripts/sanitizer.sh); a second full build would double CI's time.
set -euo pipefail
cd "$(dirname "$0")/.."
SAN_DIR="${SULVAN_SAN_DIR:-build-san}"
cmake -S . -B "$SAN_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSULVAN_SANITIZE=ON -DSULVAN_BENCH=OFF \
  -DSULVAN_WERROR=ON >/dev/null
cmake --build "$SAN_DIR" -j "$(nproc)" --target sulvan_tests sulvan-city sulvan-server >/dev/null
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
(cd "$SAN_DIR" && ctest --output-on-failure -j "$(nproc)" --timeout 600)
echo "sanitizer: ok"
