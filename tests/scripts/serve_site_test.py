"""The page's server, run as play-web runs it, on a small site of its own.

    serve_site_test.py SERVE_SITE_PY
"""

import os
import resource
import select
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
        os.symlink(os.path.join(self.root, "novaferry.js"), os.path.join(self.root, "absolute.js"))
        os.symlink("../alias.js", os.path.join(self.root, "pictures", "up.js"))
        os.symlink("../../secret.txt", os.path.join(self.root, "pictures", "out.txt"))
        os.symlink("pictures/../fonts", os.path.join(self.root, "typefaces"))
        os.symlink("loop.txt", os.path.join(self.root, "loop.txt"))
        os.mkfifo(os.path.join(self.root, "pipe.txt"))

    def write(self, name, content):
        with open(os.path.join(self.root, name), "wb") as file:
            file.write(content)


def usual_open_files():
    """Starts a process with the soft limit on open files most systems give."""
    _, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (min(1024, hard), hard))


class Server:
    def __init__(self, folder, *options, errors=subprocess.DEVNULL):
        self.process = subprocess.Popen(
            [sys.executable, SERVER, folder, "--port", "0", *options],
            stdout=subprocess.PIPE, stderr=errors, text=True, preexec_fn=usual_open_files)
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
            ("/absolute.js", 200, b"let game;"),
            ("/pictures/up.js", 200, b"let game;"),
            ("/typefaces/game.woff2", 200, b"wOF2"),
            ("/pictures/out.txt", 404, None),
            ("/loop.txt", 404, None),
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


def closed_by_server(connection, wait):
    """Whether the server closed connection within wait seconds."""
    readable, _, _ = select.select([connection], [], [], wait)
    if not readable:
        return False
    try:
        return connection.recv(65536) == b""
    except ConnectionError:
        return True


class SlowAndIdleClientsTest(unittest.TestCase):
    """The server's promises about clients that take their time, on the
    timeout play-web gives it."""

    @classmethod
    def setUpClass(cls):
        cls.site = Site()
        cls.server = Server(cls.site.root)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        cls.site.folder.cleanup()

    def test_a_request_trickled_a_byte_at_a_time_is_cut_ten_seconds_after_its_first_byte(self):
        endless = b"GET /" + b"x" * 1000
        with socket.create_connection(("127.0.0.1", self.server.port), timeout=10) as connection:
            first = time.monotonic()
            sent = 0
            while sent < len(endless) and time.monotonic() - first < 60:
                try:
                    connection.sendall(endless[sent:sent + 1])
                except ConnectionError:
                    break
                sent += 1
                if closed_by_server(connection, 0.2):
                    break
            elapsed = time.monotonic() - first
        # Never before the 10 s, and soon after even on a loaded machine.
        self.assertTrue(9.8 <= elapsed <= 25,
                        f"cut after {elapsed:.1f} s and {sent} bytes, one every 0.2 s")

    def test_a_request_trickled_within_ten_seconds_is_answered(self):
        whole = b"GET /novaferry.js HTTP/1.0\r\nHost: here\r\n\r\n"
        with socket.create_connection(("127.0.0.1", self.server.port), timeout=30) as connection:
            for byte in whole:
                connection.sendall(bytes([byte]))
                time.sleep(0.05)
            answer = b""
            while chunk := connection.recv(65536):
                answer += chunk
        self.assertTrue(answer.startswith(b"HTTP/1.0 200 ") and answer.endswith(b"let game;"),
                        f"answered {answer[:200]!r}")

    def test_over_a_thousand_idle_connections_keep_nobody_waiting(self):
        # More than the 1024 files a process may usually open.
        soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
        if hard < 2048:
            self.skipTest(f"this machine lets a process open only {hard} files")
        # Held for as long as a loaded machine may take to open them all.
        server = Server(self.site.root, "--timeout", "120")
        self.addCleanup(server.stop)
        resource.setrlimit(resource.RLIMIT_NOFILE, (min(4096, hard), hard))
        idle = []
        try:
            for i in range(1100):
                connection = socket.create_connection(("127.0.0.1", server.port), timeout=30)
                if i % 2:
                    connection.sendall(b"GET / HTTP/1.0\r\nHost: here\r\n")
                idle.append(connection)
            started = time.monotonic()
            try:
                status, _, body = request(server.port, "/novaferry.js")
            except OSError as error:
                self.fail(f"no answer while {len(idle)} idle connections were held: {error!r} "
                          f"after {time.monotonic() - started:.1f} s")
            took = time.monotonic() - started
            self.assertEqual((status, body), (200, b"let game;"))
            # Served while they were held, not after they were let go.
            poller = select.poll()
            for connection in idle:
                poller.register(connection, select.POLLIN)
            closed = len(poller.poll(0))
            self.assertEqual(closed, 0, f"{closed} of the idle connections were closed "
                                        f"by the time a request was served ({took:.1f} s)")
        finally:
            for connection in idle:
                connection.close()
            resource.setrlimit(resource.RLIMIT_NOFILE, (soft, hard))
        self.assertEqual(request(server.port, "/novaferry.js")[0], 200)


