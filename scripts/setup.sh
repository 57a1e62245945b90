#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test. Idempotent: when all
# is there it says nothing and installs nothing.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libcurl4-openssl-dev zlib1g-dev nlohmann-json3-dev libsqlite3-dev libcpp-httplib-dev libpq-dev
  # tests and benchmarks (PostgreSQL runs in a scratch folder: scripts/pg_scratch.sh)
  libgtest-dev libgmock-dev libbenchmark-dev curl postgresql-15
  # the code's format, checked in CI against .clang-format, and the picture generators' check
  clang-format python3
)
if [ "${1:-}" = "--web" ] || [ "${SULVAN_WEB:-}" = 1 ]; then
  packages+=(emscripten nodejs chromium)
  # Some nodejs packages bring their own npm and conflict with Debian's.
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq </dev/null
# The database server's package would create and start a cluster of its own; the tests start
# theirs in a scratch folder instead, so the package is told to create none.
if printf '%s\n' "${missing[@]}" | grep -qx postgresql-15; then
  $SUDO apt-get install -y -qq --no-install-recommends postgresql-common </dev/null >/dev/null
  $SUDO sed -i 's/^#\?\s*create_main_cluster\s*=.*/create_main_cluster = false/' /etc/postgresql-common/createcluster.conf
fi
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null >/dev/null
