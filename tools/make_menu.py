#!/usr/bin/env python3
"""Writes data/menu/menu.movie.json: the menu movie ("data/menu/menu.swf" to the game).

The root holds the intro screen (`introScreen` with `continueButton`, `continueText` and
`masking`), the in-game menu clip `menu` and the `skipButton`. `menu` has 15 frames: 1 closed,
2 chapter picker, 3 about, 4 thanks, 5 links, 6-10 opening, 11-15 closing; it stands at the stage
centre, so the chapter pictures rest at (0, -138). Every child the menu binds to exists on all 15
frames; what differs between frames is unnamed page artwork. The art is placeholder boxes with
their names or captions on them; what the code relies on is the names, kinds and frames.

Run from anywhere; pass another data directory as the first argument if wanted.
"""

import json
import sys
from pathlib import Path

CREAM = "#F2EAD3"
DARK = "#1E3A2B"
PANEL = "#22303A"
BUTTON = "#3B6B52"
ACCENT = "#F2C14E"
GREY = "#5A5F63"
RED = "#8C2F39"
BLUE = "#2D4059"

symbols = {}


def rect(x, y, w, h, fill, alpha=None, line=None):
    item = {"rect": [x, y, w, h], "fill": fill}
    if alpha is not None:
        item["fillAlpha"] = alpha
    if line:
        item["line"] = {"width": 2, "color": line}
    return item


def circle(x, y, r, fill, alpha=None):
    item = {"circle": [x, y, r], "fill": fill}
    if alpha is not None:
        item["fillAlpha"] = alpha
    return item


def text(value, box, size=14, color=CREAM, bold=False):
    item = {"text": value, "box": box, "size": size, "color": color}
    if bold:
        item["bold"] = True
    return item


def symbol(sid, kind="clip", frames=None, stops=None, artwork=None, children=None):
    sym = {}
    if kind != "clip":
        sym["kind"] = kind
    if frames:
        sym["frames"] = frames
    if stops:
        sym["stops"] = stops
    if artwork:
        sym["artwork"] = artwork
    if children:
        sym["children"] = children
    symbols[sid] = sym
    return sid


def child(name, sym, x=0, y=0, **extra):
    """A placed child; `name` None leaves it unnamed, so it is no part of what the code addresses."""
    placed = {"symbol": sym} if name is None else {"name": name, "symbol": sym}
    if x:
        placed["x"] = x
    if y:
        placed["y"] = y
    placed.update(extra)
    return placed


def labelled_box(sid, w, h, fill, label, kind="sprite", size=14, alpha=None, color=CREAM):
    """A box centred on its origin with its caption on it."""
    art = [rect(-w / 2, -h / 2, w, h, fill, alpha, line=CREAM if alpha is None else None)]
    if label:
        art.append(text(label, [-w / 2 + 6, -size * 0.7, w - 12, size * 1.6], size=size, color=color))
    return symbol(sid, kind=kind, artwork=art)


# ---- The intro screen ----
labelled_box("playButton", 260, 76, BUTTON, "PLAY", size=24)
symbol("continueCaption", kind="sprite",
       artwork=[text("continues the saved game", [-110, -10, 220, 20], size=13, color=ACCENT)])
symbol("introMasking", kind="sprite", artwork=[rect(0, 0, 960, 600, "#000000", 0.6)])
symbol(
    "introScreen",
    artwork=[
        rect(0, 0, 960, 600, DARK),
        circle(480, 170, 70, ACCENT),
        text("verdigrove", [360, 260, 260, 44], size=34, bold=True),
        text("intro screen (placeholder art)", [385, 520, 200, 18], size=11, color=GREY),
    ],
    children=[
        child("continueButton", "playButton", x=480, y=360),
        child("continueText", "continueCaption", x=480, y=420),
        child("masking", "introMasking"),
    ],
)

# ---- The menu clip's pieces (coordinates from the stage centre) ----
# Border bars beyond the 960 x 600 stage, for screens of another shape.
symbol("edgeSide", artwork=[rect(-60, -300, 120, 600, "#000000"), text("r", [-10, -10, 20, 20])])
symbol("edgeTopBottom", artwork=[rect(-480, -60, 960, 120, "#000000"), text("r", [-10, -10, 20, 20])])

