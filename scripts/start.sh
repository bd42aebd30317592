#!/usr/bin/env bash
# Set-up, build, then start Vonk'a: the launcher serves http://127.0.0.1:48219/ and opens the browser.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec build/launcher/vonka
