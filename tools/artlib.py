"""Small drawing helpers shared by the art generators in tools/ (they write
our XML art packages, see docs/art-format.md)."""
import math


def pts(points):
    """A points attribute: "x,y x,y ..." with one decimal."""
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def star(r_out, r_in, n=5, cx=0.0, cy=0.0, turn=-90.0):
    """The corners of an n-pointed star, outer points first at `turn` degrees."""
    p = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p
