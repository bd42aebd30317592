#!/usr/bin/env bash
# Installs everything the build and the tests need, from Debian's and npm's registries only:
# `setup.sh debian` the system packages, `setup.sh npm` the page's tools, both without an argument.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  cmake g++ make pkg-config
  libboost-dev googletest libgtest-dev
  g++-mingw-w64-x86-64-posix wine wine64
  chromium chromium-headless-shell fonts-dejavu-core
  nginx-light curl xdg-utils iproute2 util-linux
  fluidsynth fluid-soundfont-gm
)

debian_packages() {
  local missing=() pkg
  for pkg in "${PACKAGES[@]}"; do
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

for part in ${1:-debian npm}; do
  case "$part" in
    debian) debian_packages ;;
    npm) npm_packages ;;
    *) echo "usage: $0 [debian|npm]" >&2; exit 2 ;;
  esac
done
