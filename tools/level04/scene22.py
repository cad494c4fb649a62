"""Level 4, scene 22: the town square, the hub of the town.

Frame 2 is the square with nobody walking (where the square stands when it was entered by an exit it
does not know). The walks in follow, one per exit the party can come back by: "Mesto-D01" …
"Mesto-D17" from the houses and "Mesto-mrav01" from the street (and from the tunnel), each stopped on
its closing label. The eighteen exits `button1` … `button18` lie round the square, each labelled with
the place it leads to; the square plays no walk out.
"""

from scenemovie.movie import Movie

from level04 import street

STEM = "4_22"

WALK = 10
CENTRE = (480, 440)
BOX = (90, 110)
STREET = 18


def exit_box(n: int) -> tuple[int, int]:
    """Where exit n lies: houses 1-9 along the top, 10-17 along the middle, the street at the bottom."""
    if n == STREET:
        return 430, 480
    if n <= 9:
        return 20 + (n - 1) * 104, 40
    return 60 + (n - 10) * 112, 200


def door(n: int) -> tuple[float, float]:
    """Where the walk in by exit n starts: the middle of the exit's lower edge."""
    x, y = exit_box(n)
    return x + BOX[0] / 2, y + BOX[1]


def walk_label(n: int) -> str:
    return "Mesto-mrav01" if n == STREET else f"Mesto-D{n:02d}"


def build(m: Movie) -> None:
    m.title("Level 4, scene 22: the town square")
    t, party = street.rest(m, *CENTRE)
    street.walks(t, party, [(walk_label(n), WALK, door(n), CENTRE, []) for n in range(1, STREET + 1)])
    for n in range(1, STREET + 1):
        x, y = exit_box(n)
        t.exit(f"button{n}", x, y, *BOX, to="street" if n == STREET else f"house {n}")
