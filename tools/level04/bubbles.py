"""The five dream-bubble games of house 7 (the drunkards), one game clip each, placed by house 7's
module on the frames of its game labels:

    from level04 import bubbles

    bubbles.houba(h.t, at=(first, last))      # the clip "houbaBublina" on those frames

Every game clip stands with its origin on the middle of the stage (480, 300), so a child's place in the
clip is its place on the stage minus (480, 300). Each plays an opening from frame 1 to its label "stop",
where the game stops the clip and runs; the labels after it are the game's ending(s).

- mushroom ("houbaBublina"): the background "pozadi" at y 160, the mushroom "houba" (36 x 36), the
  bubbles "b1" ... "b30" (100 across: the game scales each to its size; popped from frame 6 on, a small
  drop); the finale "Houba-bublina-finale" ... "Houba-bublina-finaleend".
- branch ("vetevBublina"): the branch "vetev" and the funnels "fukar1" ... "fukar5" along the bottom,
  each 87 frames whose stages stop at 23, 45, 68 and 87 (87 evil, the evil shows from 75 on); "end".
- lantern ("lampionBublina"): the roll "behani" of 1430 frames (frame f shows the bubble turned f / 4
  degrees) holding the walker "telo.otoceni" (a 10-frame walk cycle), the pivot "centerCircle"; the
  burst "Lampion-bublina-prasknuti" with "dopadneSound" before "end".
- poppy head ("makoviceBublina"): the poppy head "makovice" (poses "makovice", "makoviceKrok", its
  bubble "bublina"), the blower "bublifuk" whose "fuk" blows on frames 1 ... 28 (the bubble leaves at
  17), the bubbles "b1", "b2_1", "b2_2", "b3_1", "b3_2", "b3_3", the chicken's "b4" ("kure" inside its
  "bublina") and the villain's "b5"; "neuspech" ... "neuspechend" (lost) and "vyhra" ... "vyhraend" (won).
- feather ("pirkoBublina"): the feather "pirko" with its flight "let" (the burst ends at frame 65) and
  the feather's bubble "let.bublina" (burst from frame 2, stopped at 6), the bubbles "b1" ... "b9" and
  the evil blobs "z1" ... "z9"; "endGame", then the fall "pirko-pada" ... "pirko-padaend" or the burst
  "pirko-praskne" ... "pirko-praskneend".
"""

from __future__ import annotations

from scenemovie.movie import Timeline

CENTRE = (480, 300)
BUBBLE_FILL = "#9FD3F0"
EVIL_FILL = "#5B2A86"

# The mushroom.
HOUBA_BUBBLES = 30
HOUBA = {"stop": 12, "Houba-bublina-finale": 20, "Houba-bublina-finaleend": 60}
BUBBLE_FRAMES = 10
POPPED_FRAME = 6
BACKGROUND_Y = 160
MUSHROOM_SIZE = 36

# The branch.
VETEV = {"stop": 12, "end": 50}
FUNNEL_STAGES = (23, 45, 68, 87)
FUNNEL_EVIL_SHOWS = 75
FUNNEL_XS = (-320, -165, -10, 145, 310)
FUNNEL_Y = 200

# The lantern.
LAMPION = {"stop": 12, "Lampion-bublina-prasknuti": 20, "dopadneSound": 35, "end": 50}
ROLL_FRAMES = 1430
WALK_FRAMES = 10

# The poppy head.
MAKOVICE = {"stop": 12, "neuspech": 20, "neuspechend": 50, "vyhra": 60, "vyhraend": 90}
BLOW_FRAMES = 28
POPPY_BUBBLES = ("b1", "b2_1", "b2_2", "b3_1", "b3_2", "b3_3")

# The feather.
PIRKO = {"stop": 12, "endGame": 20, "pirko-pada": 21, "pirko-padaend": 50, "pirko-praskne": 60,
         "pirko-praskneend": 90}
FLIGHT_FRAMES = 65
FEATHER_BUBBLE_FRAMES = 6
FEATHER_SLOTS = 9


