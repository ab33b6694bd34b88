"""Parts the path-tile ride games draw alike: a tray panel whose pieces the
game spaces out from its centre."""
from pathtile_art import cls, end


def tray(w, name, pieces, colour, edge):
    """`name`: a band 230 high holding `pieces` piece clips t1.. at its centre line."""
    cls(w, name, frames=1)
    w(f'    <roundrect name="panel" px="-1600" py="-115" w="3200" h="230" radius="0" fill="{colour}" fillAlpha="0.9"/>')
    w(f'    <rect name="edge" x="-1600" y="-115" w="3200" h="10" fill="{edge}"/>')
    w(f'    <repeat name="t{{n}}" count="{pieces}" x="0" y="0" dx="0"><clip class="PtPiece"/></repeat>')
    end(w)
