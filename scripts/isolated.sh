#!/usr/bin/env bash
# Runs a command in a private network namespace with only a loopback interface, so tests that need
# the launcher's fixed port never collide with a running Vonk'a or another test run on this machine.
# Falls back to the shared network when namespaces are not permitted.
set -euo pipefail
if [ "$(id -u)" -eq 0 ] && unshare --net true 2>/dev/null; then
  exec unshare --net bash -c 'ip link set lo up && exec "$@"' isolated "$@"
fi
echo "isolated: no private network namespace here; using the shared loopback" >&2
exec "$@"
