#!/usr/bin/env python3
"""Loopback content server that trickles story files, so a scripted run can watch a download
in progress. Serves samples/server with the manifest's URLs pointed at itself.

slow-content-server.py ROOT PORT_FILE PARENT_PID [SECONDS_PER_FILE]
Takes a free loopback port and writes it to PORT_FILE before it returns; runs in the
background and stops when PARENT_PID ends (or after two minutes at most)."""
import http.server
import os
import re
import sys
import threading
import time

ROOT, PORT_FILE, PARENT = sys.argv[1], sys.argv[2], int(sys.argv[3])
SPREAD = float(sys.argv[4]) if len(sys.argv) > 4 else 4.0
# The sample manifest names the usual loopback server, whatever its port.
SAMPLE_BASE = re.compile(rb"http://127\.0\.0\.1:[0-9]+/magic/")
OWN_BASE = ""  # set once the port is known


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        parts = [p for p in self.path.split("?")[0].split("/") if p and p != ".."]
        if parts[:1] == ["magic"]:
            parts = parts[1:]
        path = os.path.join(ROOT, *parts) if parts else ""
        if not path or not os.path.isfile(path):
            self.send_error(404)
            return
        body = open(path, "rb").read()
        if path.endswith(".xml"):
            body = SAMPLE_BASE.sub(OWN_BASE.encode(), body)
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        trickle = parts[:1] == ["android"] and not path.endswith(".xml")
        chunks = 20 if trickle else 1
        step = max(1, -(-len(body) // chunks))
        try:
            for i in range(0, len(body), step):
                self.wfile.write(body[i:i + step])
                self.wfile.flush()
                if trickle:
                    time.sleep(SPREAD / chunks)
        except (BrokenPipeError, ConnectionResetError):
            pass


def watch_parent(server):
    deadline = time.time() + 120
    while time.time() < deadline:
        try:
            os.kill(PARENT, 0)
        except OSError:
            break
        time.sleep(0.3)
    server.shutdown()


def main():
    global OWN_BASE
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    port = server.server_address[1]
    OWN_BASE = f"http://127.0.0.1:{port}/magic/"
    with open(PORT_FILE, "w") as f:
        f.write(str(port))
    server.daemon_threads = True
    if os.fork():  # the parent returns once the port is bound, so the app finds it open
        os._exit(0)
    os.setsid()
    threading.Thread(target=watch_parent, args=(server,), daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
