# A PostgreSQL server of its own in a scratch folder, for the tests and the load benchmark:
# nothing outside the folder is touched, it listens only on a socket inside the folder, and it
# is stopped and removed at the end. Sourced by scripts that need one:
#
#   source scripts/pg_scratch.sh
#   pg_scratch_start          # sets PG_URL (postgresql://sulvan@/sulvan?host=<folder>) and PG_SCRATCH
#   pg_scratch_psql -c 'SELECT 1'
#   pg_scratch_stop           # also done on exit
#
# PostgreSQL refuses to run as root; started by root it runs as the "postgres" account that
# Debian's package creates (or "nobody" without one).
# Durability is that of the SQLite server (synchronous=NORMAL): a commit does not wait for the
# disk, a crash of the process loses nothing, a crash of the machine may lose the last moment.
# PG_SCRATCH_SYNCHRON=on makes commits wait for the disk, as PostgreSQL does by default.

pg_scratch_bin() {
  local d
  d=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
  [ -n "$d" ] || { echo "pg_scratch: PostgreSQL is not installed (bash scripts/setup.sh)" >&2; return 1; }
  echo "$d"
}

pg_scratch_als() {  # runs a command as the account the server runs under
  if [ "$(id -u)" -eq 0 ]; then
    local konto=postgres
    getent passwd postgres >/dev/null || konto=nobody
    runuser -u "$konto" -- "$@"
  else
    "$@"
  fi
}

pg_scratch_start() {
  local bin
  bin=$(pg_scratch_bin) || return 1
  PG_SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/sulvan-pg-XXXXXX")
  chmod 755 "$PG_SCRATCH"
  if [ "$(id -u)" -eq 0 ]; then
    local konto=postgres
    getent passwd postgres >/dev/null || konto=nobody
    chown "$konto" "$PG_SCRATCH"
  fi
  trap pg_scratch_stop EXIT
  pg_scratch_als "$bin/initdb" -D "$PG_SCRATCH/daten" -U sulvan -A trust -E UTF8 --locale=C.UTF-8 --no-sync \
    >"$PG_SCRATCH/initdb.log" 2>&1 || { cat "$PG_SCRATCH/initdb.log" >&2; return 1; }
  local einstellungen="-c listen_addresses='' -k $PG_SCRATCH -c max_connections=${PG_SCRATCH_VERBINDUNGEN:-200}"
  einstellungen+=" -c synchronous_commit=${PG_SCRATCH_SYNCHRON:-off} -c shared_buffers=${PG_SCRATCH_PUFFER:-128MB} -c max_wal_size=2GB"
  pg_scratch_als "$bin/pg_ctl" -D "$PG_SCRATCH/daten" -l "$PG_SCRATCH/server.log" -w -t 60 \
    -o "$einstellungen" start >/dev/null || { cat "$PG_SCRATCH/server.log" >&2; return 1; }
  pg_scratch_als "$bin/createdb" -h "$PG_SCRATCH" -U sulvan sulvan || return 1
  PG_URL="postgresql://sulvan@/sulvan?host=$PG_SCRATCH"
  export PG_URL PG_SCRATCH
}

pg_scratch_psql() {
  local bin
  bin=$(pg_scratch_bin) || return 1
  pg_scratch_als "$bin/psql" -X -q -v ON_ERROR_STOP=1 -h "$PG_SCRATCH" -U sulvan sulvan "$@"
}

pg_scratch_stop() {
  [ -n "${PG_SCRATCH:-}" ] && [ -d "$PG_SCRATCH" ] || return 0
  local bin
  bin=$(pg_scratch_bin) || return 0
  pg_scratch_als "$bin/pg_ctl" -D "$PG_SCRATCH/daten" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$PG_SCRATCH"
  PG_SCRATCH=""
}
