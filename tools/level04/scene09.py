"""Level 4, house 9: the kitchen. A cook (`kuchar`) stirs a cauldron, four diners (`stravovnik01` ...
`stravovnik04`) eat and the eater (`jedlik`) sleeps; chicken 6 sits in a cage (`klec`) and a porter
(`nosic`) carries pumpkins through the room.

Main timeline after the house pattern: the failed try on the chicken ("D09-kure01" ... "D09-kure01end"),
the feather flying up ("D09-pepr", stopped at "peprStart", where the game begins), its return
("peprBack" ... "peprBackend") and the eater's wake-up ("peprJedlik" ... "D09-peprend") with its cues; in
it "kucharAnim2", "takeKureStart" and "takeKureEnd" follow one another, and the take's clips
(`klecAnim` with its chicken, the party's `...Anim`) are placed from "takeKureStart" on.

The feather may only move inside `allowPirko`, an L-shaped area: its bounds hold a notch above the
cage that its shape does not, so the shape test and the bounds test give different answers there. The
feather with pepper (`pirkoPepr`) rests at (273, 358), inside the L's foot; the ten pepper heaps
`peprSypani1` ... `peprSypani10` have 36 frames each. The eater's `hit` lies under the L's right arm.

The porter: "nosicSound", "clickStart", "dyneVisible", "clickEnd" and "end" (stopped); his press area
`button` is placed only from "clickStart" to the frame before "clickEnd". His pumpkin `dyne` lands on
the ground at its frame 22 (frames 1-22) or falls away (23-50).
"""

from scenemovie.movie import Movie, Timeline

from level04.house import House

STEM = "4_09"

KURE01_FRAMES = 20
# The feather's flight up, to "peprStart".
PEPR_UP = 15
PEPR_BACK = 15
# The wake-up's cues by offset from "peprJedlik"; "D09-peprend" closes it.
WAKE = {"peprJedlik": 0, "miskyAnim": 5, "krokySound": 10, "kucharAnim1": 20, "kotel2Sound": 25,
        "kucharAnim1end": 35, "krikSound": 40, "prekvapeniSound": 45, "kucharAnim2": 55,
        "takeKureStart": 70, "takeKureEnd": 100, "utekSound": 105, "padaSound": 115,
        "nadavaniKonecSound": 120, "nadavaniKonecSoundEnd": 135, "jedlikSpi": 140, "D09-peprend": 150}
TAKE_FRAMES = 40

# The permitted area of the feather (game units): an L whose foot holds the feather's rest point.
ALLOW_PIRKO = [(250, 110), (800, 110), (800, 290), (420, 290), (420, 380), (250, 380)]
PIRKO_REST = (273, 358)
HEAP_FRAMES = 36
HEAPS = 10

KUCHAR = (170, 300)
KUCHAR_FRAMES = 30
DINERS = {"stravovnik01": (43, 290), "stravovnik02": (27, 350), "stravovnik03": (35, 410),
          "stravovnik04": (29, 470)}
DINER_Y = 410
PARTY = {"lampion": 540, "vetev": 570, "makovice": 600, "houba": 630, "pirko": 660}
PARTY_Y = 480
COUGH_FRAMES = 17
HIT_KASLANI = (510, 440, 180, 80)
KLEC = (560, 330)
KURE_BUTTON = (515, 290, 90, 80)
KLEC_COUGH_FRAMES = 12
JEDLIK = (720, 440)
# The eater's pepper target, relative to him.
JEDLIK_HIT = (-90, -40, 170, 40)
SNORE_FRAMES = 40
MISKY = (720, 370)
MISKY_FRAMES = 30
PEPR_BUTTON = (40, 120, 70, 60)
PEPR_DVERE_BUTTON = (830, 90, 100, 60)

NOSIC = (90, 500)
NOSIC_LABELS = {"nosicSound": 5, "clickStart": 20, "dyneVisible": 30, "clickEnd": 50, "end": 100}
PUMPKIN_FRAMES = 50
PUMPKIN_LANDS = 22


def _box(t: Timeline, name: str, x, y, w, h, frames=1, fill="#6C8EAD", at=None, **state) -> Timeline:
    """A clip drawn as a plain box (no caption), so its bounds are the box."""
    c = t.clip(name, x, y, frames=frames, at=at, art=False, **state)
    c.rect(-w / 2, -h / 2, w, h, fill, 0.7)
    return c


