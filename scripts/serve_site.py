#!/usr/bin/env python3
"""Serves the page's static folder over HTTP, to this machine by default.

    serve_site.py FOLDER [--bind ADDRESS] [--port PORT] [--timeout SECONDS]

Only regular files inside FOLDER are served, symbolic links included only
where they stay inside it; "/" is index.html. A folder, a missing file or
anything outside gets 404, a malformed path 400. Every answer asks the browser
to check back (no-cache, with an ETag from the file's content), so that a page
rebuilt under a running browser never pairs an old script with a new module.
The address is printed once the port is bound; a port already taken is
refused in one line, with status 1.
"""

import argparse
import errno
import hashlib
import http.server
import os
import re
import socket
import stat
import sys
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


class SiteServer(http.server.ThreadingHTTPServer):
    # Many requests at once (a page and its parts, from several tabs) wait
    # in the kernel for a thread rather than being turned away.
    request_queue_size = socket.SOMAXCONN
    daemon_threads = True

    def __init__(self, address, folder, timeout):
        self.root = os.path.realpath(folder)
        handler = type("TimedSiteHandler", (SiteHandler,), {"timeout": timeout})
        super().__init__(address, handler)

    def handle_error(self, request, client_address):
        # A browser that goes away mid-answer is no news.
        error = sys.exc_info()[1]
        if not isinstance(error, (ConnectionError, TimeoutError)):
            print(f"play-web: answering {client_address[0]}: {error!r}", file=sys.stderr)

    def read_file(self, segments):
        """The bytes of a regular file inside the site, or None."""
        path = os.path.realpath(os.path.join(self.root, *segments))
        if os.path.commonpath([self.root, path]) != self.root:
            return None
        try:
            # Not opened unless it is a regular file: a pipe would never end.
            if not stat.S_ISREG(os.stat(path).st_mode):
                return None
            with open(path, "rb") as file:
                return file.read()
        except (OSError, ValueError):
            return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8064)
    parser.add_argument("--timeout", type=float, default=10,
                        help="seconds a client may take to send its request")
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
