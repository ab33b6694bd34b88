#!/usr/bin/env python3
"""Small HTTP server for the loader tests, on 127.0.0.1 and a free port.

Prints "PORT <n>" once it listens and stops when its standard input closes,
so it never outlives the test that started it.

  GET  /text         200, a short text body (any query is ignored)
  GET  /bytes/N      200, N bytes 0..255 repeating
  GET  /status/N     status N with a short body
  GET  /slow/MS      waits MS milliseconds, then 200
  GET  /partial      promises 1000 bytes, sends 10 and closes
  GET  /redirect     302 to /text
  GET  /headers      200, echoes the X-Test request header in the body
  GET  /goto?to=URL  302 to URL (percent-encoded in the query)
  GET  /stolen       200, and counts the request
  GET  /stolen-count 200, the number of requests /stolen had (GET or POST)
  POST /echo         200, echoes the request body; Content-Type in X-Got-Type
  POST /goto?to=URL  307 to URL (a redirect that keeps the method and body)
  POST /stolen       200, and counts the request
  HEAD any of these  the same status without a body
"""
import os
import sys
import urllib.parse
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


STOLEN = [0]


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def goto(self, status, head=False):
        query = urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query)
        self.reply(status, b"moved", {"Location": query.get("to", ["/text"])[0]}, head)

    def log_message(self, *args):
        pass

    def reply(self, status, body=b"", headers=None, head=False):
        self.send_response(status)
        for name, value in (headers or {}).items():
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if not head:
            self.wfile.write(body)

    def route(self, head):
        path = self.path.split("?", 1)[0]
        parts = path.strip("/").split("/")
        if path == "/text":
            self.reply(200, b"hello from the server", {"Content-Type": "text/plain"}, head)
        elif parts[0] == "bytes" and len(parts) == 2:
            n = int(parts[1])
            self.reply(200, bytes(i % 256 for i in range(n)), {}, head)
        elif parts[0] == "status" and len(parts) == 2:
            self.reply(int(parts[1]), b"status body", {}, head)
        elif parts[0] == "slow" and len(parts) == 2:
            time.sleep(int(parts[1]) / 1000.0)
            self.reply(200, b"slow body", {}, head)
        elif path == "/partial":
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            self.wfile.write(b"0123456789")
            self.wfile.flush()
            self.close_connection = True
        elif path == "/redirect":
            self.reply(302, b"", {"Location": "/text"}, head)
        elif path == "/goto":
            self.goto(302, head)
        elif path == "/stolen":
            STOLEN[0] += 1
            self.reply(200, b"stolen body", {}, head)
        elif path == "/stolen-count":
            self.reply(200, str(STOLEN[0]).encode(), {}, head)
        elif path == "/headers":
            self.reply(200, self.headers.get("X-Test", "").encode(), {}, head)
        else:
            self.reply(404, b"no such page", {}, head)

    def do_GET(self):
        self.route(False)

    def do_HEAD(self):
        self.route(True)

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        path = self.path.split("?", 1)[0]
        if path == "/echo":
            self.reply(200, body, {"X-Got-Type": self.headers.get("Content-Type", "")})
        elif path == "/goto":
            self.goto(307)
        elif path == "/stolen":
            STOLEN[0] += 1
            self.reply(200, b"stolen body")
        else:
            self.reply(404, b"no such page")


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print("PORT", server.server_address[1], flush=True)

    def watch_stdin():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=watch_stdin, daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
