"""What the art packages of the order-matching games (DressUp,
IceCreamTime, SmoothieMaker) share beyond the sequence frame's parts: the
frame labels of their item clips and their root class, which adds each
game's intro and transition clips to the template's play screen.
"""


def labelled_frames(p, names, first=1):
    """One frame label per name, from frame `first` on (the item clips' flavour and juice frames)."""
    for i, name in enumerate(names, first):
        p.w(f'    <label frame="{i}" name="{name}"/>')


def order_root(p, extra, pages=3):
    """The game's root class: the template's two screens with the game's own
    parts, then `extra`, (name, class, attributes) of the clips only it has
    on the play screen (hidden until the game shows them)."""
    g = p.game
    p.cls(g, extends="SequenceTemplate", comment="The game's root: the template's two screens with the game's own parts.")
    for n in range(pages + 1, 4):
        p.w(f'    <remove name="selectionScreen{n}"/>')
    p.w(f'    <clip name="gmeHeader" class="{g}Header" x="640" y="0" frames="1"/>')
    p.w(f'    <clip name="grid" class="{g}Grid" x="640" y="360" frames="2"/>')
    p.w(f'    <clip name="slate" class="{g}Slate" x="640" y="572" frames="2"/>')
    p.w(f'    <clip name="covertut" class="{g}TutorialOverlay" x="640" y="360" visible="false" frames="2"/>')
    p.w(f'    <clip name="victoryAnimation" class="{g}Victory" x="640" y="360" mouseEnabled="false" frames="2"/>')
    for name, cls, attrs in extra:
        p.w(f'    <clip name="{name}" class="{g}{cls}" x="640" y="360" visible="false" {attrs}frames="2"/>')
    p.end()
