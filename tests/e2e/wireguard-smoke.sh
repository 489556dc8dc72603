#!/usr/bin/env bash
# Runs inside the testbed's client namespace (testbed/net/testbed-run): brings a WireGuard tunnel up
# with the application folder's wireguard-service for alice, pings the server through it, checks
# that everything but the tunnel's own packets takes it (geo IP gives the server), reads the
# management lines, removes the tunnel again (also after a kill), and checks that a bad private key
# is reported.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
: "${VELMORA_APP_DIR:?}" "${VELMORA_TESTBED_SERVER_IP:?}" "${VELMORA_TESTBED_WG_PEER:?}"
: "${VELMORA_TESTBED_PROVIDER_IP:?}" "${VELMORA_TESTBED_SERVER_COUNTRIES:?}" "${VELMORA_TESTBED_CLIENT_IP:?}"
: "${VELMORA_TESTBED_HOME_COUNTRY:?}"

service=$VELMORA_APP_DIR/wireguard/bin/wireguard-service
[ -x "$service" ] || { echo "FAIL: no $service" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  local file
  for file in "$work"/*.received; do
    [ -f "$file" ] || continue
    echo "---- ${file##*/}" >&2
    cat "$file" >&2
  done
  exit 1
}

# account <field>: alice's field from the provider's accounts.
account() {
  python3 -c '
import json, sys
print(next(a for a in json.load(open(sys.argv[1])) if a["username"] == "alice")[sys.argv[2]])
' "$top/testbed/provider/accounts.json" "$1"
}

server_key=$(sed -n 's/^set(VELMORA_WIREGUARD_SERVER_PUBLIC_KEY "\(.*\)")$/\1/p' \
  "$top/deployment/local/profile.cmake")
[ -n "$server_key" ] || fail "no server public key in the profile"

# write_config <folder> <private key>
write_config() {
  mkdir -p "$1"
  cat >"$1/tunnel.conf" <<CONF
[Interface]
PrivateKey = $2
Address = $(account wg_ip)
DNS = 

[Peer]
PublicKey = $server_key
AllowedIPs = 0.0.0.0/0
Endpoint = $VELMORA_TESTBED_SERVER_IP:55888
CONF
  chmod 600 "$1/tunnel.conf"
}

# start_listener <name>: a management server that stores what it receives in <name>.received;
# sets $port.
start_listener() {
  python3 -c '
import os, socket, sys
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(1)
with open(sys.argv[1] + ".tmp", "w") as f:
    f.write(str(server.getsockname()[1]))
os.rename(sys.argv[1] + ".tmp", sys.argv[1])
connection, _ = server.accept()
with open(sys.argv[2], "ab", buffering=0) as out:
    while True:
        data = connection.recv(4096)
        if not data:
            break
        out.write(data)
' "$work/$1.port" "$work/$1.received" &
  pids+=("$!")
  local tries=50
  until [ -s "$work/$1.port" ]; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "the listener $1 did not start"
    sleep 0.1
  done
  port=$(cat "$work/$1.port")
  : >"$work/$1.received"
}

