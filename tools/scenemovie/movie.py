"""A compact way to describe a placeholder scene movie and write it in our movie format.

How a scene module describes its movie
--------------------------------------
Shared by every level's data tool. Each scene has one module in its level's folder
(`tools/level01/sceneNN.py` for level 1), with a function `build(m)` that receives a fresh `Movie`
for its file ("data/01/1_NN.movie.json") and fills in its main timeline, `m.root`:

    from scenemovie.movie import Movie

    def build(m: Movie) -> None:
        m.title("Scene 4: the snail and the hollow")     # text on the backdrop
        t = m.root
        t.frames(300)                                     # frame 1 stays empty, as in every scene
        t.label("04-rozcesti01", 2).stop(2)               # rest label with a stop action
        t.walk("04-z-04-do-05", 10, 40)                   # "04-z-04-do-05" at 10, "...end" at 40
        t.exit("button5", 820, 300, 120, 200, to="5")     # exit hot spot (labelled rectangle)
        t.hotspot("ulitaButton", 300, 400, 80, 60)        # tap area, labelled with its name
        ulita = t.clip("ulitaBonus", 320, 420, frames=60) # a child clip with its own timeline ...
        ulita.label("ulitovec-akce01", 20).stop(1, 60)    # ... its labels and stops
        ulita.hotspot("button", -40, -30, 80, 60)         # ... and children of its own
        t.clip("feather", 500, 200, at=(120, 180))        # exists on frames 120-180 only
        t.strands(3, 200, 500)                            # hair strands ch1, ch2, ch3

Every call returns something to chain or fill: `Timeline` methods that add a child return the
child's own `Timeline` (for `clip`, `hotspot`, `exit`, `strand`) or a `Placement` (for `place`),
whose `key(frame, ...)` adds a keyframe. `at=(first, last)` limits a child to those frames of its
parent (`at=5` to one frame); without it the child is on every frame (for the main timeline,
frames 2 to the end, since frame 1 of a scene movie is empty). `x`, `y` and keyword state
(`rotation`, `scaleX`, `scaleY`, `alpha`, `visible`, `tween`, `keys`) go to the placement.

Shapes drawn into a timeline's own artwork: `rect`, `circle`, `ellipse`, `polygon`, `text`.
A symbol that several children share: `s = m.symbol("leaf", frames=10)`, then
`t.place("leaf1", s, x, y)`.

The module may define `STEM` ("1_04"); by default it is "1_" + the two digits of its file name.
`python3 tools/make_level01.py` writes every movie; `python3 tools/make_level01.py 4 6` only
those of scenes 4 and 6. Labels, stops and child frame ranges are checked here before anything is
written, so a mistake names the scene and the clip.
"""

from __future__ import annotations

import json
from pathlib import Path

STAGE_W = 960
STAGE_H = 600

# Placeholder colours: what the eye should find in a snapshot.
EXIT_FILL = "#FFD23F"
HOTSPOT_FILL = "#FF6F59"
CLIP_FILL = "#6C8EAD"
STRAND_FILL = "#3B2F2F"


class MovieError(ValueError):
    pass


def _shape(kind, value, fill=None, alpha=None, line=None):
    item = {kind: value}
    if fill is not None:
        item["fill"] = fill
    if alpha is not None:
        item["fillAlpha"] = alpha
    if line is not None:
        item["line"] = line
    if fill is None and line is None:
        item["fill"] = CLIP_FILL
    return item


class Placement:
    """A placed child of a timeline: its name, symbol, frame range and state."""

    def __init__(self, data: dict):
        self.data = data

    def key(self, frame: int, tween: bool = False, **state) -> "Placement":
        k = {"frame": frame}
        k.update(state)
        if tween:
            k["tween"] = True
        self.data.setdefault("keys", []).append(k)
        return self


