#!/usr/bin/env python3
# Two servers on 127.0.0.1: the first answers every request with a 302 to the
# second, which logs each request it gets (method, path, Authorization header)
# to the file named as the first argument. Prints both ports on one line.
import http.server
import sys
import threading

log_path = sys.argv[1]


class Recorder(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_HEAD(self):
        with open(log_path, "a") as log:
            log.write("%s %s %s\n" % (self.command, self.path, self.headers.get("Authorization", "-")))
        self.send_response(404)
        self.send_header("Content-Length", "0")
        self.end_headers()

    do_GET = do_HEAD


recorder = http.server.HTTPServer(("127.0.0.1", 0), Recorder)
target = "http://127.0.0.1:%d/elsewhere" % recorder.server_address[1]


class Redirect(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_HEAD(self):
        self.send_response(302)
        self.send_header("Location", target)
        self.send_header("Content-Length", "0")
        self.end_headers()

    do_GET = do_HEAD


redirect = http.server.HTTPServer(("127.0.0.1", 0), Redirect)
threading.Thread(target=recorder.serve_forever, daemon=True).start()
print(redirect.server_address[1], recorder.server_address[1], flush=True)
redirect.serve_forever()
