"""House 7: the drunkards. Two drunkards sit by a dripping pipe; the party's members, chosen in the
level's picker (a tap on the party, `skupinkaSelect`), each walk off into a dream bubble, play its
game and come back drunk.

Main timeline after the house pattern: for each member (lantern, twig, mushroom, poppy head, feather)
its walk off "D07-<member>-odchod" … "-odchodend", its game label "D07-<member>-bublina" (one frame,
stopped, the only frame that carries the member's game clip with the close button `closeButton` and
its caption `closeText`), and its walk back "D07-<member>-prichod" … "-prichodend" with the stop
"-prichodstop" on the way, where the member (`button`) waits for a tap. Then the chicken's finale
"D07-finale01" … "D07-finale01end" with "D07-finale01stop" (the chicken `kureButton` waits) and
"radostSound" after it.

Children on every frame: the party's tap area `skupinkaSelect`, the drunkards `opilecVlevo` (idle loop
1-50, its hop 51-66) and `opilecVpravo` (idle loop 1-50 with the snore at 35, its hiccup 51-75), each
with its `button`, and the pipe `pipa` with its drip `kapani` (a drop falls at 30).
"""

from level04 import bubbles
from level04.house import REST_POINT, House

MEMBERS = ("lampion", "vetev", "houba", "makovice", "pirko")
WALK_OFF = 12
WALK_BACK = 20
# The member waits for its tap this many frames into its walk back.
STOP_AT = 8
FINALE = {"D07-finale01": 0, "D07-finale01stop": 10, "radostSound": 16, "D07-finale01end": 30}
LEFT_FRAMES, LEFT_HOP = 66, 51
RIGHT_FRAMES, RIGHT_HICCUP, SNORE = 75, 51, 35
DRIP_FRAMES, DROP = 30, 30
# Where the members' dreams are: a member walks off there and back.
DREAM_POINT = (160, 260)
PARTY_BOX = (400, 360, 160, 120)
MEMBER_FILL = {"lampion": "#E67E22", "vetev": "#6B4226", "houba": "#C0392B", "makovice": "#D35400",
               "pirko": "#ECF0F1"}


def _drunkard(t, name, x, frames, reaction, cue=None):
    d = t.clip(name, x, 420, frames=frames, w=110, h=150, fill="#7D6608")
    d.label("reaction", reaction)
    if cue:
        d.label("snore", cue)
    d.hotspot("button", -55, -75, 110, 150)
    return d


def build(m):
    h = House(m, 7, "House 7: the drunkards")
    t = h.t
    # The room first, under the members' walks, the games and their buttons.
    x, y, w, hh = PARTY_BOX
    t.hotspot("skupinkaSelect", x, y, w, hh, label="skupinkaSelect (party)")
    _drunkard(t, "opilecVlevo", 120, LEFT_FRAMES, LEFT_HOP)
    _drunkard(t, "opilecVpravo", 700, RIGHT_FRAMES, RIGHT_HICCUP, SNORE)
    pipa = t.clip("pipa", 300, 60, w=200, h=30, fill="#5D6D7E")
    kapani = pipa.clip("kapani", 80, 20, frames=DRIP_FRAMES, w=8, h=8, fill="#5DADE2")
    kapani.label("drop", DROP)
    member_shape = {}
    for member in MEMBERS:
        s = m.symbol(m.unique_id(f"member-{member}"), kind="shape")
        s.circle(0, 0, 22, MEMBER_FILL[member])
        member_shape[member] = s

    game_frames = []
    for member in MEMBERS:
        first, last = h.animation(f"D07-{member}-odchod", WALK_OFF)
        t.place(None, member_shape[member], *REST_POINT, at=(first, last), tween=True).key(
            last, x=DREAM_POINT[0], y=DREAM_POINT[1])
        game = h.free
        h.free += 1
        h.frames(game)
        t.label(f"D07-{member}-bublina", game).stop(game)
        getattr(bubbles, member)(t, at=(game, game))
        game_frames.append(game)
        first, last = h.animation(f"D07-{member}-prichod", WALK_BACK)
        t.label(f"D07-{member}-prichodstop", first + STOP_AT)
        t.place(None, member_shape[member], *DREAM_POINT, at=(first, last), tween=True).key(
            last, x=REST_POINT[0], y=REST_POINT[1])
        t.hotspot("button", 380, 300, 200, 180, at=(first, last), label=f"button ({member})")

    first, last = h.animation("D07-finale01", FINALE["D07-finale01end"] + 1)
    for label, offset in FINALE.items():
        if label not in ("D07-finale01", "D07-finale01end"):
            t.label(label, first + offset)
    t.hotspot("kureButton", 560, 220, 90, 80, at=(first, last))

    # The close button and its caption live with the games only.
    for game in game_frames:
        t.hotspot("closeButton", 860, 20, 80, 60, at=(game, game), label="close")
        caption = t.clip("closeText", 860, 92, at=(game, game), w=120, h=20, fill="#F7F9F9")
        caption.text("leave the dream", -60, -8, 120, 16, size=10)

