#!/usr/bin/env bash
# Builds the launcher carrying build/web:
#   build.sh linux    → build/launcher/vonka (Release) and its tests
#   build.sh windows  → build/windows/Vonka.exe (static, GUI subsystem), cross-built with mingw-w64
# Names after the platform build only those targets (`build.sh linux vonka`: the launcher without its tests).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
case "${1:-}" in
  linux) out="$root/build/launcher"; extra=() ;;
  # The Windows build runs beside the browser tests: as one translation unit, Beast's headers and templates
  # are compiled once, for about half the CPU. The Linux launcher is built before them, on idle cores,
  # where two translation units side by side end sooner.
  windows) out="$root/build/windows"; extra=(-DCMAKE_TOOLCHAIN_FILE="$root/launcher/cmake/mingw-w64.cmake" -DCMAKE_UNITY_BUILD=ON) ;;
  *) echo "usage: $0 linux|windows [target…]" >&2; exit 2 ;;
esac
shift
targets=()
for target in "$@"; do targets+=(--target "$target"); done
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
[ -f "$out/CMakeCache.txt" ] && generator=()
cmake -S "$root/launcher" -B "$out" "${generator[@]}" "${extra[@]}" \
  -DCMAKE_BUILD_TYPE=Release -DVONKA_WEB_DIR="$root/build/web" >/dev/null
cmake --build "$out" -j 2 "${targets[@]}"
