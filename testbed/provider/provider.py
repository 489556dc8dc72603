#!/usr/bin/python3
"""The testbed's provider backend: one HTTPS server for the main API, data and white-label hosts.

Test equipment: serves users from accounts.json and servers from servers.json, takes feedback
uploads into <state-dir>/feedback/<n>/, and misbehaves on request. Standard library only.

<state-dir>/faults.json, re-read on every request, maps a request path (no query) to a rule:
  {"delay": seconds, "status": int, "body": "raw text", "body_file": "path", "drop": true,
   "gzip_zeros": bytes}
The request is handled as usual (uploads are still stored), then the delay is slept, then either
the connection is closed without an answer (drop) or the answer goes out with status/body replaced.
"gzip_zeros" answers with that many zero bytes gzip-compressed ("Content-Encoding: gzip", whatever
the request accepts): a small body that inflates to a huge one.
An unreadable file or rule is logged and ignored.

With --dns-port it also runs a small DNS responder (UDP, on --listen) for the protection check's
zone (VELMORA_PROTECTION_CHECK_ZONE of the profile): every name under the zone is answered (A: the
listen address, TTL 0) and the address that asked is recorded. GET /v3/dns-check?name=<name> then
tells who asked for the name: {"data": {"name": ..., "resolvers": [{"ip": ..., "server": ...}]}},
"server" being the exit of the servers.json entry whose "resolver" (or exit) asked, else "".
Without the responder the endpoint answers 404, as a provider without the check would.
"""

import argparse
import base64
import binascii
import email.parser
import email.policy
import hmac
import json
import os
import re
import signal
import socket
import ssl
import struct
import sys
import tempfile
import threading
import time
import traceback
import urllib.parse
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from xml.sax.saxutils import quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
MAX_BODY = 16 * 1024 * 1024

PRODUCTS = [
    {"id": 1, "name": "Monthly", "price": "$9.99"},
    {"id": 2, "name": "Yearly", "price": "$59.99"},
    # Invalid on purpose: the client must drop these.
    {"id": 0, "name": "Legacy", "price": "$1.00"},
    {"id": 3, "name": "Trial", "price": ""},
]


def log(text):
    sys.stderr.write("provider: %s\n" % text)
    sys.stderr.flush()


def read_profile(path):
    values = {}
    with open(path, encoding="utf-8") as f:
        for match in re.finditer(r'^\s*set\(\s*(\w+)\s+"([^"]*)"\s*\)', f.read(), re.MULTILINE):
            values[match.group(1)] = match.group(2)
    for name in ("VELMORA_MAIN_API_TOKEN", "VELMORA_WHITE_LABEL_TOKEN", "VELMORA_WIREGUARD_SERVER_PUBLIC_KEY"):
        if not values.get(name):
            raise SystemExit("provider: %s lacks %s" % (path, name))
    return values


def json_body(obj):
    return json.dumps(obj).encode("utf-8")


def gzip_zeros(size):
    """size zero bytes as a gzip stream, made piecewise so that they never sit in memory."""
    packer = zlib.compressobj(9, zlib.DEFLATED, 31)
    chunk = bytes(1 << 20)
    parts = []
    left = size
    while left > 0:
        parts.append(packer.compress(chunk[:min(left, len(chunk))]))
        left -= len(chunk)
    parts.append(packer.flush())
    return b"".join(parts)


def failure(status, message):
    return status, "application/json", json_body({"success": False, "message": message})


def parse_header(name, value):
    """One MIME header as a message, for its value and parameters (quoting and RFC 2231 handled)."""
    return email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
        name.encode("latin-1") + b": " + value.encode("latin-1") + b"\r\n\r\n")


def safe_filename(name):
    base = re.split(r"[/\\]", name)[-1].strip().replace("\0", "")
    return base if base not in ("", ".", "..") else "upload"


