#!/usr/bin/env python3
# A binary cache as the tool's http provider speaks to it: GET and HEAD give
# a stored file or 404, PUT stores one. Listens on 127.0.0.1 on a free port,
# prints the port, and logs each request's method, path and Authorization
# header to the file named as its first argument.
import http.server
import sys

stored = {}
log_path = sys.argv[1] if len(sys.argv) > 1 else None


class Cache(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def note(self):
        if log_path:
            with open(log_path, "a") as log:
                log.write("%s %s %s\n" % (self.command, self.path, self.headers.get("Authorization", "-")))

    def do_HEAD(self):
        self.note()
        if self.path.startswith("/refuse/"):  # a mirror that wants another token
            self.send_response(403)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        self.send_response(200 if self.path in stored else 404)
        self.send_header("Content-Length", str(len(stored.get(self.path, b""))))
        self.end_headers()

    def do_GET(self):
        self.do_HEAD()
        if self.path in stored:
            self.wfile.write(stored[self.path])

    def do_PUT(self):
        self.note()
        length = int(self.headers.get("Content-Length", "0"))
        stored[self.path] = self.rfile.read(length)
        self.send_response(200)
        self.send_header("Content-Length", "0")
        self.end_headers()


server = http.server.HTTPServer(("127.0.0.1", 0), Cache)
print(server.server_address[1], flush=True)
server.serve_forever()