def _porter(m: Movie, t: Timeline) -> None:
    n = t.clip("nosic", *NOSIC, frames=NOSIC_LABELS["end"], w=60, h=120, fill="#A04000")
    n.labels(NOSIC_LABELS).stop(NOSIC_LABELS["end"])
    n.hotspot("button", -40, -70, 80, 120, at=(NOSIC_LABELS["clickStart"], NOSIC_LABELS["clickEnd"] - 1),
              label="button (porter)")
    dyne = n.clip("dyne", 0, 0, frames=PUMPKIN_FRAMES, art=False)
    shape = m.symbol("pumpkin", kind="shape")
    shape.circle(0, 0, 18, "#E67E22")
    dyne.place(None, shape, 0, -60, at=(1, PUMPKIN_LANDS), tween=True).key(PUMPKIN_LANDS, x=90, y=40)
    dyne.place(None, shape, 0, -60, at=(PUMPKIN_LANDS + 1, PUMPKIN_FRAMES), tween=True).key(
        PUMPKIN_FRAMES, x=60, y=160)


def build(m: Movie) -> None:
    h = House(m, 9, "Level 4, house 9: the kitchen")
    t = h.t
    t.rect(0, 420, 960, 180, "#A1887F")

    h.animation("D09-kure01", KURE01_FRAMES)
    first = h.free
    start = first + PEPR_UP - 1
    h.frames(start)
    t.label("D09-pepr", first).label("peprStart", start).stop(start)
    h.free = start + 1
    h.animation("peprBack", PEPR_BACK)
    wake = h.free
    end = wake + WAKE["D09-peprend"]
    h.frames(end)
    t.labels({name: wake + offset for name, offset in WAKE.items()}).stop(end)
    h.free = end + 1

    # The room.
    t.hotspot("peprButton", *PEPR_BUTTON, label="peprButton (pepper)")
    k = _box(t, "kuchar", *KUCHAR, 80, 120, frames=KUCHAR_FRAMES, fill="#F0E68C")
    k.stop(1)
    for name, (frames, x) in DINERS.items():
        _box(t, name, x, DINER_Y, 46, 70, frames=frames, fill="#5D6D7E").stop(1)
    _box(t, "miskyAnim", *MISKY, 90, 30, frames=MISKY_FRAMES, fill="#D5DBDB")
    j = _box(t, "jedlik", *JEDLIK, 160, 60, fill="#7B241C")
    telo = _box(j, "telo", 0, 0, 150, 50, frames=SNORE_FRAMES, fill="#922B21")
    _box(telo, "m1", -40, -10, 30, 20, fill="#F5B7B1")
    _box(telo, "m2", 30, -10, 30, 20, fill="#F5B7B1")
    hit = j.clip("hit", art=False)
    hit.rect(*JEDLIK_HIT, "#FFFFFF", 0.2)

    klec = _box(t, "klec", *KLEC, 80, 70, fill="#7E5109")
    _box(klec, "kure", 0, 5, 40, 36, fill="#F4D03F")
    _box(klec, "kaslani", 0, -20, 40, 20, frames=KLEC_COUGH_FRAMES, fill="#FDEBD0").stop(1)

    for name, x in PARTY.items():
        _box(t, name, x, PARTY_Y, 26, 26, fill="#8E5572")
    for name, x in list(PARTY.items())[:4]:
        _box(t, f"{name}Kaslani", x, PARTY_Y - 30, 20, 12, frames=COUGH_FRAMES, fill="#FDFEFE").stop(1)
    x, y, w, hh = HIT_KASLANI
    hk = t.clip("hitKaslani", x, y, art=False)
    hk.rect(0, 0, w, hh, "#FFFFFF", 0.1)

    take_at = (wake + WAKE["takeKureStart"], end - 1)
    ka = _box(t, "klecAnim", *KLEC, 80, 70, frames=TAKE_FRAMES, at=take_at, fill="#7E5109")
    ka.stop(TAKE_FRAMES)
    _box(ka, "kure", 0, 5, 40, 36, fill="#F4D03F")
    for name, x in PARTY.items():
        _box(t, f"{name}Anim", x, PARTY_Y - 60, 24, 24, frames=TAKE_FRAMES, at=take_at,
             fill="#D7BDE2").stop(TAKE_FRAMES)
    # Over the take's clips: the cage stays tappable while the take plays.
    t.hotspot("kureButton", *KURE_BUTTON, label="kureButton (cage)")

    _porter(m, t)

    # The pepper game.
    area = m.symbol("allowPirkoArea")
    area.polygon(ALLOW_PIRKO, "#AED6F1", 0.15)
    t.place("allowPirko", area)
    for i in range(1, HEAPS + 1):
        heap = t.clip(f"peprSypani{i}", 0, 0, frames=HEAP_FRAMES, art=False)
        heap.rect(-15, -15, 30, 30, "#7B7D7D", 0.8)
    feather = t.clip("pirkoPepr", *PIRKO_REST, art=False)
    feather.polygon([(-10, 0), (10, -8), (60, -4), (10, 8)], "#ECF0F1")
    t.hotspot("peprDvereButton", *PEPR_DVERE_BUTTON, label="peprDvereButton")
    fg = t.clip("foreground", 0, 560, art=False)
    fg.rect(0, 0, 960, 40, "#4E342E", 0.9)