def parse_multipart(content_type, body):
    """Returns (fields, files) of a multipart/form-data body; raises ValueError when malformed."""
    header = parse_header("Content-Type", content_type)
    if header.get_content_type() != "multipart/form-data":
        raise ValueError("not multipart/form-data")
    boundary = header.get_param("boundary")
    if not boundary:
        raise ValueError("no boundary")
    # Every delimiter but a leading one follows a CRLF; prefixing one makes them all alike.
    chunks = (b"\r\n" + body).split(b"\r\n--" + boundary.encode("latin-1"))
    if len(chunks) < 3 or not chunks[-1].startswith(b"--"):
        raise ValueError("no closing delimiter")
    fields, files = {}, []
    for chunk in chunks[1:-1]:
        padding, _, rest = chunk.partition(b"\r\n")
        head, sep, data = rest.partition(b"\r\n\r\n")
        if padding.strip(b" \t") or not sep:
            raise ValueError("malformed part")
        part = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(head + b"\r\n\r\n")
        disposition = part.get("Content-Disposition")
        if disposition is None or disposition.content_disposition != "form-data":
            raise ValueError("part is not form-data")
        name = disposition.params.get("name")
        filename = disposition.params.get("filename")
        if filename is not None:
            files.append((safe_filename(filename), data))
        elif name is not None:
            fields[name] = data.decode("utf-8", errors="replace")
        else:
            raise ValueError("part without a name")
    return fields, files


class DnsRecords:
    """Who asked for each name of the check zone, bounded: the oldest names go first."""

    MAX_NAMES = 10000
    MAX_ASKERS = 16

    def __init__(self):
        self.lock = threading.Lock()
        self.askers = {}

    def add(self, name, address):
        with self.lock:
            askers = self.askers.pop(name, [])
            if address not in askers and len(askers) < self.MAX_ASKERS:
                askers.append(address)
            self.askers[name] = askers  # last in the order: asked most recently
            while len(self.askers) > self.MAX_NAMES:
                del self.askers[next(iter(self.askers))]

    def get(self, name):
        with self.lock:
            return list(self.askers.get(name, []))


def dns_question(packet):
    """(id, flags, name, type, end of the question) of a query with one question; None otherwise."""
    if len(packet) < 12:
        return None
    ident, flags, questions = struct.unpack("!HHH", packet[:6])
    if flags & 0x8000 or questions != 1:
        return None
    labels, at = [], 12
    while True:
        if at >= len(packet):
            return None
        length = packet[at]
        at += 1
        if length == 0:
            break
        if length > 63 or at + length > len(packet):
            return None  # compression pointers have no place in a question
        labels.append(packet[at:at + length].decode("ascii", "replace").lower())
        at += length
    if at + 4 > len(packet):
        return None
    qtype, = struct.unpack("!H", packet[at:at + 2])
    return ident, flags, ".".join(labels), qtype, at + 4


def dns_answer(packet, question, rcode, address=None):
    ident, flags, _, _, end = question
    # Response, the query's opcode and recursion wish, authoritative, recursion available.
    flags = 0x8000 | (flags & 0x7900) | 0x0400 | 0x0080 | rcode
    answers = 1 if address else 0
    reply = struct.pack("!HHHHHH", ident, flags, 1, answers, 0, 0) + packet[12:end]
    if address:
        reply += struct.pack("!HHHIH", 0xC00C, 1, 1, 0, 4) + socket.inet_aton(address)
    return reply


def serve_dns(sock, zone, records, answer_address):
    while True:
        try:
            packet, source = sock.recvfrom(512)
        except OSError:
            return
        question = dns_question(packet)
        if question is None:
            continue
        name, qtype = question[2], question[3]
        if not name.endswith("." + zone):
            reply = dns_answer(packet, question, 5)  # refused: not ours
        else:
            records.add(name, source[0])
            log("dns %s asked for %s (type %d)" % (source[0], name, qtype))
            reply = dns_answer(packet, question, 0, answer_address if qtype == 1 else None)
        try:
            sock.sendto(reply, source)
        except OSError as e:
            log("dns answer to %s failed: %s" % (source[0], e))


