"""The page's server, run as play-web runs it, on a small site of its own.

    serve_site_test.py SERVE_SITE_PY
"""

import os
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

SERVER = None


def request(port, target, headers="", address="127.0.0.1", method="GET"):
    """Status, headers (lower-case names) and body of one raw request."""
    with socket.create_connection((address, port), timeout=10) as connection:
        connection.sendall(f"{method} {target} HTTP/1.0\r\n{headers}\r\n".encode("latin-1"))
        answer = b""
        while chunk := connection.recv(65536):
            answer += chunk
    head, _, body = answer.partition(b"\r\n\r\n")
    lines = head.decode("latin-1").split("\r\n")
    fields = dict(line.split(": ", 1) for line in lines[1:])
    return int(lines[0].split()[1]), {k.lower(): v for k, v in fields.items()}, body


class Site:
    """A site folder with the page's kinds of files, and links in and out."""

    def __init__(self):
        self.folder = tempfile.TemporaryDirectory()
        root = self.folder.name
        self.root = os.path.join(root, "site")
        os.makedirs(os.path.join(self.root, "fonts"))
        os.makedirs(os.path.join(self.root, "pictures"))
        self.write("index.html", b"<!doctype html><title>page</title>")
        self.write("novaferry.js", b"let game;")
        self.write("novaferry.wasm", b"\0asm\1\0\0\0")
        self.write("pictures/taxi.gif", b"GIF89a")
        self.write("fonts/game.woff2", b"wOF2")
        with open(os.path.join(root, "secret.txt"), "wb") as outside:
            outside.write(b"not for the web")
        os.symlink(os.path.join(root, "secret.txt"), os.path.join(self.root, "secret.txt"))
        os.symlink("/etc", os.path.join(self.root, "etc"))
        os.symlink("novaferry.js", os.path.join(self.root, "alias.js"))
        os.mkfifo(os.path.join(self.root, "pipe.txt"))

    def write(self, name, content):
        with open(os.path.join(self.root, name), "wb") as file:
            file.write(content)


class Server:
    def __init__(self, folder, *options, errors=subprocess.DEVNULL):
        self.process = subprocess.Popen(
            [sys.executable, SERVER, folder, "--port", "0", *options],
            stdout=subprocess.PIPE, stderr=errors, text=True)
        self.line = self.process.stdout.readline()
        self.port = int(self.line.rsplit(":", 1)[1].split("/")[0])

    def threads(self):
        return len(os.listdir(f"/proc/{self.process.pid}/task"))

    def stop(self):
        self.process.send_signal(signal.SIGINT)
        _, errors = self.process.communicate(timeout=10)
        return self.process.returncode, errors


class ServeSiteTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = Site()
        cls.server = Server(cls.site.root, "--timeout", "1")

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        cls.site.folder.cleanup()

    def test_says_where_only_once_bound_to_this_machine(self):
        self.assertRegex(self.server.line,
                         r"^NOVAFERRY is at http://127\.0\.0\.1:\d+/ \(Ctrl\+C stops it\)\n$")
        self.assertEqual(request(self.server.port, "/")[0], 200)
        with self.assertRaises(ConnectionRefusedError):
            request(self.server.port, "/", address="127.0.0.2")

    def test_serves_only_regular_files_inside_the_site(self):
        cases = [
            ("/", 200, b"<!doctype html><title>page</title>"),
            ("/index.html?v=2", 200, b"<!doctype html><title>page</title>"),
            ("/pictures/taxi.gif", 200, b"GIF89a"),
            ("/alias.js", 200, b"let game;"),
            ("/fonts/", 404, None),
            ("/fonts", 404, None),
            ("/pictures/", 404, None),
            ("/missing.html", 404, None),
            ("/secret.txt", 404, None),
            ("/etc/passwd", 404, None),
            ("/pipe.txt", 404, None),
            ("/index.html%00.txt", 400, None),
            ("/index.html%zz", 400, None),
            ("/%ff%fe", 400, None),
            ("/../secret.txt", 400, None),
            ("/%2e%2e/secret.txt", 400, None),
            ("/fonts/../index.html", 400, None),
            ("/fonts//game.woff2", 400, None),
            ("/fonts%5cgame.woff2", 400, None),
            ("index.html", 400, None),
            ("*", 400, None),
        ]
        for target, status, body in cases:
            with self.subTest(target=target):
                got, _, content = request(self.server.port, target)
                self.assertEqual(got, status)
                if body is not None:
                    self.assertEqual(content, body)

    def test_names_each_kind_of_file(self):
        for target, kind in [("/", "text/html; charset=utf-8"),
                             ("/novaferry.js", "text/javascript; charset=utf-8"),
                             ("/novaferry.wasm", "application/wasm"),
                             ("/pictures/taxi.gif", "image/gif"),
                             ("/fonts/game.woff2", "font/woff2")]:
            with self.subTest(target=target):
                self.assertEqual(request(self.server.port, target)[1]["content-type"], kind)

    def test_the_browser_checks_back_and_sees_a_rebuilt_file(self):
        _, fields, _ = request(self.server.port, "/novaferry.js")
        self.assertEqual(fields["cache-control"], "no-cache")
        tag = fields["etag"]
        status, again, body = request(self.server.port, "/novaferry.js", f"If-None-Match: {tag}\r\n")
        self.assertEqual((status, again["etag"], body), (304, tag, b""))
        self.site.write("novaferry.js", b"let rebuilt;")
        try:
            status, fresh, body = request(self.server.port, "/novaferry.js",
                                          f"If-None-Match: {tag}\r\n")
            self.assertEqual((status, body), (200, b"let rebuilt;"))
            self.assertNotEqual(fresh["etag"], tag)
        finally:
            self.site.write("novaferry.js", b"let game;")

    def test_two_hundred_requests_at_once_are_all_answered(self):
        statuses = []
        def fetch():
            try:
                statuses.append(request(self.server.port, "/novaferry.wasm")[0])
            except OSError as error:
                statuses.append(repr(error))
        fetchers = [threading.Thread(target=fetch) for _ in range(200)]
        for fetcher in fetchers:
            fetcher.start()
        for fetcher in fetchers:
            fetcher.join()
        self.assertEqual(statuses, [200] * 200)

    def test_slow_clients_are_let_go(self):
        before = self.server.threads()
        slow = []
        for _ in range(50):
            connection = socket.create_connection(("127.0.0.1", self.server.port), timeout=10)
            connection.sendall(b"GET / HTTP/1.0\r\nHost: here\r\n")
            slow.append(connection)
        # Held, they keep nobody else waiting.
        self.assertEqual(request(self.server.port, "/")[0], 200)
        for connection in slow:
            self.assertEqual(connection.recv(65536), b"", "the server still holds it")
            connection.close()
        deadline = time.monotonic() + 5
        while self.server.threads() > before and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertLessEqual(self.server.threads(), before)


class StartAndStopTest(unittest.TestCase):
    def test_a_port_taken_is_refused_in_one_line(self):
        with socket.socket() as holder:
            holder.bind(("127.0.0.1", 0))
            holder.listen()
            port = holder.getsockname()[1]
            with tempfile.TemporaryDirectory() as site:
                done = subprocess.run([sys.executable, SERVER, site, "--port", str(port)],
                                      capture_output=True, text=True, timeout=10)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stdout, "")
        self.assertRegex(done.stderr, rf"^play-web: cannot serve on 127\.0\.0\.1 port {port} "
                                      r"\(another program holds it\): [^\n]*\n$")

    def test_ctrl_c_stops_it_quietly(self):
        with tempfile.TemporaryDirectory() as site:
            server = Server(site, errors=subprocess.PIPE)
            status, errors = server.stop()
        self.assertEqual((status, errors), (0, ""))


if __name__ == "__main__":
    SERVER = sys.argv.pop(1)
    unittest.main()
