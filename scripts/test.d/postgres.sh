#!/usr/bin/env bash
# The tests that talk to the game server, again on PostgreSQL: a database server of its own in a
# scratch folder (stopped and removed at the end), each test's server in a schema of its own and
# as two processes sharing one port, so the races run across processes.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR="${BUILD_DIR:-$PWD/build}"
source scripts/pg_scratch.sh

# The suites of every test file that starts the real server.
suites=$(grep -l 'support/test_server.h\|online_geraet.h' tests/*.cpp |
  xargs grep -ohE '^TEST(_F|_P)?\([A-Za-z0-9_]+' | sed -E 's/^TEST(_F|_P)?\(//' | sort -u | paste -sd '|')
[ -n "$suites" ] || { echo "postgres: FAIL no server tests found"; exit 1; }

PG_SCRATCH_VERBINDUNGEN=400 pg_scratch_start
export SULVAN_TEST_POSTGRES="$PG_URL"
(cd "$BUILD_DIR" && ctest --output-on-failure -j "$(nproc)" --timeout 300 -R "^($suites)\\.")
# The races once more at the strictest isolation, where the database refuses colliding
# transactions (as a distributed store does) and the server must run them again.
echo "-- the races at serializable isolation"
SULVAN_TEST_POSTGRES_OPTIONEN="-c default_transaction_isolation=serializable" \
  "$BUILD_DIR/sulvan_tests" --gtest_brief=1 --gtest_filter='ServerWettlauf.*:ServerStand.Parallel*:ServerMarkt.Parallel*:ServerMarkt.Proceeds*'
pg_scratch_stop
echo "postgres: ok"
