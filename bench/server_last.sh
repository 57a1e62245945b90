#!/usr/bin/env bash
# The game server's load table: uploads per second of a 100 KB save from 1, 4 and 16 clients,
# leaderboard reads with 10,000 saves from 16 clients, and 4 uploaders beside 16 readers; on
# SQLite with one process and on PostgreSQL (a server of its own in a scratch folder,
# scripts/pg_scratch.sh) with 1, 2 and 4 processes sharing one port. Everything runs on this
# machine's loopback network and is stopped at the end. Each figure is the median of three runs
# (the runs differ with what else the machine does); prints a Markdown table and the load of
# the machine before and after, since other work on it shows in the figures. PostgreSQL commits
# as it does by default, waiting for its journal to reach the disk (synchronous_commit=on).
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
trap 'stoppe_server; pg_scratch_stop; rm -rf "$scratch"' EXIT

# starte_server DB PROZESSE: the processes on one port, which lands in $port.
starte_server() {
  local db=$1 anzahl=$2 i teilen=()
  [ "$anzahl" -gt 1 ] && teilen=(--reuse-port)
  port=0
  for ((i = 0; i < anzahl; i++)); do
    local aus="$scratch/server-$i.out"
    "$server" --port "$port" --db "$db" --new-code-limit 1000000 "${teilen[@]}" >"$aus" 2>"$scratch/server-$i.err" &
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
    z=$("$last" --port "$port" "$@")
    laeufe+=("$(feld "$(head -1 <<<"$z")" per_s) $(tr '\n' ';' <<<"$z")")
  done
  printf '%s\n' "${laeufe[@]}" | sort -n | sed -n "$(((LAEUFE + 1) / 2))p" | cut -d' ' -f2- | tr ';' '\n'
}

zeilen=()
# miss STORE PROCESSES FILL: one line of the table against the running servers.
miss() {
  local was=$1 prozesse=$2 fuellen=$3 c z
  local zellen="| $was | $prozesse |"
  for c in 1 4 16; do
    z=$(median --art hochladen --clients "$c" --sekunden "$SEKUNDEN")
    zellen+=" $(feld "$z" per_s) ($(feld "$z" p99_ms)) |"
  done
  [ "$fuellen" = ja ] && "$last" --port "$port" --art fuellen --anzahl 10000 >/dev/null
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

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores" >&2
vorher=$(cut -d' ' -f1-3 /proc/loadavg)

starte_server "$scratch/spiel.db" 1
miss SQLite 1 ja
stoppe_server

PG_SCRATCH_SYNCHRON=on pg_scratch_start
for n in 1 2 4; do
  starte_server "$PG_URL" "$n"
  miss PostgreSQL "$n" "$([ "$n" = 1 ] && echo ja || echo nein)"
  stoppe_server
done

echo
echo "Uploads and reads per second (99th percentile in ms), median of ${LAEUFE} runs of ${SEKUNDEN} s; machine load" \
  "$vorher before, $(cut -d' ' -f1-3 /proc/loadavg) after, $(nproc) cores."
echo
echo "| store | processes | uploads, 1 client | 4 clients | 16 clients | leaderboard reads, 16 clients, 10,000 saves | 4 uploaders / 16 readers |"
echo "|---|---|---|---|---|---|---|"
printf '%s\n' "${zeilen[@]}"
