#!/usr/bin/env bash
# Cross-builds build/windows/Vonka.exe (static, GUI subsystem) with mingw-w64, carrying build/web.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
[ -f "$root/build/windows/CMakeCache.txt" ] && generator=()
cmake -S "$root/launcher" -B "$root/build/windows" "${generator[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$root/launcher/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DVONKA_WEB_DIR="$root/build/web" >/dev/null
cmake --build "$root/build/windows" -j 2
