#!/usr/bin/env python3
"""Serves the page's static folder over HTTP, to this machine by default.

    serve_site.py FOLDER [--bind ADDRESS] [--port PORT] [--timeout SECONDS]

Only regular files inside FOLDER are served, symbolic links included only
where they stay inside it; "/" is index.html. A folder, a missing file or
anything outside gets 404, a malformed path 400. Every answer asks the browser
to check back (no-cache, with an ETag from the file's content), so that a page
rebuilt under a running browser never pairs an old script with a new module.
A connection is let go when it stays silent for the timeout (10 s), when its
whole request has not arrived within the timeout from its first byte, or when
its answer stops moving for that long. Up to 4096 connections are held at
once, fewer where fewer files may be open; a new one past that lets go of the
one that has waited longest.
The address is printed once the port is bound; a port already taken is
refused in one line, with status 1, and a bad option in one line, with
status 2.
"""

import argparse
import errno
import hashlib
import http.server
import io
import math
import os
import re
import resource
import selectors
import socket
import stat
import sys
import time
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".gif": "image/gif",
    ".png": "image/png",
    ".ico": "image/vnd.microsoft.icon",
    ".woff2": "font/woff2",
    ".txt": "text/plain; charset=utf-8",
}

# A percent sign that starts no escape.
BAD_ESCAPE = re.compile(r"%(?![0-9A-Fa-f]{2})")
# The empty line that ends a request's head, as the handler reads lines.
END_OF_HEAD = re.compile(rb"\n\r?\n")
HEAD_TOO_LARGE = (b"HTTP/1.0 431 Request Header Fields Too Large\r\n"
                  b"Content-Length: 0\r\n\r\n")


class Malformed(Exception):
    pass


def site_segments(target):
    """The segments of the file a request target names; [] for the root."""
    path = target.split("?", 1)[0].split("#", 1)[0]
    if not path.startswith("/") or BAD_ESCAPE.search(path):
        raise Malformed()
    try:
        decoded = urllib.parse.unquote(path, errors="strict")
    except UnicodeDecodeError as error:
        raise Malformed() from error
    if any(ord(c) < 0x20 or c in "\\\x7f" for c in decoded):
        raise Malformed()
    segments = decoded[1:].split("/")
    if segments == [""]:
        return []
    if any(s in ("", ".", "..") for s in segments[:-1]) or segments[-1] in (".", ".."):
        raise Malformed()
    return segments


class SiteHandler(http.server.BaseHTTPRequestHandler):
    def version_string(self):
        return "novaferry-site"

    def do_GET(self):
        self.answer(with_body=True)

    def do_HEAD(self):
        self.answer(with_body=False)

    def answer(self, with_body):
        try:
            segments = site_segments(self.path)
        except Malformed:
            self.send_error(400, "Malformed path")
            return
        content = self.server.read_file(segments or ["index.html"])
        if content is None:
            self.send_error(404)
            return
        name = (segments or ["index.html"])[-1]
        tag = '"' + hashlib.sha256(content).hexdigest()[:32] + '"'
        unchanged = tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]
        self.send_response(304 if unchanged else 200)
        self.send_header("Cache-Control", "no-cache")
        self.send_header("ETag", tag)
        self.send_header("X-Content-Type-Options", "nosniff")
        if not unchanged:
            self.send_header("Content-Type", TYPES.get(os.path.splitext(name)[1],
                                                       "application/octet-stream"))
            self.send_header("Content-Length", str(len(content)))
        self.end_headers()
        if with_body and not unchanged:
            self.wfile.write(content)


class BufferedSiteHandler(SiteHandler):
    """The handler on a whole request already read, its answer kept to be sent."""

    def setup(self):
        self.rfile = io.BytesIO(self.request)
        self.wfile = io.BytesIO()

    def finish(self):
        pass


class Client:
    """One connection: its request as it arrives, then its answer as it leaves."""

    def __init__(self, connection, address, deadline):
        self.connection = connection
        self.address = address
        self.head = bytearray()
        self.answer = b""
        self.deadline = deadline
        self.state = "reading"


