#!/usr/bin/env bash
# Sets everything up, builds once and runs every test stage against that one build.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
bash scripts/setup.sh
# Warnings in our code fail the test build.
bash scripts/build.sh -DSULVAN_WERROR=ON
BUILD_DIR="${SULVAN_BUILD_DIR:-build}"

echo "== unit and integration tests"
(cd "$BUILD_DIR" && ctest --output-on-failure -j "$(nproc)" --timeout 300)

for stage in scripts/test.d/*.sh; do
  [ -e "$stage" ] || continue
  echo "== $(basename "$stage" .sh)"
  BUILD_DIR="$ROOT/$BUILD_DIR" bash "$stage"
done
echo "== all tests passed"
