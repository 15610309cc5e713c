#!/usr/bin/env python3
"""Serves the browser build (build-web/) on a loopback port, compressed, with the
configuration server beside it on the next port, and prints the page's address.

  web/serve.py [--port 8080] [--build build-web] [--config-port PORT+1]

Stops on Ctrl-C or SIGTERM, and takes the configuration server with it."""
import argparse
import gzip
import http.server
import pathlib
import signal
import subprocess
import sys
import threading

ROOT = pathlib.Path(__file__).resolve().parent.parent
TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript",
         ".wasm": "application/wasm", ".data": "application/octet-stream",
         ".png": "image/png"}


def make_handler(build, config_url):
    packed = {}  # path -> (mtime, gzip bytes): each file is compressed once per build
    lock = threading.Lock()

    def gz(path):
        mtime = path.stat().st_mtime
        with lock:
            hit = packed.get(path)
            if not hit or hit[0] != mtime:
                hit = (mtime, gzip.compress(path.read_bytes(), 9, mtime=0))
                packed[path] = hit
            return hit[1]

    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, fmt, *args):
            pass

        def do_GET(self):
            rel = self.path.split("?", 1)[0].lstrip("/")
            if rel == "":
                self.send_response(302)
                self.send_header("Location", f"/schoolrun.html?config={config_url}")
                self.end_headers()
                return
            target = (build / rel).resolve()
            if build not in target.parents or not target.is_file() or target.suffix not in TYPES:
                self.send_error(404)
                return
            body = target.read_bytes()
            zipped = "gzip" in self.headers.get("Accept-Encoding", "")
            if zipped:
                body = gz(target)
            self.send_response(200)
            self.send_header("Content-Type", TYPES[target.suffix])
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Cache-Control", "no-cache")
            if zipped:
                self.send_header("Content-Encoding", "gzip")
            self.end_headers()
            try:
                self.wfile.write(body)
            except (BrokenPipeError, ConnectionResetError):
                pass

    return Handler


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A page reloaded mid-download drops its requests; that is no fault of ours.
        if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            super().handle_error(request, client_address)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--port", type=int, default=8080)
    p.add_argument("--build", default=str(ROOT / "build-web"))
    p.add_argument("--config-port", type=int)
    a = p.parse_args()
    build = pathlib.Path(a.build).resolve()
    if not (build / "schoolrun.html").is_file():
        sys.exit(f"serve: no browser build in {build} (run ./web.sh)")
    origin = f"http://127.0.0.1:{a.port}"
    config_port = a.config_port or a.port + 1
    config_url = f"http://127.0.0.1:{config_port}"
    config = subprocess.Popen([sys.executable, str(ROOT / "tools" / "config_server.py"),
                               "--port", str(config_port), "--cors", origin],
                              stdout=subprocess.DEVNULL)
    server = Server(("127.0.0.1", a.port), make_handler(build, config_url))
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    print(f"Schoolrun in a browser: {origin}/  (configuration server {config_url})", flush=True)
    try:
        server.serve_forever()
    except (KeyboardInterrupt, SystemExit):
        pass
    finally:
        config.terminate()
        config.wait()


if __name__ == "__main__":
    main()