class SiteServer:
    """One thread waiting on every connection at once, so that a connection
    costs a descriptor and a buffer, never a thread. A connection has
    `timeout` seconds to send its first byte, then as long again from that
    byte for the whole request; an answer must keep moving, at least one
    write every `timeout` seconds."""

    # A browser's request head is a few kilobytes.
    MAX_HEAD = 65536
    MAX_CLIENTS = 4096
    # After the answer, the request's leftovers are read and dropped for at
    # most this long, so that closing does not reset the answer away.
    LINGER = 2.0

    def __init__(self, address, folder, timeout):
        self.root = os.path.realpath(folder)
        self.timeout = timeout
        self.max_clients = max(1, min(self.MAX_CLIENTS, usable_descriptors() - 16))
        self.socket = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        try:
            self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
            self.socket.bind(address)
            self.socket.listen(socket.SOMAXCONN)
        except BaseException:
            self.socket.close()
            raise
        self.socket.setblocking(False)
        self.server_address = self.socket.getsockname()
        self.clients = {}
        self.selector = selectors.DefaultSelector()
        self.selector.register(self.socket, selectors.EVENT_READ)

    def serve_forever(self):
        next_sweep = time.monotonic()
        while True:
            for key, _ in self.selector.select(timeout=0.25):
                if key.fileobj is self.socket:
                    self.accept()
                else:
                    self.serve(self.clients.get(key.fileobj))
            now = time.monotonic()
            if now >= next_sweep:
                next_sweep = now + 0.25
                for client in [c for c in self.clients.values() if c.deadline <= now]:
                    self.let_go(client)

    def server_close(self):
        for client in list(self.clients.values()):
            self.let_go(client)
        self.selector.close()
        self.socket.close()

    def accept(self):
        for _ in range(256):
            try:
                connection, address = self.socket.accept()
            except BlockingIOError:
                return
            except (ConnectionError, InterruptedError):
                continue
            except OSError as error:
                # Out of descriptors: make room, or leave the rest queued.
                if error.errno in (errno.EMFILE, errno.ENFILE) and self.clients:
                    self.let_go(min(self.clients.values(), key=lambda c: c.deadline))
                    continue
                time.sleep(0.05)
                return
            if len(self.clients) >= self.max_clients:
                self.let_go(min(self.clients.values(), key=lambda c: c.deadline))
            connection.setblocking(False)
            self.clients[connection] = Client(connection, address,
                                              time.monotonic() + self.timeout)
            self.selector.register(connection, selectors.EVENT_READ)

    def serve(self, client):
        if client is None:
            return
        try:
            if client.state == "reading":
                self.read_request(client)
            elif client.state == "writing":
                self.write_answer(client)
            elif not client.connection.recv(65536):
                self.let_go(client)
        except (BlockingIOError, InterruptedError):
            pass
        except OSError:
            self.let_go(client)

    def read_request(self, client):
        chunk = client.connection.recv(65536)
        if not chunk:
            self.let_go(client)
            return
        if not client.head:
            client.deadline = time.monotonic() + self.timeout
        searched = max(0, len(client.head) - 2)
        client.head += chunk
        if END_OF_HEAD.search(client.head, searched):
            client.answer = self.answer_request(client)
        elif len(client.head) > self.MAX_HEAD:
            client.answer = HEAD_TOO_LARGE
        else:
            return
        client.head = bytearray()
        client.state = "writing"
        client.deadline = time.monotonic() + self.timeout
        self.selector.modify(client.connection, selectors.EVENT_WRITE)
        self.write_answer(client)

    def answer_request(self, client):
        try:
            handler = BufferedSiteHandler(bytes(client.head), client.address, self)
            return handler.wfile.getvalue()
        except Exception:
            self.handle_error(client.address)
            return b""

    def write_answer(self, client):
        if client.answer:
            sent = client.connection.send(client.answer)
            client.answer = client.answer[sent:]
            client.deadline = time.monotonic() + self.timeout
        if not client.answer:
            client.connection.shutdown(socket.SHUT_WR)
            client.state = "lingering"
            client.deadline = time.monotonic() + min(self.LINGER, self.timeout)
            self.selector.modify(client.connection, selectors.EVENT_READ)

    def let_go(self, client):
        del self.clients[client.connection]
        self.selector.unregister(client.connection)
        client.connection.close()

    def handle_error(self, client_address):
        print(f"play-web: answering {client_address[0]}: {sys.exc_info()[1]!r}", file=sys.stderr)

    def read_file(self, segments):
        """The bytes of a regular file inside the site, or None."""
        fd = self.open_inside(segments)
        if fd is None:
            return None
        try:
            if not stat.S_ISREG(os.fstat(fd).st_mode):
                return None
            parts = []
            while chunk := os.read(fd, 1 << 20):
                parts.append(chunk)
            return b"".join(parts)
        except OSError:
            return None
        finally:
            os.close(fd)

    def open_inside(self, segments):
        """A descriptor on what segments name in the site, following links
        only while they stay inside it; None otherwise. Each name is opened in
        the folder opened before it without following a link, so what is
        opened is what was checked, whatever changes meanwhile."""
        root = [part for part in self.root.split(os.sep) if part]
        # Without waiting: a FIFO has no writer, and is no regular file.
        flags = os.O_RDONLY | os.O_NOFOLLOW | os.O_NONBLOCK | os.O_NOCTTY | os.O_CLOEXEC
        pending = list(reversed(segments))
        links = 0
        try:
            folders = [os.open(self.root, os.O_RDONLY | os.O_DIRECTORY | os.O_CLOEXEC)]
        except OSError:
            return None
        try:
            while pending:
                name = pending.pop()
                if name in ("", "."):
                    continue
                if name == "..":
                    if len(folders) == 1:
                        return None
                    os.close(folders.pop())
                    continue
                try:
                    fd = os.open(name, flags, dir_fd=folders[-1])
                except OSError as error:
                    if error.errno not in (errno.ELOOP, errno.EMLINK) or links == 40:
                        return None
                    links += 1
                    target = os.readlink(name, dir_fd=folders[-1])
                    if target.startswith("/"):
                        absolute = [part for part in target.split("/") if part]
                        if absolute[:len(root)] != root:
                            return None
                        while len(folders) > 1:
                            os.close(folders.pop())
                        target = "/".join(absolute[len(root):])
                    pending.extend(reversed(target.split("/")))
                    continue
                if not pending:
                    return fd
                folders.append(fd)
            return None
        except (OSError, ValueError):
            return None
        finally:
            for folder in folders:
                os.close(folder)


