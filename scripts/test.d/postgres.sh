#!/usr/bin/env bash
# The tests that talk to the game server, again on PostgreSQL: a database server of its own in a
# scratch folder (stopped and removed at the end), each test's server in a schema of its own and
# as two processes sharing one port, so the races run across processes.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR="${BUILD_DIR:-$PWD/build}"
source scripts/pg_scratch.sh

# The suites whose tests started a game server in the main run: test.sh has every TestServer
# start write its suite to server_suiten.txt in the build folder. Run on its own, without that
# list, the stage runs every test.
liste="$BUILD_DIR/server_suiten.txt"
filter=()
if [ -s "$liste" ]; then
  filter=(-R "^($(sort -u "$liste" | paste -sd '|'))\\.")
  echo "postgres: $(sort -u "$liste" | wc -l) suites that start a server"
else
  echo "postgres: no list of server suites from the main run, so every test runs"
fi

PG_SCRATCH_VERBINDUNGEN=400 pg_scratch_start
export SULVAN_TEST_POSTGRES="$PG_URL"
(cd "$BUILD_DIR" && ctest --output-on-failure -j "$(nproc)" --timeout 300 "${filter[@]}")
# The races once more at the strictest isolation, where the database refuses colliding
# transactions (as a distributed store does) and the server must run them again.
echo "-- the races at serializable isolation"
SULVAN_TEST_POSTGRES_OPTIONEN="-c default_transaction_isolation=serializable" \
  "$BUILD_DIR/sulvan_tests" --gtest_brief=1 --gtest_filter='ServerWettlauf.*:ServerStand.Parallel*:ServerMarkt.Parallel*:ServerMarkt.Proceeds*'
pg_scratch_stop
echo "postgres: ok"
