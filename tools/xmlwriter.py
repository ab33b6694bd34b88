"""The XML writer every data generator in tools/ uses: art packages
(docs/art-format.md) and level files (docs/level-formats.md).

A `Document` collects the file's lines; its writers keep one style for every
file: two spaces per level, attributes in the order given, one element per
line or, with `element`, a whole element on one line. `save` writes UTF-8
with "\\n" line ends, so a file is the same bytes on every machine.
"""
import os

DECLARATION = '<?xml version="1.0" encoding="utf-8"?>'


def escape_text(text):
    return str(text).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def escape_attr(value):
    return escape_text(value).replace('"', "&quot;").replace("\n", "&#10;").replace("\t", "&#09;")


def comment_text(text):
    """Text that a comment may hold: XML forbids "--" inside one (a command
    line's "--game"), so each such pair is written with a blank between."""
    text = str(text)
    while "--" in text:
        text = text.replace("--", "- -")
    return text


def attributes(pairs):
    """' a="1" b="x"' from (name, value) pairs or a dict; pairs whose value is None are left out."""
    items = pairs.items() if isinstance(pairs, dict) else pairs
    return "".join(f' {k}="{escape_attr(v)}"' for k, v in items if v is not None)


def element(tag, attrs=(), text=None, children=()):
    """A whole element on one line: <tag a="1">text<child/>...</tag>; children are
    (tag, attrs, text, children) tuples or ready strings. An element with
    neither text nor children is written <tag />."""
    inner = escape_text(text) if text else ""
    for child in children:
        inner += child if isinstance(child, str) else element(*child)
    if not inner:
        return f"<{tag}{attributes(attrs)} />"
    return f"<{tag}{attributes(attrs)}>{inner}</{tag}>"


def from_tree(el):
    """One line for an ElementTree element read from a file (its tail is dropped)."""
    return element(el.tag, el.attrib, el.text, [from_tree(c) + (c.tail or "") for c in el])


class Document:
    """The lines of one XML file."""

    def __init__(self, declaration=True):
        self.lines = [DECLARATION] if declaration else []

    def line(self, text=""):
        """A raw line, already indented and escaped."""
        self.lines.append(text)

    def comment(self, text, indent=""):
        self.lines.append(f"{indent}<!-- {comment_text(text)} -->")

    def open(self, tag, attrs=(), indent=""):
        self.lines.append(f"{indent}<{tag}{attributes(attrs)}>")

    def close(self, tag, indent=""):
        self.lines.append(f"{indent}</{tag}>")

    def empty(self, tag, attrs=(), indent=""):
        self.lines.append(f"{indent}<{tag}{attributes(attrs)}/>")

    def text(self, tag, text, attrs=(), indent=""):
        """<tag>text</tag> on one line."""
        self.lines.append(f"{indent}<{tag}{attributes(attrs)}>{escape_text(text)}</{tag}>")

    def content(self):
        return "\n".join(self.lines) + "\n"

    def save(self, path, prefix=""):
        """Writes the document (after `prefix`, e.g. a byte order mark) and says so."""
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(prefix + self.content())
        print("wrote", os.path.normpath(path))
