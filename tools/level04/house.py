"""What the movies of level 4's houses share: the door to the square, the rest frame "Dnn" and the
walks "Dnn-prichod" (in from the square) and "Dnn-odchod" (out to it), all on the main timeline, with
the party as a plain shape.

A house module builds on it and adds its own frames after the pattern's:

    from level04.house import House

    def build(m):
        h = House(m, 4, "House 4: the bonsai stand")       # door, rest, walks; the party
        first, last = h.animation("04-strom", 30)          # own labels: "04-strom" … "04-stromend"
        h.t.label("vcelySound", first + 5)
        h.t.clip("bonzaie", 480, 300, frames=60)           # children as with any scene

Frames (main timeline): the rest "Dnn" (stopped) at `rest`, the walk in right after it, then the walk
out; `free` is the first frame after the pattern, where `animation` places the house's own animations
one after the other. `House(..., rest=N)` moves the whole pattern to frame N (house 1 plays its
introduction before it); `rest_label=` names the rest frame where a house's scene overrides
`restLabel()` (house 16: "D16-rozcesti01"). The door is the hot spot `dvereButton` by default; `door=None` leaves it to
the module (house 2's door lies inside its hen-house clip: `h.door(clip, x, y)`).
"""

from __future__ import annotations

from scenemovie.movie import Movie, Timeline

# Frames of one walk, label to closing label.
WALK = 18
# Where the party stands at rest, and where the door is (a walk starts or ends there).
REST_POINT = (480, 430)
DOOR = (830, 170, 100, 240)
SQUARE = 22


def house_label(n: int, suffix: str = "") -> str:
    return f"D{n:02d}{suffix}"


def party_walks(t: Timeline, shape: Timeline, rest: int, prichod: tuple[int, int], odchod: tuple[int, int],
                door_box=DOOR) -> None:
    """The party's shape on `t`: resting at `rest`, walking in from the door and out to it."""
    door = (door_box[0] + door_box[2] / 2, door_box[1] + door_box[3])
    t.place(None, shape, *REST_POINT, at=rest)
    t.place(None, shape, *door, at=prichod, tween=True).key(prichod[1], x=REST_POINT[0], y=REST_POINT[1])
    t.place(None, shape, *REST_POINT, at=odchod, tween=True).key(odchod[1], x=door[0], y=door[1])


class House:
    """The main timeline of house `n` with the pattern's frames; `t` is that timeline."""

    def __init__(self, m: Movie, n: int, title: str, rest: int = 2, door: str | None = "dvereButton",
                 door_box=DOOR, party=True, rest_label: str | None = None):
        m.title(title)
        self.m = m
        self.n = n
        self.t: Timeline = m.root
        self.rest = rest
        self.prichod = (rest + 1, rest + WALK)
        self.odchod = (rest + WALK + 1, rest + 2 * WALK)
        self.free = rest + 2 * WALK + 1
        self.door_box = door_box
        self._frames = self.free - 1
        self.t.frames(self._frames)
        self.t.label(rest_label or house_label(n), rest).stop(rest)
        self.t.walk(house_label(n, "-prichod"), *self.prichod)
        self.t.walk(house_label(n, "-odchod"), *self.odchod, stop_end=True)
        if door:
            self.door(self.t, door)
        if party:
            self.party()

    def frames(self, n: int) -> "House":
        """At least `n` frames on the main timeline."""
        self._frames = max(self._frames, n)
        self.t.frames(self._frames)
        return self

    def animation(self, name: str, length: int, stop_end: bool = True) -> tuple[int, int]:
        """The house's own animation after the last one: `name` … `name`end, `length` frames; stopped
        at its end unless `stop_end` is false. Returns its first and last frame."""
        first = self.free
        last = first + length - 1
        self.free = last + 1
        self.frames(last)
        self.t.walk(name, first, last, stop_end=stop_end)
        return first, last

    def door(self, t: Timeline, name: str = "dvereButton", x=None, y=None) -> Timeline:
        """The door to the square as a hot spot of `t` (the main timeline or a clip of it)."""
        dx, dy, w, h = self.door_box
        return t.exit(name, dx if x is None else x, dy if y is None else y, w, h, to=str(SQUARE))

    def party(self) -> None:
        """The party: walking in from the door, resting, walking out to it."""
        shape = self.m.symbol(self.m.unique_id("party"), kind="shape")
        shape.rect(-30, -60, 60, 60, "#8E5572")
        party_walks(self.t, shape, self.rest, self.prichod, self.odchod, self.door_box)
