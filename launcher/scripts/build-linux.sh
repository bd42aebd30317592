#!/usr/bin/env bash
# Builds build/launcher/vonka (Release) and its tests, carrying build/web.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
[ -f "$root/build/launcher/CMakeCache.txt" ] && generator=()
cmake -S "$root/launcher" -B "$root/build/launcher" "${generator[@]}" \
  -DCMAKE_BUILD_TYPE=Release -DVONKA_WEB_DIR="$root/build/web" >/dev/null
cmake --build "$root/build/launcher" -j 2
