#!/usr/bin/env bash
# Launcher benchmark, side by side with a reference nginx (Debian nginx-light)
# serving the same index.html on another loopback port:
#   1. time from exec to the first 200 on GET / (median of repeated runs);
#   2. requests per second on GET / over keep-alive connections.
# Both are reported as launcher/nginx ratios. Needs build/launcher/vonka.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
launcher="$root/build/launcher/vonka"
page="$root/build/launcher/carried/index.html"
runs=${RUNS:-11}
seconds=${SECONDS_PER_ROUND:-3}
connections=${CONNECTIONS:-4}
nginx_port=48380

[ -x "$launcher" ] && [ -f "$page" ] || { echo "build the launcher first (launcher/scripts/build.sh linux)" >&2; exit 1; }
command -v nginx >/dev/null || { echo "nginx (Debian nginx-light) is missing" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

g++ -std=c++20 -O2 -pthread -o "$work/load" "$root/bench/launcher/load.cpp"

mkdir -p "$work/www"
cp "$page" "$work/www/index.html"
cat >"$work/nginx.conf" <<CONF
daemon off;
master_process off;
worker_processes 1;
pid $work/nginx.pid;
error_log $work/error.log;
events { worker_connections 256; }
http {
  access_log off;
  keepalive_requests 1000000;
  client_body_temp_path $work/tmp;
  proxy_temp_path $work/tmp;
  fastcgi_temp_path $work/tmp;
  uwsgi_temp_path $work/tmp;
  scgi_temp_path $work/tmp;
  types { text/html html; }
  server {
    listen 127.0.0.1:$nginx_port;
    root $work/www;
    location / { add_header Cache-Control no-store; }
  }
}
CONF
mkdir -p "$work/tmp"
launcher_cmd=(env -u DISPLAY -u WAYLAND_DISPLAY VONKA_NO_BROWSER=1 "$launcher")
nginx_cmd=(nginx -p "$work" -c "$work/nginx.conf" -e "$work/error.log")

port_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
for port in 48219 $nginx_port; do
  for _ in $(seq 100); do port_free "$port" && break; sleep 0.1; done
  port_free "$port" || { echo "port $port is busy" >&2; exit 1; }
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# 1. Start-up, alternating the two servers run by run.
: >"$work/start.launcher"; : >"$work/start.nginx"
for _ in $(seq "$runs"); do
  timeout 30 "$work/load" startup 48219 "${launcher_cmd[@]}" >>"$work/start.launcher"
  timeout 30 "$work/load" startup $nginx_port "${nginx_cmd[@]}" >>"$work/start.nginx"
done
start_launcher=$(median <"$work/start.launcher")
start_nginx=$(median <"$work/start.nginx")

# 2. Throughput, both servers up, alternating rounds.
"${launcher_cmd[@]}" >/dev/null 2>&1 </dev/null & pids+=($!)
"${nginx_cmd[@]}" >/dev/null 2>&1 & pids+=($!)
for port in 48219 $nginx_port; do
  for _ in $(seq 100); do port_free "$port" || break; sleep 0.1; done
done
: >"$work/rps.launcher"; : >"$work/rps.nginx"
for _ in 1 2; do
  timeout 60 "$work/load" rps 48219 "$seconds" "$connections" >>"$work/rps.launcher"
  timeout 60 "$work/load" rps $nginx_port "$seconds" "$connections" >>"$work/rps.nginx"
done
rps_launcher=$(median <"$work/rps.launcher")
rps_nginx=$(median <"$work/rps.nginx")

size=$(stat -c %s "$page")
echo "Launcher benchmark (index.html: $size bytes; $runs start-ups, 2 x ${seconds}s rounds, $connections connections)"
printf '  exec to first 200 : launcher %6.1f ms  nginx %6.1f ms  ratio launcher/nginx %s\n' \
  "$(awk -v v="$start_launcher" 'BEGIN { print v / 1000 }')" "$(awk -v v="$start_nginx" 'BEGIN { print v / 1000 }')" \
  "$(ratio "$start_launcher" "$start_nginx")"
printf '  GET / requests/s  : launcher %8d  nginx %8d  ratio launcher/nginx %s\n' \
  "$rps_launcher" "$rps_nginx" "$(ratio "$rps_launcher" "$rps_nginx")"