class Timeline:
    """The main timeline of a movie or the timeline of one of its symbols."""

    def __init__(self, movie: "Movie", sid: str, frames: int = 1, kind: str = "clip"):
        self.movie = movie
        self.sid = sid
        self.kind = kind
        self._frames = frames
        self._labels: list[tuple[str, int]] = []
        self._stops: list[int] = []
        self._artwork: list[dict] = []
        self._children: list[dict] = []
        self._linkage: str | None = None
        self.first_frame = 1  # where children without `at` begin

    # ---- the timeline itself ----
    def frames(self, n: int) -> "Timeline":
        self._frames = n
        return self

    @property
    def total(self) -> int:
        return self._frames

    def label(self, name: str, frame: int) -> "Timeline":
        self._labels.append((name, frame))
        return self

    def labels(self, pairs) -> "Timeline":
        items = pairs.items() if isinstance(pairs, dict) else pairs
        for name, frame in items:
            self.label(name, frame)
        return self

    def stop(self, *frames: int) -> "Timeline":
        self._stops.extend(frames)
        return self

    def walk(self, name: str, first: int, last: int, stop_end: bool = False) -> "Timeline":
        """An animation: its label at `first`, its closing label (name + "end") at `last`."""
        self.label(name, first)
        self.label(name + "end", last)
        if stop_end:
            self.stop(last)
        return self

    def linkage(self, name: str) -> "Timeline":
        self._linkage = name
        return self

    # ---- artwork ----
    def rect(self, x, y, w, h, fill=None, alpha=None, line=None) -> "Timeline":
        self._artwork.append(_shape("rect", [x, y, w, h], fill, alpha, line))
        return self

    def circle(self, x, y, r, fill=None, alpha=None, line=None) -> "Timeline":
        self._artwork.append(_shape("circle", [x, y, r], fill, alpha, line))
        return self

    def ellipse(self, x, y, w, h, fill=None, alpha=None, line=None) -> "Timeline":
        self._artwork.append(_shape("ellipse", [x, y, w, h], fill, alpha, line))
        return self

    def polygon(self, points, fill=None, alpha=None, line=None) -> "Timeline":
        self._artwork.append(_shape("polygon", [list(p) for p in points], fill, alpha, line))
        return self

    def text(self, value: str, x=0, y=0, w=160, h=20, size=12, color="#000000", name=None) -> "Timeline":
        item = {"text": value, "box": [x, y, w, h], "size": size, "color": color}
        if name:
            item["name"] = name
        self._artwork.append(item)
        return self

    # ---- children ----
    def place(self, name: str | None, symbol, x=0, y=0, at=None, **state) -> Placement:
        """Place a symbol (a `Timeline` or a symbol id) as a child named `name`."""
        sid = symbol.sid if isinstance(symbol, Timeline) else symbol
        data: dict = {"symbol": sid}
        if name is not None:
            data["name"] = name
        if at is None:
            if self.first_frame > 1:
                data["frames"] = [self.first_frame, max(self.first_frame, self._frames)]
                data["_auto"] = True  # stretched to the final frame count when written
        elif isinstance(at, int):
            data["frame"] = at
        else:
            data["frames"] = [at[0], at[1]]
        if x:
            data["x"] = x
        if y:
            data["y"] = y
        data.update(state)
        self._children.append(data)
        return Placement(data)

    def clip(self, name: str, x=0, y=0, frames=1, at=None, w=60, h=40, fill=CLIP_FILL,
             art=True, **state) -> "Timeline":
        """A child clip with a timeline of its own; by default a small labelled box as its art."""
        sym = self.movie.symbol(self.movie.unique_id(f"{self.sid}.{name}"), frames=frames)
        if art:
            sym.rect(-w / 2, -h / 2, w, h, fill, 0.6).text(name, -w / 2, -h / 2, max(w, 60), 16, size=10)
        self.place(name, sym, x, y, at, **state)
        return sym

    def sprite(self, name: str, x=0, y=0, at=None, **state) -> "Timeline":
        """A child `Sprite` (one frame) with no art of its own."""
        sym = self.movie.symbol(self.movie.unique_id(f"{self.sid}.{name}"), kind="sprite")
        self.place(name, sym, x, y, at, **state)
        return sym

    def hotspot(self, name: str, x, y, w, h, at=None, label=None, fill=HOTSPOT_FILL, **state) -> "Timeline":
        """A tap area: a translucent rectangle with its name, top-left corner at (x, y)."""
        sym = self.movie.symbol(self.movie.unique_id(f"{self.sid}.{name}"))
        sym.rect(0, 0, w, h, fill, 0.35, line={"width": 2, "color": fill})
        sym.text(label or name, 4, 4, max(w - 8, 40), 16, size=11)
        self.place(name, sym, x, y, at, **state)
        return sym

    def exit(self, name: str, x, y, w, h, to, at=None, **state) -> "Timeline":
        """An exit hot spot, labelled with the scene it leads to."""
        return self.hotspot(name, x, y, w, h, at, label=f"{name} -> {to}", fill=EXIT_FILL, **state)

    def strand(self, name: str, x, y, rotation=0.0, flip=False, at=None) -> "Timeline":
        """A hair strand: 150 poses, resting on frame 50; `flip` mirrors it (scaleX -1)."""
        state = {"rotation": rotation} if rotation else {}
        if flip:
            state["scaleX"] = -1
        self.place(name, self.movie.strand_symbol(), x, y, at, **state)
        return self.movie.strand_symbol()

    def strands(self, count: int, x, y, dx=24, rotation=0.0, prefix="ch", at=None) -> list[str]:
        """`count` strands named ch1 ... chN in a row from (x, y)."""
        names = []
        for i in range(1, count + 1):
            n = f"{prefix}{i}"
            self.strand(n, x + (i - 1) * dx, y, rotation, flip=(i % 2 == 0), at=at)
            names.append(n)
        return names

    # ---- output ----
    def check(self, where: str) -> None:
        n = self._frames
        if n < 1:
            raise MovieError(f"{where}: {n} frames")
        for name, f in self._labels:
            if not 1 <= f <= n:
                raise MovieError(f'{where}: label "{name}" at frame {f} is outside 1..{n}')
        for f in self._stops:
            if not 1 <= f <= n:
                raise MovieError(f"{where}: stop at frame {f} is outside 1..{n}")
        names = set()
        for c in self._children:
            rng = c.get("frames") or [c.get("frame", 1), c.get("frame", n)]
            if c.get("_auto"):
                rng = c["frames"] = [c["frames"][0], n]
            if not (1 <= rng[0] <= rng[1] <= n):
                raise MovieError(f'{where}: child "{c.get("name")}" frames {rng} outside 1..{n}')
            for k in c.get("keys", []):
                if not rng[0] <= k["frame"] <= rng[1]:
                    raise MovieError(f'{where}: child "{c.get("name")}" key at {k["frame"]} outside {rng}')
            if c.get("name"):
                names.add(c["name"])

    def to_json(self) -> dict:
        d: dict = {}
        if self.kind != "clip":
            d["kind"] = self.kind
        if self.kind != "sprite" and self._frames != 1:
            d["frames"] = self._frames
        if self._labels:
            d["labels"] = [{"name": n, "frame": f} for n, f in self._labels]
        if self._stops:
            d["stops"] = sorted(set(self._stops))
        if self._artwork:
            d["artwork"] = self._artwork
        if self._children:
            d["children"] = [{k: v for k, v in c.items() if not k.startswith("_")} for c in self._children]
        if self._linkage:
            d["linkage"] = self._linkage
        return d


