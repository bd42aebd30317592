#!/usr/bin/env bash
# Smoke test of the Windows launcher under wine, in a fresh prefix: prints its
# line, serves / without caching, refuses HEAD, quits on POST /quitter with status 0.
# Usage: wine_smoke.sh Vonka.exe [folder of the carried files, to compare / with]
set -euo pipefail

exe=$(realpath "${1:?usage: wine_smoke.sh Vonka.exe [web dir]}")
web_dir=${2:-}
for tool in wine curl timeout; do
  command -v "$tool" >/dev/null || { echo "wine_smoke: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all VONKA_NO_BROWSER=1
# No Mono or Gecko installer prompts while the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  timeout 30 wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "wine_smoke: $*" >&2; [ -f "$work/err" ] && sed 's/^/  stderr: /' "$work/err" >&2; exit 1; }

# Every wait below is bounded; a first prefix creation can take a minute.
wait_for() {  # seconds, command...
  local limit=$1; shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.5
  done
}

port_free() { ! curl -s -o /dev/null --max-time 2 http://127.0.0.1:48219/; }
wait_for 30 port_free || fail "port 48219 is busy before the test"

timeout 300 wineboot -i >/dev/null 2>&1 || fail "wine prefix creation failed"

wine "$exe" >"$work/out" 2>"$work/err" &
pid=$!
has_line() { grep -q . "$work/out" 2>/dev/null || ! kill -0 "$pid" 2>/dev/null; }
wait_for 180 has_line || fail "no output line"
# The French line is compared as plain text: no-break spaces read as spaces, the curly apostrophe as straight.
plain() { sed -e 's/\xc2\xa0/ /g' -e 's/\xe2\x80\xaf/ /g' -e "s/\xe2\x80\x99/'/g" "$1"; }
[ "$(plain "$work/out")" = "Vonk'a 5.0.0 : http://127.0.0.1:48219/" ] || fail "unexpected output: $(cat "$work/out")"

curl -s --max-time 20 -D "$work/headers" -o "$work/body" http://127.0.0.1:48219/ || fail "GET / failed"
head -1 "$work/headers" | grep -q " 200" || fail "GET / status: $(head -1 "$work/headers")"
grep -qi '^Cache-Control: no-store' "$work/headers" || fail "GET / without Cache-Control: no-store"
if [ -n "$web_dir" ]; then
  cmp -s "$work/body" "$web_dir/index.html" || fail "GET / differs from index.html"
fi

status=$(curl -s --max-time 20 -o /dev/null -w '%{http_code}' -I http://127.0.0.1:48219/)
[ "$status" = 405 ] || fail "HEAD / gave $status"

[ "$(curl -s --max-time 20 -X POST http://127.0.0.1:48219/quitter)" = OK ] || fail "POST /quitter did not answer OK"
ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_for 60 ended || fail "launcher still running after the quit request"
code=0
wait "$pid" || code=$?
pid=""
[ "$code" = 0 ] || fail "exit status $code"
echo "wine_smoke: ok"