# Page artwork, one kind per frame range.
symbol("pageBack", kind="shape", artwork=[rect(-470, -295, 940, 590, PANEL, 0.92)])
symbol("pageBar", kind="shape", artwork=[rect(-480, 222, 960, 66, "#000000", 0.8)])
for frame, title, body in [
    (2, "Chapters", "Tap a chapter, tap its picture, then yes."),
    (3, "About", "verdigrove: a placeholder about page."),
    (4, "Thanks", "Thanks to everyone who played."),
    (5, "Links", "Pages of the maker and its other games."),
]:
    symbol(f"title{frame}", artwork=[text(title, [-100, 0, 200, 30], size=24, bold=True),
                                      text(body, [-200, 40, 400, 20], size=13, color=ACCENT)])

symbol("backdrop", kind="sprite", artwork=[rect(-70, -70, 140, 140, "#000000", 0.45)])

PICTURES = [("o0", "New game", "#4F7C5C"), ("o1", "Chapter 1", "#7C6A4F"), ("o2", "Chapter 2", "#4F647C"),
            ("o2b", "Chapter 3", "#6A4F7C"), ("o3", "Chapter 4", "#7C4F5E"), ("o3b", "Chapter 5", "#4F7C79"),
            ("o4", "Chapter 6", "#7C7A4F"), ("o5", "Chapter 7", "#5E4F7C"), ("o6", "Chapter 8", "#7C5A4F")]
for name, caption, colour in PICTURES:
    symbol(f"picture_{name}", artwork=[rect(-260, -110, 520, 220, colour, line=CREAM),
                                       text(caption, [-240, -96, 300, 30], size=22, bold=True),
                                       text(name, [-240, 70, 100, 20], size=12)])

# The icon strip: chapter k's present icon o(k+1) and absent icon c(k+1); a marker under the chapter
# shown, frame i + 1 for chapter i.
ICON_X = [-280 + 70 * chapter for chapter in range(9)]
symbol("marker", kind="shape", artwork=[rect(-28, 20, 56, 6, ACCENT)])
strip_children = [child(None, "newIcon", x=ICON_X[0])]
labelled_box("newIcon", 56, 32, BUTTON, "new", kind="clip", size=12)
for chapter in range(1, 9):
    labelled_box(f"present{chapter}", 56, 32, BUTTON, str(chapter), kind="clip", size=14)
    labelled_box(f"absent{chapter}", 56, 32, GREY, "-", kind="clip", size=14)
    strip_children.append(child(f"o{chapter + 1}", f"present{chapter}", x=ICON_X[chapter]))
    strip_children.append(child(f"c{chapter + 1}", f"absent{chapter}", x=ICON_X[chapter]))
strip_children.append(child(None, "marker", x=ICON_X[0],
                            keys=[{"frame": f, "x": ICON_X[f - 1]} for f in range(2, 10)]))
symbol("loadIkony", frames=9, stops=list(range(1, 10)), children=strip_children)

symbol("confirmBox", artwork=[
    rect(-210, -60, 420, 120, BLUE, line=CREAM),
    text("Load this chapter?", [-90, -50, 200, 24], size=16),
    rect(-200, -10, 195, 60, BUTTON), text("YES", [-130, 10, 60, 24], size=18, bold=True),
    rect(5, -10, 195, 60, RED), text("NO", [85, 10, 60, 24], size=18, bold=True),
])
symbol("touchArea", kind="sprite", artwork=[rect(-260, -110, 520, 220, "#000000", 0)])

CHAPTER_BUTTONS = ["button0", "button1", "button2", "button2b", "button3", "button3b", "button4", "button5",
                   "button6"]
CHAPTER_LABELS = ["new", "1", "2", "3", "4", "5", "6", "7", "8"]
for name, label in zip(CHAPTER_BUTTONS, CHAPTER_LABELS):
    labelled_box(f"chapter_{name}", 68, 48, BUTTON, label, size=16)

LINKS = [("aQuorselButton", "web site"), ("aFBButton", "facebook"), ("aTWButton", "twitter"),
         ("aMerchButton", "shop"), ("aPimbrelButton", "Pimbrel"), ("aRothButton", "Rotherwicke"),
         ("aT3Button", "Tibblest")]
for name, label in LINKS:
    labelled_box(f"link_{name}", 112, 70, BUTTON, label, size=13)

