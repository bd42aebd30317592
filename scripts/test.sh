#!/usr/bin/env bash
# Set-up, build, then every test: type check, web unit tests, launcher unit and integration tests,
# the Windows executable under wine, and the browser tests against the real launcher.
# The browser tests are the long stage and leave much of the machine idle while pages load and audio
# plays in real time, so they start as soon as the page and the Linux launcher are built, and the other
# stages run beside them at a lower priority: a compiler never starves a renderer that is judging timing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
node e2e/run.mjs >"$logs/browser" 2>&1 &
browser=$!

nice -n 10 bash -euo pipefail -c '
  echo "== type check"
  npm run --silent typecheck
  echo "== web unit tests"
  npx vitest run
  echo "== type check and web unit tests done after ${SECONDS} s"
' >"$logs/web" 2>&1 &
web=$!

# A nice value alone does not hold the compilers back: with the kernel's automatic session groups, Chromium
# (started by Playwright in sessions of its own) shares the CPU group by group, whatever the nice value of
# each process. So the launcher builds from the start in a session of its own whose group has the lowest
# weight, where the kernel offers it, and takes the CPU the browser tests leave idle; its tests, which
# judge time-outs, keep the usual priority.
nice -n 10 bash -euo pipefail -c '
  echo "== launcher tests and Windows executable"
  setsid --wait bash -euo pipefail -c "
    echo 19 2>/dev/null >/proc/self/autogroup || true
    bash launcher/scripts/build.sh linux
    bash launcher/scripts/build.sh windows
  "
  bash scripts/isolated.sh bash launcher/scripts/test.sh
  echo "== launcher stages done after ${SECONDS} s"
' >"$logs/launcher" 2>&1 &
launcher=$!

status=0
wait "$web" || status=1
cat "$logs/web"
wait "$launcher" || status=1
cat "$logs/launcher"
echo "== browser tests"
wait "$browser" || status=1
cat "$logs/browser"
exit "$status"