class Provider:
    """What the handlers share: configuration and state folder."""

    def __init__(self, args):
        profile = read_profile(args.profile)
        self.main_token = profile["VELMORA_MAIN_API_TOKEN"]
        self.white_label_token = profile["VELMORA_WHITE_LABEL_TOKEN"]
        self.wireguard_public_key = profile["VELMORA_WIREGUARD_SERVER_PUBLIC_KEY"]
        with open(args.servers, encoding="utf-8") as f:
            servers = json.load(f)
        self.home = servers["home"]
        self.servers = servers["servers"]
        with open(args.accounts, encoding="utf-8") as f:
            self.accounts = {account["username"]: account for account in json.load(f)}
        self.state_dir = args.state_dir
        self.check_zone = profile.get("VELMORA_PROTECTION_CHECK_ZONE", "").lower()
        self.dns_records = None  # set once the responder runs

    def faults(self, path):
        """The fault rule for a path, read afresh on every request; {} when none or unreadable."""
        file = os.path.join(self.state_dir, "faults.json")
        try:
            with open(file, encoding="utf-8") as f:
                rules = json.load(f)
            rule = rules.get(path, {}) if isinstance(rules, dict) else None
            if not isinstance(rule, dict):
                raise ValueError("rules must be objects")
            return rule
        except FileNotFoundError:
            return {}
        except (OSError, ValueError) as e:
            log("ignoring %s: %s" % (file, e))
            return {}

    def store_feedback(self, fields, files):
        root = os.path.join(self.state_dir, "feedback")
        os.makedirs(root, exist_ok=True)
        n = len(os.listdir(root)) + 1
        while True:
            folder = os.path.join(root, str(n))
            try:
                os.mkdir(folder)  # atomic: concurrent uploads get distinct folders
                break
            except FileExistsError:
                n += 1
        taken = {"fields.json"}
        for name, data in files:
            unique, i = name, 1
            while unique in taken:
                i += 1
                unique = "%d-%s" % (i, name)
            taken.add(unique)
            with open(os.path.join(folder, unique), "wb") as f:
                f.write(data)
        # Written last: its presence means the upload is complete.
        with open(os.path.join(folder, "fields.json"), "w", encoding="utf-8") as f:
            json.dump(fields, f, indent=1)
        log("feedback stored in %s" % folder)


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "VelmoraTestProvider/1"
    timeout = 120  # idle keep-alive connections do not hold a thread forever

    @property
    def provider(self):
        return self.server.provider

    def log_message(self, format, *args):
        log("%s %s" % (self.address_string(), format % args))

    def do_GET(self):
        self.dispatch()

    do_POST = do_PUT = do_DELETE = do_PATCH = do_HEAD = do_GET

    def dispatch(self):
        self.path_only = urllib.parse.urlsplit(self.path).path
        rule = self.provider.faults(self.path_only)
        try:
            length = int(self.headers.get("Content-Length") or 0)
        except ValueError:
            length = -1
        if "chunked" in self.headers.get("Transfer-Encoding", "").lower():
            self.close_connection = True
            self.respond(rule, *failure(411, "Length required."))
            return
        if length < 0 or length > MAX_BODY:
            # The body stays unread, so the connection cannot carry another request.
            self.close_connection = True
            self.respond(rule, *(failure(413, "Request too large.") if length > MAX_BODY
                                 else failure(400, "Malformed request.")))
            return
        self.body = self.rfile.read(length)
        if len(self.body) != length:
            self.close_connection = True
            return
        try:
            answer = self.route()
        except Exception:
            log(traceback.format_exc())
            answer = failure(500, "Internal error.")
        self.respond(rule, *answer)

    def respond(self, rule, status, content_type, body):
        encoding = None
        try:
            delay = float(rule.get("delay", 0))
            if delay > 0:
                time.sleep(delay)
            if rule.get("drop"):
                log("%s %s %s dropped" % (self.address_string(), self.command, self.path))
                self.close_connection = True
                return
            if "status" in rule:
                status = int(rule["status"])
            if "body" in rule:
                body = str(rule["body"]).encode("utf-8")
            if "body_file" in rule:
                with open(rule["body_file"], "rb") as f:
                    body = f.read()
            if "gzip_zeros" in rule:
                body = gzip_zeros(int(rule["gzip_zeros"]))
                encoding = "gzip"
        except (OSError, TypeError, ValueError) as e:
            log("ignoring fault rule %r: %s" % (rule, e))
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(len(body)))
        if self.close_connection:
            self.send_header("Connection", "close")
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def route(self):
        path, method = self.path_only, self.command
        if method == "POST" and path == "/v3_2/accounts/validate":
            return self.validate()
        if method == "GET" and path == "/v3/geoip":
            return self.geoip()
        if method == "GET" and path == "/feeds/serverinfo.xml":
            return self.feed()
        if method == "GET" and path.startswith("/v3_1/private/accounts/"):
            return self.account(urllib.parse.unquote(path[len("/v3_1/private/accounts/"):]))
        if method == "GET" and path == "/v3/dns-check" and self.provider.dns_records is not None:
            return self.dns_check()
        if method == "GET" and path == "/v3_2/products":
            return 200, "application/json", json_body({"data": PRODUCTS})
        if method == "POST" and path == "/api/feedback":
            return self.feedback()
        return failure(404, "Not found.")

    def has_bearer(self, token):
        given = self.headers.get("Authorization", "")
        return hmac.compare_digest(given.encode("utf-8", "replace"), ("Bearer " + token).encode("utf-8"))

    def validate(self):
        if not self.has_bearer(self.provider.main_token):
            return failure(401, "Unauthorized.")
        try:
            content_type = parse_header("Content-Type", self.headers.get("Content-Type", ""))
            if content_type.get_content_type() != "application/json":
                raise ValueError("not JSON")
            request = json.loads(self.body.decode("utf-8"))
            if not isinstance(request, dict) or not all(isinstance(request.get(k), str) for k in ("username", "password")):
                raise ValueError("not a login")
        except ValueError:
            return failure(400, "Malformed request.")
        account = self.provider.accounts.get(request["username"])
        if account and account["password"] == request["password"] and account.get("status") != "Disabled":
            return 200, "application/json", json_body({"success": True, "message": "success"})
        return 200, "application/json", json_body({"success": False, "message": "Invalid username or password."})

    def geoip(self):
        source = self.client_address[0]
        if source.startswith("::ffff:"):
            source = source[len("::ffff:"):]
        place = next((s for s in self.provider.servers if s.get("exit") == source), self.provider.home)
        return 200, "application/json", json_body(
            {"data": {"ip": source, "city": place["city"], "iso_code": place["country"], "name": place["name"]}})

    def dns_check(self):
        query = urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query)
        name = query.get("name", [""])[0].lower().rstrip(".")
        if not name.endswith("." + self.provider.check_zone) or len(name) > 253:
            return failure(400, "Not a name of the check zone.")
        resolvers = []
        for address in self.provider.dns_records.get(name):
            server = next((s for s in self.provider.servers if address in (s.get("resolver"), s.get("exit"))), None)
            resolvers.append({"ip": address, "server": server["exit"] if server else ""})
        return 200, "application/json", json_body({"data": {"name": name, "resolvers": resolvers}})

    def feed(self):
        lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<serverList>"]
        for server in self.provider.servers:
            cpu = server.get("cpu", 12.5)
            attributes = [
                ("visible", server.get("visible", 1)),
                ("status", server.get("status", 1)),
                ("cpu", "%.2f" % cpu if isinstance(cpu, (int, float)) else cpu),
                ("capacity", server.get("capacity", 1000)),
                ("ip", server["ip"]),
                ("name", server["name"]),
                ("city", server["city"]),
                ("country", server["country"]),
            ]
            lines.append("<server %s/>" % " ".join("%s=%s" % (k, quoteattr(str(v))) for k, v in attributes))
        lines.append("</serverList>")
        return 200, "application/xml", ("\n".join(lines) + "\n").encode("utf-8")

    def account(self, username):
        given = self.headers.get("Authorization", "")
        try:
            scheme, _, encoded = given.partition(" ")
            if scheme.lower() != "basic":
                raise ValueError("not Basic")
            user, _, password = base64.b64decode(encoded.strip(), validate=True).decode("utf-8").partition(":")
        except (ValueError, binascii.Error):
            return failure(401, "Unauthorized.")
        account = self.provider.accounts.get(username)
        if user != username or not account or not hmac.compare_digest(account["password"].encode(), password.encode()):
            return failure(401, "Unauthorized.")
        return 200, "application/json", json_body({"data": {
            "id": account["id"],
            "username": account["username"],
            "status": account.get("status", "Active"),
            "updated": account.get("updated", "2026-01-02T03:04:05Z"),
            "created": account.get("created", "2025-06-07T08:09:10Z"),
            "wg_ip": account["wg_ip"],
            "wg_private_key": account["wg_private_key"],
            "wg_public_key": self.provider.wireguard_public_key,
        }})

    def feedback(self):
        if not self.has_bearer(self.provider.white_label_token):
            return failure(401, "Unauthorized.")
        try:
            fields, files = parse_multipart(self.headers.get("Content-Type", ""), self.body)
        except ValueError as e:
            log("malformed feedback: %s" % e)
            return failure(400, "Malformed request.")
        self.provider.store_feedback(fields, files)
        return 200, "application/json", json_body({"success": True, "message": "success"})