labelled_box("iconChapters", 170, 46, BUTTON, "Chapters", kind="clip", size=16)
labelled_box("iconLinks", 170, 46, BUTTON, "Links", kind="clip", size=16)
labelled_box("iconAbout", 170, 46, BUTTON, "About", kind="clip", size=16)
# No artwork of its own: while the panel is closed it must not catch touches.
symbol("blackBar", children=[child("loadButtonIcon", "iconChapters", x=-200),
                             child("quorselButtonIcon", "iconLinks"),
                             child("aboutButtonIcon", "iconAbout", x=200)])
symbol("pageButton", kind="sprite", artwork=[rect(-85, -23, 170, 46, "#000000", 0)])

labelled_box("close", 52, 52, RED, "X", size=22)
symbol("symbol", kind="sprite", artwork=[circle(0, 0, 26, BUTTON), rect(-13, -10, 26, 4, CREAM),
                                         rect(-13, -2, 26, 4, CREAM), rect(-13, 6, 26, 4, CREAM)])
symbol("quitBox", kind="sprite", artwork=[
    rect(-210, -70, 420, 140, BLUE, line=CREAM),
    text("Quit the game?", [-70, -60, 200, 24], size=16),
    rect(-200, -20, 195, 80, BUTTON), text("YES", [-130, 10, 60, 24], size=18, bold=True),
    rect(5, -20, 195, 80, RED), text("NO", [85, 10, 60, 24], size=18, bold=True),
])

menu_children = [
    child("r1", "edgeSide", x=-540),
    child("r2", "edgeTopBottom", y=-360),
    child("r3", "edgeSide", x=540),
    child("r4", "edgeTopBottom", y=360),
    child(None, "pageBack", frames=[2, 5]),
    child(None, "pageBack", frames=[6, 10], alpha=0, scaleY=0.2, tween=True,
          keys=[{"frame": 10, "alpha": 1, "scaleY": 1}]),
    child(None, "pageBack", frames=[11, 15], tween=True, keys=[{"frame": 15, "alpha": 0, "scaleY": 0.2}]),
]
menu_children += [child(None, f"title{frame}", frame=frame, y=-285) for frame in range(2, 6)]
menu_children.append(child("squareButton", "backdrop", x=430, y=-250))
menu_children += [child(name, f"picture_{name}", y=-138) for name, _, _ in PICTURES]
menu_children += [
    child("loadIkony", "loadIkony", y=150),
    child("confirm", "confirmBox", y=-138),
    child("loadConfirmButton", "touchArea", y=-138),
]
menu_children += [child(name, f"chapter_{name}", x=-320 + 80 * i, y=60) for i, name in enumerate(CHAPTER_BUTTONS)]
menu_children += [child(name, f"link_{name}", x=-360 + 120 * i, y=-40) for i, (name, _) in enumerate(LINKS)]
menu_children += [
    child(None, "pageBar", frames=[2, 14]),
    child("blackBar", "blackBar", y=255),
    child("loadButton", "pageButton", x=-200, y=255),
    child("quorselButton", "pageButton", y=255),
    child("aboutButton", "pageButton", x=200, y=255),
    child("closeButton", "close", x=430, y=-250),
    child("menuSymbol", "symbol", x=430, y=-250),
    child("quit", "quitBox"),
]
symbol("menu", frames=15, stops=[1], children=menu_children)

labelled_box("skip", 120, 50, BUTTON, "SKIP", size=18)


def main() -> None:
    data = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data"
    movie = {
        "format": "verdigrove-movie",
        "version": 1,
        "frameRate": 25,
        "stage": {"width": 960, "height": 600},
        "timeline": {
            "frames": 1,
            "children": [
                child("introScreen", "introScreen"),
                child("menu", "menu", x=480, y=300),
                child("skipButton", "skip", x=880, y=560, visible=False),
            ],
        },
        "symbols": symbols,
    }
    out = data / "menu" / "menu.movie.json"
    out.parent.mkdir(parents=True, exist_ok=True)
    header = "// The menu movie: intro screen, in-game menu and skip button. Made by tools/make_menu.py.\n"
    out.write_text(header + json.dumps(movie, indent=1) + "\n")
    print(f"{out}: {len(symbols)} symbols")


if __name__ == "__main__":
    main()
