"""What the art generators of the questionnaire, the music loop toy and the
tutorial videos share: the package writer and its one fix-up of shapes."""
import os
import re

_CIRCLE_XY = re.compile(r'(<circle\b[^>]*?)\s(x|y)="')


def _place_circles_in_shapes(lines):
    """Inside a <shape>, a circle is placed by its primitive offset (px, py), not by x and y."""
    out, depth = [], 0
    for line in lines:
        s = line.strip()
        if depth and s.startswith("<circle"):
            line = _CIRCLE_XY.sub(lambda m: f'{m.group(1)} p{m.group(2)}="', line)
            line = _CIRCLE_XY.sub(lambda m: f'{m.group(1)} p{m.group(2)}="', line)
        if s.startswith("<shape") and not s.endswith("/>"):
            depth += 1
        elif s.startswith("</shape>"):
            depth -= 1
        out.append(line)
    return out


def package(comment, classes):
    """The package text: `classes` is a list of line lists, one per class."""
    out = ['<?xml version="1.0" encoding="utf-8"?>', f"<!-- {comment} -->", "<package>"]
    for c in classes:
        out.append("")
        out.extend("  " + line for line in c)
    out.append("</package>")
    return "\n".join(_place_circles_in_shapes(out)) + "\n"


def write(out_dir, files):
    """Writes {relative path: text} under the data folder `out_dir`."""
    for rel, content in files.items():
        path = os.path.join(out_dir, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(content)
        print(f"{rel}: {len(content)} bytes")