class Server(ThreadingHTTPServer):
    daemon_threads = True
    block_on_close = False

    def __init__(self, address, provider, context):
        if ":" in address[0]:
            self.address_family = socket.AF_INET6
        self.provider = provider
        self.context = context
        super().__init__(address, Handler)

    def finish_request(self, request, client_address):
        # The handshake runs here, in the connection's own thread, so a stuck client blocks nobody.
        request.settimeout(30)
        try:
            connection = self.context.wrap_socket(request, server_side=True)
        except (OSError, ssl.SSLError) as e:
            log("%s TLS handshake failed: %s" % (client_address[0], e))
            return
        try:
            self.RequestHandlerClass(connection, client_address, self)
        finally:
            connection.close()

    def handle_error(self, request, client_address):
        log("%s connection error: %s" % (client_address[0], sys.exc_info()[1]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--listen", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0, help="0 picks a free port")
    parser.add_argument("--cert", default=os.path.join(HERE, "pki", "server.pem"))
    parser.add_argument("--key", default=os.path.join(HERE, "pki", "server.key"))
    parser.add_argument("--state-dir", help="uploads and faults.json; default a temporary folder")
    parser.add_argument("--servers", default=os.path.join(HERE, "servers.json"))
    parser.add_argument("--accounts", default=os.path.join(HERE, "accounts.json"))
    parser.add_argument("--profile", default=os.path.join(TOP, "deployment", "local", "profile.cmake"))
    parser.add_argument("--dns-port", type=int, default=-1,
                        help="runs the check zone's DNS responder on this UDP port (0 picks one)")
    args = parser.parse_args()

    temporary = None
    if not args.state_dir:
        temporary = tempfile.TemporaryDirectory(prefix="velmora-provider-")
        args.state_dir = temporary.name
    os.makedirs(args.state_dir, exist_ok=True)

    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    provider = Provider(args)
    server = Server((args.listen, args.port), provider, context)
    dns_port = None
    if args.dns_port >= 0:
        if not provider.check_zone:
            raise SystemExit("provider: the profile names no VELMORA_PROTECTION_CHECK_ZONE")
        dns = socket.socket(socket.AF_INET6 if ":" in args.listen else socket.AF_INET, socket.SOCK_DGRAM)
        dns.bind((args.listen, args.dns_port))
        dns_port = dns.getsockname()[1]
        provider.dns_records = DnsRecords()
        answer = args.listen if ":" not in args.listen else "192.0.2.1"
        threading.Thread(target=serve_dns, args=(dns, provider.check_zone, provider.dns_records, answer),
                         daemon=True).start()

    def stop(signum, frame):
        raise SystemExit(0)

    signal.signal(signal.SIGTERM, stop)
    print("listening %s %d" % (args.listen, server.server_address[1]), flush=True)
    if dns_port is not None:
        print("dns %s %d" % (args.listen, dns_port), flush=True)
    log("state in %s" % args.state_dir)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
        if temporary:
            temporary.cleanup()
        log("stopped")


if __name__ == "__main__":
    main()
