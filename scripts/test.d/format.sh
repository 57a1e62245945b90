#!/usr/bin/env bash
# Every C++ file in the repository is in the format .clang-format describes. Fix a failure with
#   git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "format: skipped, not a git checkout"
  exit 0
fi
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 -P "$(nproc)" -n 25 clang-format --dry-run --Werror 2>"$report"; then
  echo "format: FAIL, not formatted with clang-format:"
  grep -o '^[^:]*\.\(cpp\|h\):' "$report" | sort -u | sed 's/:$//; s/^/  /'
  exit 1
fi
echo "format: ok"
