#!/usr/bin/env bash
# Set-up, build, then every test: type check, web unit tests, launcher unit and integration tests,
# the Windows executable under wine, and the browser tests against the real launcher.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh

echo "== type check"
npm run --silent typecheck
echo "== web unit tests"
npx vitest run
echo "== launcher tests and Windows executable"
bash launcher/scripts/build.sh windows
bash scripts/isolated.sh bash launcher/scripts/test.sh
echo "== browser tests"
node e2e/run.mjs
