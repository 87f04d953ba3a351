#!/usr/bin/env python3
"""Serves the browser edition's site on 127.0.0.1: each file's brotli or gzip copy (FILE.br,
FILE.gz beside it) when the browser accepts that encoding, with Content-Encoding and Vary; the
MIME types the page needs; and no-cache, so a browser checks each file (If-Modified-Since) and a
new version is seen.
Usage: web-serve.py PORT DIRECTORY"""
import email.utils
import http.server
import os
import sys

TYPES = {".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
         ".js": "text/javascript", ".mjs": "text/javascript", ".css": "text/css",
         ".html": "text/html; charset=utf-8", ".svg": "image/svg+xml", ".png": "image/png"}


EXTENSIONS = {"br": ".br", "gzip": ".gz"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's address
            path = os.path.join(path, "index.html")
        accepted = [e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")]
        encoding = next((e for e in ("br", "gzip")
                         if e in accepted and os.path.isfile(path + EXTENSIONS[e])), None)
        if encoding is None or not os.path.isfile(path):
            return super().send_head()
        packed = path + EXTENSIONS[encoding]
        try:
            stream = open(packed, "rb")
        except OSError:
            return super().send_head()
        stat = os.fstat(stream.fileno())
        modified = max(stat.st_mtime, os.stat(path).st_mtime)
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if int(modified) <= email.utils.parsedate_to_datetime(since).timestamp():
                    stream.close()
                    self.send_response(304)
                    self.send_header("Vary", "Accept-Encoding")
                    self.end_headers()
                    return None
            except (TypeError, ValueError, OverflowError):
                pass
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Last-Modified", self.date_time_string(int(modified)))
        self.end_headers()
        return stream

    def log_message(self, *args):
        if os.environ.get("MIMIC_SERVER_LOG"):
            super().log_message(*args)


def main():
    port, directory = int(sys.argv[1]), sys.argv[2]
    handler = lambda *a, **k: Handler(*a, directory=directory, **k)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()
