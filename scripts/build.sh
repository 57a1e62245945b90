#!/usr/bin/env bash
# Configures and builds the desktop game, the server, the tests and the benchmarks into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${SULVAN_BUILD_DIR:-build}"
# Later options win, so a caller may choose another build type.
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"
