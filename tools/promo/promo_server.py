#!/usr/bin/env python3
"""A small stand-in of the more-apps host, to see the cross-promotion in a run.

It makes a folder of sample files in the layout the app fetches (the two
version files, the two thumbs lists, PNG icons and one web page) and serves
it with Python's http.server on this machine:

    tools/promo/promo_server.py                 serve on 127.0.0.1:8765
    tools/promo/promo_server.py --port 9000 --panel-icons 12
    tools/promo/promo_server.py --make DIR --base http://127.0.0.1:8765/
                                                only write the files into DIR

Then start the app against it (it prints the line):

    scripts/run --set promo.moreAppsHost=http://127.0.0.1:8765/ \\
                --set promo.moreAppsPrefix=http://127.0.0.1:8765/store/

--panel-icons N puts N apps on the start-up panel (more than six rows of
icons need the panel's scrolling); --version N sets both version files, so
raising it makes the app download the lists again.
"""
import argparse
import functools
import http.server
import os
import struct
import sys
import tempfile
import zlib

PANEL_VERSION = "versionInfo/Dizovazazur-lumettastyle_Android.txt"
PANEL_LIST = "xmlForThumbs/Dizovazazur-lumettastyle_Android.xml"
STRIP_VERSION = "versionInfo/Didirazodez-BottomMoreapps_Android.txt"
STRIP_LIST = "xmlForThumbs/Didirazodez-BottomMoreapps_Android.xml"

COLOURS = [(255, 70, 90), (255, 140, 26), (255, 210, 63), (43, 182, 115), (77, 166, 255), (155, 93, 229),
           (240, 98, 146), (0, 184, 169)]
SHAPES = ["circle", "triangle", "square", "diamond"]


def png(width, height, pixel):
    """A PNG file of RGBA pixels; `pixel(x, y)` gives (r, g, b, a)."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def icon(index, size=160):
    """An app icon: a rounded square in one colour with a white figure."""
    r, g, b = COLOURS[index % len(COLOURS)]
    shape = SHAPES[index % len(SHAPES)]
    radius = size * 0.2
    half = size / 2

    def inside_rounded(x, y):
        cx = min(max(x, radius), size - radius)
        cy = min(max(y, radius), size - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius

    def inside_figure(x, y):
        dx, dy = x - half, y - half
        if shape == "circle":
            return dx * dx + dy * dy <= (size * 0.26) ** 2
        if shape == "square":
            return abs(dx) <= size * 0.22 and abs(dy) <= size * 0.22
        if shape == "diamond":
            return abs(dx) + abs(dy) <= size * 0.3
        return dy <= size * 0.22 and dy >= -size * 0.26 + abs(dx) * 1.7 - size * 0.0

    def pixel(x, y):
        if not inside_rounded(x + 0.5, y + 0.5):
            return (0, 0, 0, 0)
        if inside_figure(x + 0.5, y + 0.5):
            return (255, 255, 255, 255)
        shade = 1 - 0.25 * (y / size)
        return (int(r * shade), int(g * shade), int(b * shade), 255)

    return png(size, size, pixel)


def thumbs_list(base, entries, with_id):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<moreApps>", "  <download>"]
    lines += [f"    <list>{base}icons/{e['image']}</list>" for e in entries]
    lines += ["  </download>", "  <functions>"]
    for e in entries:
        extra = f' id="{e["id"]}" Name="{e["name"]}"' if with_id else ""
        lines.append(f'    <Img Image="{e["image"]}" type="{e["type"]}" scale="{e["scale"]}" autoplay="false"'
                     f' ImageClicklink="{e["link"]}"{extra}/>')
    lines += ["  </functions>", "  <section>", "    <set><subset>kids,learning</subset></set>", "  </section>",
              "</moreApps>"]
    return "\n".join(lines) + "\n"


def make(folder, base, panel_icons=6, version="1"):
    if not base.endswith("/"):
        base += "/"
    for sub in ("versionInfo", "xmlForThumbs", "icons", "pages"):
        os.makedirs(os.path.join(folder, sub), exist_ok=True)
    count = max(panel_icons, 6)
    for i in range(count):
        with open(os.path.join(folder, "icons", f"app{i + 1}.png"), "wb") as f:
            f.write(icon(i))
    store = "https://store.example/store/apps/details?id=example.sampleapp"
    panel = [{"image": f"app{i + 1}.png", "type": "appstore", "scale": "0.25", "link": f"{store}{i + 1}",
              "id": str(i + 1), "name": f"Sample app {i + 1}"} for i in range(panel_icons)]
    strip = [{"image": f"app{i + 1}.png", "type": "appstore", "scale": "0.15", "link": f"{store}{i + 1}"}
             for i in range(5)]
    strip.append({"image": "app6.png", "type": "html", "scale": "0.15", "link": f"{base}pages/sample.html"})
    files = {
        PANEL_VERSION: version + "\n",
        STRIP_VERSION: version + "\n",
        PANEL_LIST: thumbs_list(base, panel, True),
        STRIP_LIST: thumbs_list(base, strip, False),
        "pages/sample.html": ('<!doctype html><html><body><h1>Sample app</h1>'
                              f'<p><a href="{base}store/?asin=SAMPLE0001">Get it</a></p>'
                              '<p><a href="back">Back</a></p></body></html>\n'),
    }
    for rel, text in files.items():
        with open(os.path.join(folder, rel), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--port", type=int, default=8765)
    ap.add_argument("--panel-icons", type=int, default=6)
    ap.add_argument("--version", default="1")
    ap.add_argument("--make", metavar="DIR", help="only write the sample files into DIR")
    ap.add_argument("--base", help="the address the files are served at (with --make)")
    args = ap.parse_args()
    base = args.base or f"http://127.0.0.1:{args.port}/"
    if args.make:
        make(args.make, base, args.panel_icons, args.version)
        return
    folder = tempfile.mkdtemp(prefix="more-apps-")
    make(folder, base, args.panel_icons, args.version)
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    print(f"serving {folder} at {base}")
    print(f"run the app with: scripts/run --set promo.moreAppsHost={base} --set promo.moreAppsPrefix={base}store/")
    sys.stdout.flush()
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
