#!/usr/bin/env bash
# Launcher tests: unit and integration (CTest), then the Windows executable under wine.
# Expects `build.sh linux` and `build.sh windows` to have run.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
for built in build/launcher/vonka build/windows/Vonka.exe; do
  [ -x "$root/$built" ] || { echo "launcher/scripts/test.sh: $built is missing; build it first" >&2; exit 1; }
done
(cd "$root/build/launcher" && ctest --output-on-failure -j 2 --timeout 120)
bash "$root/launcher/tests/wine_smoke.sh" "$root/build/windows/Vonka.exe" "$root/build/windows/carried"
