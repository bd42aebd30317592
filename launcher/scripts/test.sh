#!/usr/bin/env bash
# Launcher tests: unit and integration (CTest) for `linux`, the executable under wine for `windows`;
# both, in that order, without an argument. Expects the matching `build.sh` to have run.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
parts=("$@")
[ $# -gt 0 ] || parts=(linux windows)
for part in "${parts[@]}"; do
  case "$part" in
    linux) built=build/launcher/vonka ;;
    windows) built=build/windows/Vonka.exe ;;
    *) echo "usage: $0 [linux|windows]…" >&2; exit 2 ;;
  esac
  [ -x "$root/$built" ] || { echo "launcher/scripts/test.sh: $built is missing; build it first" >&2; exit 1; }
  if [ "$part" = linux ]; then
    (cd "$root/build/launcher" && ctest --output-on-failure -j 2 --timeout 120)
  else
    bash "$root/launcher/tests/wine_smoke.sh" "$root/build/windows/Vonka.exe" "$root/build/windows/carried"
  fi
done
