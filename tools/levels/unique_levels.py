"""A level file holds every level once: two levels of a game that differ only
in their number or category band are the same puzzle twice. The level
generators refuse such a file before they write it.

    from unique_levels import refuse_duplicates
    refuse_duplicates(doc.content(), "Loop.xml")
"""
import re
import sys
import xml.etree.ElementTree as ET

# Attributes that number or file a level, not what it is.
IGNORED = ("no", "category")


def level_key(el):
    """What a level is: its tag, its other attributes and its whole content."""
    attrs = sorted((k, v) for k, v in el.attrib.items() if k not in IGNORED)
    kids = tuple(ET.tostring(c, encoding="unicode").strip() for c in el)
    return el.tag, tuple(attrs), (el.text or "").strip(), kids


def duplicates(text):
    """Groups of level numbers (from 1, in file order) that are the same level."""
    root = ET.fromstring(re.sub(r"<!--.*?-->", "", text, flags=re.S))
    seen = {}
    for n, el in enumerate(root, 1):
        seen.setdefault(level_key(el), []).append(n)
    return [group for group in seen.values() if len(group) > 1]


def refuse_duplicates(text, name):
    """Stops the generator when the file `name` would hold a level twice."""
    groups = duplicates(text)
    if groups:
        sys.exit(f"{name}: the same level stands more than once: "
                 + "; ".join(" = ".join(f"level {n}" for n in g) for g in groups))
