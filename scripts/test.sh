#!/usr/bin/env bash
# Set-up, build, then every test: type check, web unit tests, launcher unit and integration tests,
# the Windows executable under wine, and the browser tests against the real launcher.
# The browser tests are the long stage and leave much of the machine idle while pages load and audio
# plays in real time, so they start as soon as the page and the Linux launcher are built, and the other
# stages run beside them at a lower priority: a compiler never starves a renderer that is judging timing.
set -euo pipefail
cd "$(dirname "$0")/.."
# The page needs nothing from Debian, and the launcher's libraries nothing from npm: the page's tools
# install and the page builds while apt installs on a new machine, and the libraries compile on the CPU
# that npm leaves. This shortens the wait before the browser tests. build.sh below finishes the libraries
# and reports any failure.
bash -euo pipefail -c 'bash scripts/setup.sh npm; npm run --silent build:web' &
page=$!
bash scripts/setup.sh debian
nice -n 10 bash launcher/scripts/build.sh linux vonka_core vonka_platform >/dev/null 2>&1 &
libraries=$!
wait "$page"
wait "$libraries" || true
bash launcher/scripts/build.sh linux vonka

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
# each process. So each launcher build runs from the start in a session of its own whose group has the
# lowest weight, where the kernel offers it, and takes the CPU the browser tests leave idle; the tests that
# follow it judge time-outs and keep the usual priority. The Linux and Windows chains run side by side,
# so the integration tests' waits overlap the other build.
platforms=(linux windows)
launchers=()
for platform in "${platforms[@]}"; do
  nice -n 10 bash -euo pipefail -c '
    echo "== launcher: $0 build and tests"
    setsid --wait bash -c "echo 19 2>/dev/null >/proc/self/autogroup; exec bash launcher/scripts/build.sh $0"
    bash scripts/isolated.sh bash launcher/scripts/test.sh "$0"
    echo "== launcher: $0 done after ${SECONDS} s"
  ' "$platform" >"$logs/launcher-$platform" 2>&1 &
  launchers+=($!)
done

status=0
wait "$web" || status=1
cat "$logs/web"
for i in "${!platforms[@]}"; do
  wait "${launchers[$i]}" || status=1
  cat "$logs/launcher-${platforms[$i]}"
done
echo "== browser tests"
wait "$browser" || status=1
cat "$logs/browser"
exit "$status"
