#!/usr/bin/env python3
"""The configuration server for play and checks: serves data/config/ on a loopback port.
"{BASE}" in a served document becomes this server's own address, so the pictures the
documents name come from here too.

  tools/config_server.py [--port 8765] [--dir data/config] [--mode normal] [--delay S]
                         [--cors ORIGIN]

--port 0 takes a free port; the first line printed names the address either way.
--delay holds every answer that long first, as a slow network would.
--cors lets the page at ORIGIN (the browser build, served from another port) read what
is served.

--mode stall answers every request with a first byte and then nothing; flood sends an
endless body; redirect-file redirects every request to a file:// address. The game must
keep its defaults and never hold a frame in each of them."""
import argparse
import http.server
import pathlib
import signal
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent


def make_handler(directory, mode, base, delay=0.0, cors=None):
    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, fmt, *args):  # quiet: the game's terminal stays readable
            pass

        def end_headers(self):
            if cors:
                self.send_header("Access-Control-Allow-Origin", cors)
            super().end_headers()

        def do_GET(self):
            if delay > 0:
                time.sleep(delay)
            if mode == "redirect-file":
                self.send_response(302)
                self.send_header("Location", "file:///etc/passwd")
                self.end_headers()
                return
            if mode == "stall":
                self.send_response(200)
                self.send_header("Content-Type", "text/xml")
                self.end_headers()
                self.wfile.write(b"<")
                self.wfile.flush()
                while True:
                    time.sleep(3600)
            if mode == "flood":
                self.send_response(200)
                self.send_header("Content-Type", "text/xml")
                self.end_headers()
                chunk = b"<x>" * 20000
                try:
                    while True:
                        self.wfile.write(chunk)
                except (BrokenPipeError, ConnectionResetError):
                    return
            rel = self.path.split("?", 1)[0].lstrip("/")
            target = (directory / rel).resolve()
            # Only files inside the served folder, whatever the path says.
            if directory not in target.parents or not target.is_file():
                self.send_error(404)
                return
            body = target.read_bytes()
            kind = "image/png" if target.suffix == ".png" else "text/xml"
            if target.suffix == ".xml":
                body = body.replace(b"{BASE}", base.encode())
            self.send_response(200)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

    return Handler


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--port", type=int, default=8765)
    p.add_argument("--dir", default=str(ROOT / "data" / "config"))
    p.add_argument("--mode", choices=["normal", "stall", "flood", "redirect-file"],
                   default="normal")
    p.add_argument("--delay", type=float, default=0.0)
    p.add_argument("--cors", help="the one page origin allowed to read the answers")
    a = p.parse_args()
    directory = pathlib.Path(a.dir).resolve()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", a.port), None)
    base = f"http://127.0.0.1:{server.server_address[1]}"
    server.RequestHandlerClass = make_handler(directory, a.mode, base, a.delay, a.cors)
    server.daemon_threads = True
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    print(f"config server: {base} serving {directory} ({a.mode})", flush=True)
    try:
        server.serve_forever()
    except (KeyboardInterrupt, SystemExit):
        pass


if __name__ == "__main__":
    main()