def _game(t: Timeline, name: str, labels: dict[str, int], at) -> Timeline:
    g = t.clip(name, *CENTRE, frames=max(labels.values()), at=at, art=False)
    g.labels(labels)
    for label in labels:
        if label.endswith("end"):
            g.stop(labels[label])
    g.rect(-470, -290, 940, 580, BUBBLE_FILL, 0.15)
    return g


def _ball(m, sid: str, radius: float, fill: str, alpha: float = 0.6) -> Timeline:
    s = m.symbol(m.unique_id(sid), kind="shape")
    s.circle(0, 0, radius, fill, alpha)
    return s


def _skin(m, sid: str, radius: float, alpha: float) -> Timeline:
    """A bubble's skin that the game scales and hides: a clip holding the ball."""
    s = m.symbol(m.unique_id(sid))
    s.place(None, _ball(m, sid + "Ball", radius, BUBBLE_FILL, alpha))
    return s


def houba(t: Timeline, at) -> Timeline:
    """The mushroom's game: a pile of bubbles in a funnel to be popped until the mushroom falls through."""
    g = _game(t, "houbaBublina", HOUBA, at)
    m = t.movie
    g.sprite("pozadi", 0, BACKGROUND_Y).rect(-480, -460, 960, 600, "#E8F4FA", 0.3)
    # The funnel's two planks, drawn where the game's world has them.
    for x, angle in ((205, 43.57), (745, -43.57)):
        plank = m.symbol(m.unique_id("houbaPlank"), kind="shape")
        plank.rect(-300, -45, 600, 90, "#7A5C3E")
        g.place(None, plank, x - CENTRE[0], 285 - CENTRE[1], rotation=angle)
    bubble = m.symbol(m.unique_id("houbaBubble"), frames=BUBBLE_FRAMES)
    bubble.place(None, _ball(m, "houbaSkin", 50, BUBBLE_FILL), at=(1, 1))
    for frame, radius in zip(range(2, POPPED_FRAME), (45, 35, 25, 15)):
        bubble.place(None, _ball(m, "houbaBurst", radius, BUBBLE_FILL, 0.3), at=frame)
    bubble.place(None, _ball(m, "houbaDrop", 4, BUBBLE_FILL), at=(POPPED_FRAME, BUBBLE_FRAMES))
    for i in range(1, HOUBA_BUBBLES + 1):
        g.place(f"b{i}", bubble, 0, -400)
    g.clip("houba", 0, -300, w=MUSHROOM_SIZE, h=MUSHROOM_SIZE, fill="#C0392B")
    return g


def vetev(t: Timeline, at) -> Timeline:
    """The branch's game: the branch drifts down in the bubble; five funnels blow it back up."""
    g = _game(t, "vetevBublina", VETEV, at)
    m = t.movie
    g.ellipse(-416, 154 - 388, 832, 776, None, None, line={"width": 3, "color": "#3C6E91"})
    funnel = m.symbol(m.unique_id("vetevFukar"), frames=FUNNEL_STAGES[-1])
    first = 1
    for stage, last in enumerate(FUNNEL_STAGES):
        shade = ("#88C057", "#C0B050", "#C07A40", EVIL_FILL)[stage]
        art = m.symbol(m.unique_id("vetevFukarStage"), kind="shape")
        art.polygon([(-50, -40), (50, -40), (15, 40), (-15, 40)], shade)
        funnel.place(None, art, at=(first, last))
        first = last + 1
    funnel.place(None, _ball(m, "vetevZlo", 30, EVIL_FILL), 0, -60, at=(FUNNEL_EVIL_SHOWS, FUNNEL_STAGES[-1]))
    for i, x in enumerate(FUNNEL_XS, start=1):
        g.place(f"fukar{i}", funnel, x, FUNNEL_Y)
    g.clip("vetev", 0, -200, w=80, h=16, fill="#6B4226")
    return g


