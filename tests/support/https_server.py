"""An HTTPS server for tests on 127.0.0.1. GET /body answers "secure", /to-https redirects
to its own /body and /to-http to the plain address given. Prints "PORT <n>" once it listens
and runs until its standard input closes.

usage: https_server.py CERT KEY HTTP_ADDRESS
"""
import http.server
import ssl
import sys
import threading


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if self.path == "/body":
            self.answer(200, b"secure")
        elif self.path == "/to-https":
            self.redirect("https://127.0.0.1:%d/body" % self.server.server_port)
        elif self.path == "/to-http":
            self.redirect(sys.argv[3])
        else:
            self.answer(404, b"missing")

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def redirect(self, location):
        self.send_response(302)
        self.send_header("Location", location)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def log_message(self, *args):
        pass


def main():
    cert, key = sys.argv[1], sys.argv[2]
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print("PORT %d" % server.server_port, flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    sys.stdin.read()
    server.shutdown()


main()