class SwappedFileTest(unittest.TestCase):
    def test_a_file_swapped_for_a_link_out_of_the_site_is_never_served_from_outside(self):
        site = Site()
        self.addCleanup(site.folder.cleanup)
        server = Server(site.root)
        self.addCleanup(server.stop)
        outside = os.path.join(site.folder.name, "secret.txt")
        name = os.path.join(site.root, "swapped.txt")
        site.write("swapped.txt", b"inside")
        stop = threading.Event()

        def swap():
            while not stop.is_set():
                os.symlink(outside, name + ".link")
                os.replace(name + ".link", name)
                site.write("swapped.new", b"inside")
                os.replace(os.path.join(site.root, "swapped.new"), name)

        swapper = threading.Thread(target=swap)
        swapper.start()
        seen = {}
        try:
            deadline = time.monotonic() + 20
            while sum(seen.values()) < 1500 and time.monotonic() < deadline:
                try:
                    status, _, body = request(server.port, "/swapped.txt")
                    answer = (status, body if status == 200 else b"")
                except (OSError, IndexError, ValueError) as error:
                    answer = (repr(error), b"")
                seen[answer] = seen.get(answer, 0) + 1
        finally:
            stop.set()
            swapper.join()
        self.assertEqual(set(seen) - {(200, b"inside"), (404, b"")}, set(), f"answers: {seen}")
        self.assertEqual(len(seen), 2, f"answers: {seen}")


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

    def test_a_port_out_of_range_is_refused_in_one_line(self):
        play_web = os.path.join(os.path.dirname(SERVER), "play-web")
        with tempfile.TemporaryDirectory() as site:
            for port in ["0x50", "-1", "65536", "70000", "99999999999999999999", "", "port"]:
                with self.subTest(port=port):
                    done = subprocess.run([sys.executable, SERVER, site, "--port", port],
                                          capture_output=True, text=True, timeout=30)
                    self.assertEqual((done.returncode, done.stdout), (2, ""))
                    self.assertRegex(done.stderr, r"^play-web: [^\n]*port[^\n]*\n$")
            for port in ["0", "65536", "99999999999999999999", "8064x"]:
                with self.subTest(play_web=port):
                    done = subprocess.run(["sh", play_web, port], capture_output=True, text=True,
                                          timeout=30)
                    self.assertEqual((done.returncode, done.stdout), (2, ""))
                    self.assertRegex(done.stderr, r"^usage: scripts/play-web [^\n]*\n$")

    def test_ctrl_c_stops_it_quietly(self):
        with tempfile.TemporaryDirectory() as site:
            server = Server(site, errors=subprocess.PIPE)
            status, errors = server.stop()
        self.assertEqual((status, errors), (0, ""))


if __name__ == "__main__":
    SERVER = sys.argv.pop(1)
    unittest.main()