def lampion(t: Timeline, at) -> Timeline:
    """The lantern's game: the lantern walks inside its bubble, which rolls until it bursts."""
    g = _game(t, "lampionBublina", LAMPION, at)
    m = t.movie
    roll = g.clip("behani", 0, 0, frames=ROLL_FRAMES, art=False)
    # Frame f shows the bubble turned f / 4 degrees: a mark on the rim turns with it.
    ring = m.symbol(m.unique_id("lampionRing"), kind="shape")
    ring.circle(0, 0, 150, BUBBLE_FILL, 0.35).rect(-6, 140, 12, 20, "#3C6E91")
    roll.place(None, ring, rotation=0.25, tween=True).key(ROLL_FRAMES, rotation=ROLL_FRAMES / 4)
    body = roll.clip("telo", 0, 110, art=False)
    walker = body.clip("otoceni", 0, 0, frames=WALK_FRAMES, w=40, h=50, fill="#E67E22")
    walker.stop(1)
    g.clip("centerCircle", 0, 0, w=10, h=10, fill="#3C6E91")
    return g


def makovice(t: Timeline, at) -> Timeline:
    """The poppy head's game: it walks under a blower and catches bubbles in its own bubble."""
    g = _game(t, "makoviceBublina", MAKOVICE, at)
    m = t.movie
    poppy = g.clip("makovice", 0, 200, art=False)
    poppy.clip("makovice", 0, 0, w=40, h=40, fill="#D35400")
    poppy.clip("makoviceKrok", 0, 0, w=44, h=40, fill="#E67E22")
    poppy.place("bublina", _skin(m, "makoviceSkin", 40, 0.4))
    blower = g.clip("bublifuk", 0, -220, art=False)
    fuk = blower.clip("fuk", 0, 0, frames=BLOW_FRAMES, w=30, h=60, fill="#16A085")
    fuk.place(None, _ball(m, "makoviceBlow", 12, BUBBLE_FILL), 0, 35, at=(10, 17))
    plain = m.symbol(m.unique_id("makoviceBubble"))
    plain.place(None, _ball(m, "makoviceBall", 25, BUBBLE_FILL))
    for name in POPPY_BUBBLES:
        g.place(name, plain, 0, -150)
    chicken = g.clip("b4", 0, -150, art=False)
    chicken.clip("kure", 0, 0, w=24, h=24, fill="#F1C40F")
    chicken.place("bublina", _skin(m, "makoviceChickenSkin", 25, 0.5))
    g.clip("b5", 0, -150, art=False).place(None, _ball(m, "makoviceVillain", 25, EVIL_FILL))
    return g


def pirko(t: Timeline, at) -> Timeline:
    """The feather's game: it floats after the finger among rising bubbles and evil blobs."""
    g = _game(t, "pirkoBublina", PIRKO, at)
    m = t.movie
    feather = g.clip("pirko", 0, 0, art=False)
    flight = feather.clip("let", 0, 0, frames=FLIGHT_FRAMES, w=20, h=50, fill="#ECF0F1")
    skin = flight.clip("bublina", 0, 0, frames=FEATHER_BUBBLE_FRAMES, art=False)
    skin.place(None, _ball(m, "pirkoSkin", 33, BUBBLE_FILL, 0.4), at=1)
    skin.place(None, _ball(m, "pirkoBurst", 40, BUBBLE_FILL, 0.2), at=(2, FEATHER_BUBBLE_FRAMES - 1))
    plain = m.symbol(m.unique_id("pirkoBubble"), frames=BUBBLE_FRAMES)
    plain.place(None, _ball(m, "pirkoBall", 50, BUBBLE_FILL))
    plain.stop(1, BUBBLE_FRAMES)
    evil = m.symbol(m.unique_id("pirkoBlob"))
    evil.place(None, _ball(m, "pirkoEvil", 50, EVIL_FILL, 0.8))
    for i in range(1, FEATHER_SLOTS + 1):
        g.place(f"b{i}", plain, 0, -450)
        g.place(f"z{i}", evil, 0, -450)
    return g


GAMES = {"houba": houba, "vetev": vetev, "lampion": lampion, "makovice": makovice, "pirko": pirko}