def usable_descriptors():
    """How many files this process may open, raised as far as allowed."""
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    wanted = SiteServer.MAX_CLIENTS + 64
    if soft != resource.RLIM_INFINITY and soft < wanted:
        raised = wanted if hard == resource.RLIM_INFINITY else min(wanted, hard)
        try:
            resource.setrlimit(resource.RLIMIT_NOFILE, (raised, hard))
            soft = raised
        except (OSError, ValueError):
            pass
    return wanted if soft == resource.RLIM_INFINITY else soft


class Parser(argparse.ArgumentParser):
    def error(self, message):
        print(f"play-web: {message} (try --help)", file=sys.stderr)
        sys.exit(2)


def port_number(text):
    """A port from 1 to 65535, or 0 for any free one."""
    if not re.fullmatch(r"[0-9]{1,5}", text) or int(text) > 65535:
        raise argparse.ArgumentTypeError(f"'{text}' is no port number (1 to 65535)")
    return int(text)


def seconds(text):
    try:
        value = float(text)
    except ValueError:
        value = math.nan
    if not 0 < value < math.inf:
        raise argparse.ArgumentTypeError(f"'{text}' is no number of seconds above 0")
    return value


def main():
    parser = Parser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--port", type=port_number, default=8064,
                        help="1 to 65535, or 0 for any free port")
    parser.add_argument("--timeout", type=seconds, default=10,
                        help="seconds a client may stay silent, and may take to send its "
                             "request from its first byte")
    args = parser.parse_args()
    if not os.path.isdir(args.folder):
        print(f"play-web: no site at {args.folder}; build it first", file=sys.stderr)
        return 1
    try:
        server = SiteServer((args.bind, args.port), args.folder, args.timeout)
    except OSError as error:
        taken = " (another program holds it)" if error.errno == errno.EADDRINUSE else ""
        print(f"play-web: cannot serve on {args.bind} port {args.port}{taken}: "
              f"{error.strerror}; choose another with --port", file=sys.stderr)
        return 1
    host, port = server.server_address[:2]
    try:
        print(f"NOVAFERRY is at http://{host}:{port}/ (Ctrl+C stops it)", flush=True)
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
