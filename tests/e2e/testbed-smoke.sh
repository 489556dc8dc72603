#!/usr/bin/env bash
# Runs inside the testbed's client namespace (testbed/net/testbed-run): connects through the
# launchers of the application folder with OpenVPN over UDP, over TCP and over stunnel, pings the
# server through each tunnel, and checks that a wrong password is refused.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
: "${VELMORA_APP_DIR:?}" "${VELMORA_TESTBED_SERVER_IP:?}" "${VELMORA_TESTBED_TUNNEL_PEER:?}"
: "${VELMORA_TESTBED_TCP_TUNNEL_PEER:?}" "${VELMORA_TESTBED_USER:?}" "${VELMORA_TESTBED_PASSWORD:?}"

openvpn=$VELMORA_APP_DIR/openvpn/$(uname -m)/bin/openvpn
stunnel=$VELMORA_APP_DIR/stunnel/bin/stunnel
deployment=$top/deployment/local/openvpn

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

printf '%s\n%s\n' "$VELMORA_TESTBED_USER" "$VELMORA_TESTBED_PASSWORD" >"$work/credentials"
printf '%s\n%s\n' "$VELMORA_TESTBED_USER" "not-the-password" >"$work/wrong-credentials"
chmod 600 "$work/credentials" "$work/wrong-credentials"

# client_config <name> <credentials file> <remote line> [extra lines...]
client_config() {
  local name=$1 credentials=$2 remote=$3
  shift 3
  {
    printf '%s\n' client "dev tun" "$remote" "auth-user-pass $credentials" auth-nocache nobind \
      "auth SHA256" "cipher AES-256-GCM" tls-client "tls-cipher TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384" \
      'remote-cert-eku "TLS Web Server Authentication"' "data-ciphers AES-256-GCM" "verb 3" \
      "connect-retry 1" "connect-retry-max 5"
    # Windows-only directives the launcher must make OpenVPN skip.
    printf '%s\n' register-dns block-outside-dns
    [ $# -eq 0 ] || printf '%s\n' "$@"
    printf '<ca>\n%s\n</ca>\n' "$(cat "$deployment/ca.pem")"
    printf '<tls-crypt>\n%s\n</tls-crypt>\n' "$(cat "$deployment/tls-crypt.key")"
  } >"$work/$name.ovpn"
}

# start_openvpn <name>: starts the launcher on <name>.ovpn, logging to <name>.log; sets $pid.
start_openvpn() {
  "$openvpn" --config "$work/$1.ovpn" --log-append "$work/$1.log" >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
}

# await_text <file> <text> <seconds> <pid>: the text shows in the file, or fail.
await_text() {
  local deadline=$((SECONDS + $3)) alive
  while true; do
    # Sampled before the search, so that a program that has ended has written everything.
    alive=0
    kill -0 "$4" 2>/dev/null && alive=1
    grep -qF -- "$2" "$1" 2>/dev/null && return 0
    if [ "$alive" -eq 0 ] || [ "$SECONDS" -ge "$deadline" ]; then
      echo "---- $1" >&2
      tail -n 30 "$1" >&2 || true
      fail "no \"$2\" in ${1##*/} within $3 s"
    fi
    sleep 0.2
  done
}

stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# tunnel <name> <tunnel peer> <pushed IPv6 DNS option>: connects, pings the peer, disconnects.
tunnel() {
  local started=$SECONDS
  start_openvpn "$1"
  await_text "$work/$1.log" "Initialization Sequence Completed" 30 "$pid"
  grep -qF "$3" "$work/$1.log" || fail "$1: the server did not push '$3'"
  ping -c 1 -w 10 "$2" >/dev/null || fail "$1: no answer from $2 through the tunnel"
  stop "$pid"
  echo "ok: $1 (connected and pinged $2 in $((SECONDS - started)) s)"
}

client_config udp "$work/credentials" "remote $VELMORA_TESTBED_SERVER_IP 1194 udp"
tunnel udp "$VELMORA_TESTBED_TUNNEL_PEER" "dhcp-option DNS6 fd00:dead:beef:cafe::1"

client_config tcp "$work/credentials" "remote $VELMORA_TESTBED_SERVER_IP 1194 tcp"
tunnel tcp "$VELMORA_TESTBED_TCP_TUNNEL_PEER" "dhcp-option DNS fd00:dead:beef:cafe::1"

cat >"$work/stunnel.conf" <<EOF
sslVersion = TLSv1.2
client = yes
[openvpn]
accept = 127.0.0.1:1194
connect = $VELMORA_TESTBED_SERVER_IP:443
EOF
"$stunnel" "$work/stunnel.conf" >"$work/stunnel.log" 2>&1 &
stunnel_pid=$!
pids+=("$stunnel_pid")
await_text "$work/stunnel.log" "Configuration successful" 15 "$stunnel_pid"
client_config stealth "$work/credentials" "remote 127.0.0.1 1194 tcp" "compress lz4-v2"
tunnel stealth "$VELMORA_TESTBED_TCP_TUNNEL_PEER" "dhcp-option DNS fd00:dead:beef:cafe::1"
stop "$stunnel_pid"

client_config refused "$work/wrong-credentials" "remote $VELMORA_TESTBED_SERVER_IP 1194 udp"
start_openvpn refused
await_text "$work/refused.log" "AUTH_FAILED" 30 "$pid"
stop "$pid"
grep -qF "Initialization Sequence Completed" "$work/refused.log" && fail "a wrong password connected"
echo "ok: a wrong password gives AUTH_FAILED"