class Movie:
    """One scene movie: its main timeline `root` and the symbols its children are made of."""

    def __init__(self, stem: str, title: str | None = None):
        self.stem = stem
        self.symbols: dict[str, Timeline] = {}
        self._title = title or stem
        self._strand: Timeline | None = None
        self.root = Timeline(self, "root", frames=2)
        self.root.first_frame = 2
        backdrop = self.symbol("backdrop", kind="sprite")
        backdrop.rect(0, 0, STAGE_W, STAGE_H, "#CFE3C4")
        self._backdrop = backdrop
        self.root.place("backdrop", backdrop)

    def title(self, text: str) -> "Movie":
        self._title = text
        return self

    def unique_id(self, base: str) -> str:
        sid, n = base, 2
        while sid in self.symbols:
            sid, n = f"{base}#{n}", n + 1
        return sid

    def symbol(self, sid: str, frames: int = 1, kind: str = "clip") -> Timeline:
        if sid in self.symbols:
            raise MovieError(f"{self.stem}: symbol {sid} made twice")
        t = Timeline(self, sid, frames, kind)
        self.symbols[sid] = t
        return t

    def strand_symbol(self) -> Timeline:
        if self._strand is None:
            s = self.symbol("strand", frames=150)
            s.stop(1)
            pose = self.symbol("strandPose", kind="shape")
            pose.rect(-2, -60, 4, 60, STRAND_FILL)
            # The pose bends with the frame: frame 1 leans one way, 150 the other, 50 is the rest pose.
            s.place(None, pose, rotation=-30, tween=True).key(50, rotation=0, tween=True).key(150, rotation=40)
            self._strand = s
        return self._strand

    def to_json(self) -> dict:
        self._backdrop.text(self._title, 12, 8, 600, 26, size=20, color="#204020")
        self.root.check(f"{self.stem} main timeline")
        for sid, s in self.symbols.items():
            s.check(f"{self.stem} symbol {sid}")
        return {
            "format": "verdigrove-movie",
            "version": 1,
            "frameRate": 25,
            "stage": {"width": STAGE_W, "height": STAGE_H},
            "timeline": self.root.to_json(),
            "symbols": {sid: s.to_json() for sid, s in self.symbols.items()},
        }

    def write(self, folder: Path) -> Path:
        out = folder / f"{self.stem}.movie.json"
        out.parent.mkdir(parents=True, exist_ok=True)
        header = f"// Placeholder movie {self.stem}, made by its level's tools/make_level0N.py.\n"
        out.write_text(header + json.dumps(self.to_json(), indent=1) + "\n")
        return out
