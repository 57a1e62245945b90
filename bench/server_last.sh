#!/usr/bin/env bash
# The game server's load table: uploads per second of a 100 KB save from 1, 4 and 16 clients,
# leaderboard reads with 10,000 saves from 16 clients, and 4 uploaders beside 16 readers; on
# SQLite with one process and on PostgreSQL (a server of its own in a scratch folder,
# scripts/pg_scratch.sh) with 1, 2 and 4 processes sharing one port. Everything runs on this
# machine's loopback network and is stopped at the end. Each row starts from a store of its own,
# filled the same way, so what the rows before it left behind (a journal to copy back, rows to
# clean up) does not weigh on it. Each figure is the median of three runs (the runs differ with
# what else the machine does); prints a Markdown table and the load of the machine before and
# after, since other work on it shows in the figures. PostgreSQL commits as it does by default,
# waiting for its journal to reach the disk (synchronous_commit=on).
#
# A second table holds each server process to one core of its own (taskset), and the database
# and the clients to the others, as if each process ran on a small machine of its own: on one
# machine all processes otherwise share the cores with the database, whose rate they then show.
#
#   bash bench/server_last.sh     # SEKUNDEN=5 per run, LAEUFE=3 runs per figure, BUILD_DIR=build
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-$PWD/build}"
SEKUNDEN="${SEKUNDEN:-5}"
LAEUFE="${LAEUFE:-3}"
server="$BUILD_DIR/server/sulvan-server"
last="$BUILD_DIR/sulvan-server-last"
for p in "$server" "$last"; do
  [ -x "$p" ] || { echo "server_last: $p is not built (bash scripts/build.sh)" >&2; exit 1; }
done
source scripts/pg_scratch.sh

scratch=$(mktemp -d)
pids=()
stoppe_server() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  pids=()
}
aufraeumen() {
  stoppe_server
  pg_scratch_stop
  rm -rf "$scratch"
}
trap aufraeumen EXIT
# neue_pg: a new scratch database, committing as PostgreSQL does by default (its start sets a
# trap of its own, which this puts back).
neue_pg() {
  PG_SCRATCH_SYNCHRON=on pg_scratch_start
  trap aufraeumen EXIT
}

# starte_server DB PROZESSE [EIGENE_KERNE]: the processes on one port, which lands in $port;
# with EIGENE_KERNE=ja process i runs on core i alone.
starte_server() {
  local db=$1 anzahl=$2 eigene=${3:-nein} i teilen=()
  [ "$anzahl" -gt 1 ] && teilen=(--reuse-port)
  port=0
  for ((i = 0; i < anzahl; i++)); do
    local aus="$scratch/server-$i.out" kern=()
    [ "$eigene" = ja ] && kern=(taskset -c "$i")
    "${kern[@]}" "$server" --port "$port" --db "$db" --new-code-limit 1000000 "${teilen[@]}" >"$aus" 2>"$scratch/server-$i.err" &
    pids+=($!)
    for _ in $(seq 300); do grep -q listening "$aus" && break; sleep 0.1; done
    grep -q listening "$aus" || { cat "$scratch/server-$i.err" >&2; exit 1; }
    port=$(sed -n 's/.*:\([0-9]*\)$/\1/p' "$aus")
  done
}

# feld LINE NAME: the value of NAME=... in one line of the load program.
feld() { sed -n "s/.*$2=\([0-9.]*\).*/\1/p" <<<"$1"; }

# median ARGS...: runs the load program LAEUFE times and prints the output of the run with the
# median rate of its first line.
median() {
  local i z laeufe=()
  for ((i = 0; i < LAEUFE; i++)); do
    z=$("${last_kerne[@]}" "$last" --port "$port" "$@")
    laeufe+=("$(feld "$(head -1 <<<"$z")" per_s) $(tr '\n' ';' <<<"$z")")
  done
  printf '%s\n' "${laeufe[@]}" | sort -n | sed -n "$(((LAEUFE + 1) / 2))p" | cut -d' ' -f2- | tr ';' '\n'
}

zeilen=()
# miss STORE PROCESSES: one line of the table against the running servers, on a new store.
miss() {
  local was=$1 prozesse=$2 c z
  local zellen="| $was | $prozesse |"
  "$last" --port "$port" --art fuellen --anzahl 10000 >/dev/null
  for c in 1 4 16; do
    z=$(median --art hochladen --clients "$c" --sekunden "$SEKUNDEN")
    zellen+=" $(feld "$z" per_s) ($(feld "$z" p99_ms)) |"
  done
  z=$(median --art rangliste --clients 16 --sekunden "$SEKUNDEN")
  zellen+=" $(feld "$z" per_s) ($(feld "$z" p99_ms)) |"
  local beide hoch lesen
  beide=$(median --art hochladen --clients 4 --leser 16 --sekunden "$SEKUNDEN")
  hoch=$(grep '^hochladen' <<<"$beide")
  lesen=$(grep '^rangliste' <<<"$beide")
  zellen+=" $(feld "$hoch" per_s) ($(feld "$hoch" p99_ms)) / $(feld "$lesen" per_s) |"
  zeilen+=("$zellen")
  echo "$zellen" >&2
}

# pg_kerne LIST: the scratch database (its first process, whose children inherit it, and those
# already running) on the cores in LIST.
pg_kerne() {
  local p
  for p in $(head -1 "$PG_SCRATCH/daten/postmaster.pid") $(pgrep -P "$(head -1 "$PG_SCRATCH/daten/postmaster.pid")"); do
    taskset -a -p -c "$1" "$p" >/dev/null
  done
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores" >&2
vorher=$(cut -d' ' -f1-3 /proc/loadavg)
last_kerne=()

starte_server "$scratch/spiel.db" 1
miss SQLite 1
stoppe_server

for n in 1 2 4; do
  neue_pg
  starte_server "$PG_URL" "$n"
  miss PostgreSQL "$n"
  stoppe_server
  pg_scratch_stop
done

# Each process on a core of its own (0 to 3), the database and the clients on the others.
eigene=()
if [ "$(nproc)" -ge 8 ]; then
  last_kerne=(taskset -c "4-$(($(nproc) - 1))")
  for n in 1 2 4; do
    neue_pg
    pg_kerne "4-$(($(nproc) - 1))"
    starte_server "$PG_URL" "$n" ja
    zellen="| PostgreSQL | $n |"
    for c in 16 64; do
      z=$(median --art hochladen --clients "$c" --sekunden "$SEKUNDEN")
      zellen+=" $(feld "$z" per_s) ($(feld "$z" p99_ms)) |"
    done
    eigene+=("$zellen")
    echo "$zellen" >&2
    stoppe_server
    pg_scratch_stop
  done
fi

echo
echo "Uploads and reads per second (99th percentile in ms), median of ${LAEUFE} runs of ${SEKUNDEN} s; machine load" \
  "$vorher before, $(cut -d' ' -f1-3 /proc/loadavg) after, $(nproc) cores."
echo
echo "| store | processes | uploads, 1 client | 4 clients | 16 clients | leaderboard reads, 16 clients, 10,000 saves | 4 uploaders / 16 readers |"
echo "|---|---|---|---|---|---|---|"
printf '%s\n' "${zeilen[@]}"
if [ "${#eigene[@]}" -gt 0 ]; then
  echo
  echo "Each server process on one core of its own, the database and the load program on the other $(($(nproc) - 4)):"
  echo
  echo "| store | processes | uploads, 16 clients | 64 clients |"
  echo "|---|---|---|---|"
  printf '%s\n' "${eigene[@]}"
fi
