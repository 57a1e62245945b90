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

# The browser build as a new player meets it, through two server processes on the database: it
# starts and draws, plays a code of its own, keeps its save and frees the session on leaving.
web_out="$PWD/build-web/out"
if [ -f "$web_out/index.html" ] && [ -d web/test/node_modules/playwright-core ] && [ -x /usr/bin/chromium ]; then
  echo "-- the browser build through two server processes"
  web_scratch=$(mktemp -d)
  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()')
  web_pids=()
  stoppe_web() {
    for p in "${web_pids[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${web_pids[@]}"; do wait "$p" 2>/dev/null || true; done
    rm -rf "$web_scratch"
  }
  trap 'stoppe_web; pg_scratch_stop' EXIT
  for i in 0 1; do
    "$BUILD_DIR/server/sulvan-server" --port "$port" --reuse-port --db "$PG_URL" --web "$web_out" \
      >"$web_scratch/server-$i.log" 2>&1 &
    web_pids+=($!)
    for _ in $(seq 300); do grep -q listening "$web_scratch/server-$i.log" && break; sleep 0.1; done
    grep -q listening "$web_scratch/server-$i.log" || { cat "$web_scratch/server-$i.log"; echo "postgres: FAIL a server did not start"; exit 1; }
  done
  timeout 300 node web/test/smoke.mjs --url "http://127.0.0.1:$port/" --out "$web_scratch" --chromium /usr/bin/chromium \
    --only-page || { cat "$web_scratch"/server-*.log; echo "postgres: FAIL the browser build through two processes"; exit 1; }
  stoppe_web
  trap pg_scratch_stop EXIT
else
  echo "postgres: no browser build (the browser stage makes it), so the page is not tried here"
fi
pg_scratch_stop
echo "postgres: ok"
