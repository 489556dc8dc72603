#!/usr/bin/env bash
# Runs inside the testbed's client namespace (testbed/net/testbed-run): checks the network around
# the client (the provider behind the internet namespace, geo IP of the home address, the servers'
# ping delays), connects through the launchers of the application folder with OpenVPN over UDP,
# over TCP and over stunnel, pings the server through each tunnel and asks geo IP through it, and
# checks that a wrong password is refused.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
: "${VELMORA_APP_DIR:?}" "${VELMORA_TESTBED_SERVER_IP:?}" "${VELMORA_TESTBED_TUNNEL_PEER:?}"
: "${VELMORA_TESTBED_TCP_TUNNEL_PEER:?}" "${VELMORA_TESTBED_USER:?}" "${VELMORA_TESTBED_PASSWORD:?}"
: "${VELMORA_TESTBED_SERVER2_IP:?}" "${VELMORA_TESTBED_SERVER_DELAYS:?}" "${VELMORA_TESTBED_SERVER_COUNTRIES:?}"
: "${VELMORA_TESTBED_PROVIDER_IP:?}" "${VELMORA_TESTBED_CLIENT_IP:?}" "${VELMORA_TESTBED_HOME_COUNTRY:?}"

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

# entry <list> <server address>: the server's value in a "<address>=<value>,..." list.
entry() {
  tr ',' '\n' <<<"$1" | sed -n "s/^$2=//p"
}

geoip() {
  "$here/geoip" || fail "no geo IP answer"
}

# ---- the network around the client, without a tunnel
# The provider lies behind the internet namespace: not on this machine, not on the client's link.
route=$(ip route get "$VELMORA_TESTBED_PROVIDER_IP")
[[ $route == *" via "* && $route != local* ]] || fail "the provider is not reached through a gateway: $route"
answer=$(geoip)
[ "$answer" = "$VELMORA_TESTBED_CLIENT_IP $VELMORA_TESTBED_HOME_COUNTRY" ] ||
  fail "geo IP without a tunnel gives '$answer', not the home address and country"
# The servers' tunnel networks are theirs alone: the internet does not carry them.
if ping -c 1 -W 2 "$VELMORA_TESTBED_TUNNEL_PEER" >/dev/null 2>&1; then
  fail "$VELMORA_TESTBED_TUNNEL_PEER answers without a tunnel"
fi
echo "ok: the provider answers by name over the routed path, geo IP gives $answer"

# Every server answers pings no sooner than its delay, so the slower ones always come later. With a
# deadline (-w) ping waits for five answers however busy the machine is, sending more if they are late.
declare -A fastest
for item in ${VELMORA_TESTBED_SERVER_DELAYS//,/ }; do
  ping -n -c 5 -i 0.05 -w 15 "${item%%=*}" >"$work/ping-${item%%=*}" 2>&1 &
  pids+=("$!")
done
wait
for item in ${VELMORA_TESTBED_SERVER_DELAYS//,/ }; do
  address=${item%%=*} delay=${item#*=}
  # "rtt min/avg/max/mdev = 20.4/21.0/22.3/0.6 ms"
  fastest[$address]=$(sed -n 's|^rtt [^=]*= \([0-9.]*\)/.*|\1|p' "$work/ping-$address")
  if [ "$(grep -c "bytes from $address: .*time=" "$work/ping-$address")" -lt 5 ] || grep -q "DUP!" "$work/ping-$address"; then
    fail "$address did not answer every ping once: $(cat "$work/ping-$address")"
  fi
  python3 -c 'import sys; sys.exit(float(sys.argv[1]) < float(sys.argv[2]))' "${fastest[$address]}" "$delay" ||
    fail "$address answered in ${fastest[$address]} ms, before its delay of $delay ms"
done
by_delay=$(tr ',' '\n' <<<"$VELMORA_TESTBED_SERVER_DELAYS" | sort -t= -k2,2n | cut -d= -f1 | xargs)
by_ping=$(for address in "${!fastest[@]}"; do echo "${fastest[$address]} $address"; done | sort -n | cut -d' ' -f2 | xargs)
[ "$by_ping" = "$by_delay" ] || fail "the servers answer in the order $by_ping, not $by_delay"
echo "ok: ping delays $VELMORA_TESTBED_SERVER_DELAYS hold, fastest answers $(for a in $by_ping; do printf '%s ' "${fastest[$a]}"; done)ms"

# tunnel <name> <tunnel peer> <pushed IPv6 DNS option> <server address>: connects, pings the peer,
# asks geo IP through the tunnel, disconnects.
tunnel() {
  local started=$SECONDS country answer
  start_openvpn "$1"
  await_text "$work/$1.log" "Initialization Sequence Completed" 30 "$pid"
  grep -qF "$3" "$work/$1.log" || fail "$1: the server did not push '$3'"
  # The answer must come from the peer itself, not from some other address of the server.
  answer=$(ping -n -c 1 -w 10 "$2" || true)
  [[ $answer == *"bytes from $2:"* ]] || fail "$1: no answer from $2 through the tunnel"
  country=$(entry "$VELMORA_TESTBED_SERVER_COUNTRIES" "$4")
  answer=$(geoip)
  [ "$answer" = "$4 $country" ] || fail "$1: geo IP through the tunnel gives '$answer', not '$4 $country'"
  stop "$pid"
  echo "ok: $1 (connected, pinged $2, geo IP $answer, in $((SECONDS - started)) s)"
}

client_config udp "$work/credentials" "remote $VELMORA_TESTBED_SERVER_IP 1194 udp"
tunnel udp "$VELMORA_TESTBED_TUNNEL_PEER" "dhcp-option DNS6 fd00:dead:beef:cafe::1" "$VELMORA_TESTBED_SERVER_IP"

client_config tcp "$work/credentials" "remote $VELMORA_TESTBED_SERVER2_IP 1194 tcp"
tunnel tcp "$VELMORA_TESTBED_TCP_TUNNEL_PEER" "dhcp-option DNS fd00:dead:beef:cafe::1" "$VELMORA_TESTBED_SERVER2_IP"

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
tunnel stealth "$VELMORA_TESTBED_TCP_TUNNEL_PEER" "dhcp-option DNS fd00:dead:beef:cafe::1" "$VELMORA_TESTBED_SERVER_IP"
stop "$stunnel_pid"

client_config refused "$work/wrong-credentials" "remote $VELMORA_TESTBED_SERVER_IP 1194 udp"
start_openvpn refused
await_text "$work/refused.log" "AUTH_FAILED" 30 "$pid"
stop "$pid"
grep -qF "Initialization Sequence Completed" "$work/refused.log" && fail "a wrong password connected"
echo "ok: a wrong password gives AUTH_FAILED"