# await_text <file> <text> <seconds> [count]: the text shows (count times) in the file, or fail.
await_text() {
  local deadline=$((SECONDS + $3)) want=${4:-1}
  until [ "$(grep -cF -- "$2" "$1" 2>/dev/null || true)" -ge "$want" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no \"$2\" in ${1##*/} within $3 s"
    sleep 0.2
  done
}

# ---- a working tunnel
write_config "$work/good" "$(account wg_private_key)"
start_listener good
"$service" --add "$work/good/tunnel.conf" --port "$port" &
tunnel_pid=$!
pids+=("$tunnel_pid")
interface=vlmwg$tunnel_pid
await_text "$work/good.received" ">STATE:CONNECTED" 20
[ -f "$work/good/tunnel.conf.pid" ] || fail "no pid file"
ip link show "$interface" >/dev/null || fail "no interface $interface"
if ip route show default | grep -qF "$interface"; then
  fail "the tunnel took the default route"
fi
ping -c 3 -W 2 "$VELMORA_TESTBED_WG_PEER" >/dev/null || fail "no ping through the tunnel"
# AllowedIPs 0.0.0.0/0: the provider is reached through the tunnel, the server itself around it.
[[ $(ip route get "$VELMORA_TESTBED_PROVIDER_IP") == *" dev $interface "* ]] || fail "the provider is not routed through the tunnel"
[[ $(ip route get "$VELMORA_TESTBED_SERVER_IP") != *" dev $interface "* ]] || fail "the server's own address is routed into the tunnel"
country=$(tr ',' '\n' <<<"$VELMORA_TESTBED_SERVER_COUNTRIES" | sed -n "s/^$VELMORA_TESTBED_SERVER_IP=//p")
answer=$("$here/geoip") || fail "no geo IP answer through the tunnel"
[ "$answer" = "$VELMORA_TESTBED_SERVER_IP $country" ] || fail "geo IP through the tunnel gives '$answer'"
await_text "$work/good.received" ">BYTECOUNT:" 5 2
grep -qE '^>BYTECOUNT:[0-9]+\.[0-9]{2} (B|KiB|MiB|GiB|TiB), [0-9]+\.[0-9]{2} (B|KiB|MiB|GiB|TiB)'$'\r''?$' \
  "$work/good.received" || fail "malformed BYTECOUNT line"

"$service" --remove "$work/good/tunnel.conf" || fail "--remove failed"
wait "$tunnel_pid" || fail "the tunnel ended with $?"
await_text "$work/good.received" ">STATE:DISCONNECTED" 5
if ip link show "$interface" >/dev/null 2>&1; then
  fail "the interface $interface is still there"
fi
[ ! -e "$work/good/tunnel.conf.pid" ] || fail "the pid file is still there"
[ -z "$(ip route show "$VELMORA_TESTBED_SERVER_IP")" ] || fail "the route to the server is still there"
answer=$("$here/geoip") || fail "no geo IP answer after the tunnel"
[ "$answer" = "$VELMORA_TESTBED_CLIENT_IP $VELMORA_TESTBED_HOME_COUNTRY" ] || fail "geo IP after the tunnel gives '$answer'"
magic=$(od -An -tx1 -N4 "$work/good/log.bin" | tr -d ' ')
[ "$magic" = "bebaad0b" ] || fail "log.bin starts with $magic"
# Removing again, with nothing running, succeeds.
"$service" --remove "$work/good/tunnel.conf" || fail "a second --remove failed"

# ---- a killed tunnel: wireguard-go ends with it, --remove clears the rest (the service kills a
# running instance before it starts --remove)
start_listener killed
"$service" --add "$work/good/tunnel.conf" --port "$port" &
tunnel_pid=$!
pids+=("$tunnel_pid")
await_text "$work/killed.received" ">STATE:CONNECTED" 20
wireguard_go=$(pgrep -P "$tunnel_pid" wireguard-go || true)
[ -n "$wireguard_go" ] || fail "no wireguard-go under the tunnel"
kill -9 "$tunnel_pid"
wait "$tunnel_pid" 2>/dev/null || true
"$service" --remove "$work/good/tunnel.conf" || fail "--remove after a kill failed"
if ip link show "vlmwg$tunnel_pid" >/dev/null 2>&1; then
  fail "the interface of the killed tunnel is still there"
fi
[ ! -e "$work/good/tunnel.conf.pid" ] || fail "the killed tunnel's pid file is still there"
[ ! -e "/var/run/wireguard/vlmwg$tunnel_pid.sock" ] || fail "wireguard-go of the killed tunnel runs on"
# The orphaned wireguard-go is reaped by the machine's init, which may take a moment.
tries=100
while kill -0 "$wireguard_go" 2>/dev/null && [ "$tries" -gt 0 ]; do
  sleep 0.1
  tries=$((tries - 1))
done

# ---- a bad private key
write_config "$work/bad" "not-a-key"
start_listener bad
rc=0
timeout 30 "$service" --add "$work/bad/tunnel.conf" --port "$port" || rc=$?
[ "$rc" -eq 1 ] || fail "a bad key ended with $rc, not 1"
await_text "$work/bad.received" ">STATE:ERROR:" 5
[ -z "$(ip -o link show | grep -F vlmwg || true)" ] || fail "an interface is left over"
echo "wireguard smoke: all passed"
