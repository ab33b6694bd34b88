#!/usr/bin/env python3
"""Writes the tile packages of the game-selection screen, one per button of
the catalogue data/Xml/Listing.xml: data/iconSwf/<Game>_<CODE>.art.

A tile `<Game>_<CODE>` extends the category's tile `Tile_<CODE>` of
iconSwf/TileTemplate.art and shows the picture class `Pic_<Game>` drawn
there; PICTURES names the tiles whose picture is another, BADGES the tiles
that carry a button of their own over the picture (a "new" ribbon, the
tutorial's play button). The catalogue and the template are hand-made
sources; this script only reads them.

Run: tools/art/tiles.py [--out DATA_DIR]
"""
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import datadir  # noqa: E402
from xmlwriter import Document  # noqa: E402

# Tiles whose picture is not Pic_<Game>.
PICTURES = {"video_TUT": "Pic_video"}
# Tiles with a button class over the picture.
BADGES = {
    "video_TUT": "TutBtn",
    "DivuzUde_SEQ": "GameTileBtnNew",
    "FunwithCars_ARR": "GameTileBtnNew",
    "Snooker_CRD": "GameTileBtnNew",
}


def tiles(listing):
    """The catalogue's tile names, in display order."""
    return [b.get("name") for b in ET.parse(listing).getroot().iter("button")]


def write_tile(data_dir, tile):
    game, code = tile.rsplit("_", 1)
    doc = Document()
    doc.open("package")
    doc.empty("include", [("href", "iconSwf/TileTemplate.art")], "  ")
    doc.open("class", [("name", tile), ("extends", f"Tile_{code}")], "  ")
    doc.empty("clip", [("name", "pic"), ("class", PICTURES.get(tile, f"Pic_{game}")), ("y", "-38")], "    ")
    if tile in BADGES:
        doc.empty("clip", [("name", "btn"), ("class", BADGES[tile])], "    ")
    doc.close("class", "  ")
    doc.close("package")
    doc.save(os.path.join(data_dir, "iconSwf", f"{tile}.art"))


def main(data_dir):
    names = tiles(os.path.join(datadir.DATA, "Xml", "Listing.xml"))
    unknown = sorted((set(PICTURES) | set(BADGES)) - set(names))
    if unknown:
        sys.exit("tiles.py: not in the catalogue: " + ", ".join(unknown))
    for tile in names:
        write_tile(data_dir, tile)


if __name__ == "__main__":
    main(datadir.parse(__doc__).out)
