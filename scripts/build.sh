#!/usr/bin/env bash
# Builds the page and the Linux launcher that embeds it (without the launcher's tests).
set -euo pipefail
cd "$(dirname "$0")/.."
npm run --silent build:web
bash launcher/scripts/build.sh linux vonka
