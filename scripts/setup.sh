#!/usr/bin/env bash
# Installs what the app and its tests need, from Debian's and npm's registries only:
#   setup.sh debian    the system packages of the build and the tests
#   setup.sh desktop   the browser the launcher opens when the app is started here
#   setup.sh npm       the page's tools
# all three without an argument.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  cmake g++ make pkg-config
  libboost-dev googletest libgtest-dev
  g++-mingw-w64-x86-64-posix wine wine64
  chromium-headless-shell fonts-dejavu-core
  nginx-light curl xdg-utils iproute2 util-linux
  fluidsynth fluid-soundfont-gm
)

# The tests drive the headless shell alone: installing the full browser as well takes about 20 s.
DESKTOP=(chromium)

debian_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  if ((${#missing[@]})); then
    echo "setup: installing ${missing[*]}"
    local sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

npm_packages() {
  if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    echo "setup: installing npm packages"
    npm ci --no-audit --no-fund --loglevel=error
  fi
}

debian=()
npm=false
for part in ${1:-debian desktop npm}; do
  case "$part" in
    debian) debian+=("${PACKAGES[@]}") ;;
    desktop) debian+=("${DESKTOP[@]}") ;;
    npm) npm=true ;;
    *) echo "usage: $0 [debian|desktop|npm]" >&2; exit 2 ;;
  esac
done
# One apt-get run for all the system packages asked for.
if ((${#debian[@]})); then debian_packages "${debian[@]}"; fi
if $npm; then npm_packages; fi
