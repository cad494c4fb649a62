"""Level 4, house 6: the collector. Twelve pictures hang on the wall (`sbirka`); each swings about
its hook under the finger and springs back. Picture 8 hides a coin, which falls to the floor when the
picture swings far enough. The collector (`sberatelButton`) keeps the chicken in a picture frame
(`ramKure`); a tap on either plays his story ("D06-kastan01", which runs back into "D06"), and the
bonsai hat dropped on him trades it for the chicken ("D06-finale" ... "end"), after which the frame
shows a plant (`ramKvet`) and the party cheers ("radost").

The wall `sbirka` stands at (475, 301): the swing measures the finger from each picture's hook at
its place in the wall plus (475, 301), which is then the hook on the stage.
"""

from scenemovie.movie import Movie, Timeline

from level04.house import REST_POINT, House

STEM = "4_06"

# Main timeline: the story "D06-kastan01" from frame 2 runs into the rest "D06"; the pattern's walks
# follow it, then the finale and the party's joy.
STORY_FRAMES = 30
REST = 2 + STORY_FRAMES
FINALE_FRAMES = 30
SWAP_AT, CHICKEN_AT = 9, 15  # "ramVymena" and "kureTake", this many frames into the finale
JOY_FRAMES = 20
JOY_SOUND_AT = 3

COLLECTOR = (20, 370, 200, 200)  # sberatelButton: below the wall, left of the fallen coin
FRAME_KURE = (770, 30, 90, 110)  # ramKure: the frame with the chicken, right of the wall
FRAME_KVET = FRAME_KURE  # ramKvet: the frame with the plant, in its place after the trade

WALL = (475, 301)
# The pictures' hooks in the wall's space: two rows of six; each picture hangs below its hook.
HOOKS = [(-360 + 110 * (i % 6) + 50, -200 + 160 * (i // 6)) for i in range(12)]
PICTURE = (70, 90)  # width, height, hanging 10 below the hook
COIN_FRAMES, COIN_FLOOR = 70, 68  # the coin falls from frame 1 and lies on the floor at 68-70
COIN_BODY_FRAMES = 30  # the pick-up: hidden at 27
CHICKEN_FRAMES = 40  # kureTake: joins the party, stopped at 27
CHICKEN_STOP = 27


def wall(m: Movie, t: Timeline) -> Timeline:
    s = t.clip("sbirka", *WALL, art=False)
    hook8 = HOOKS[7]
    # The coin, behind picture 8 until it falls to the floor below.
    coin = s.clip("mince", hook8[0], hook8[1] + 40, frames=COIN_FRAMES, art=False)
    coin.stop(1, COIN_FRAMES)
    # Its art is its pick-up clip `body`, which falls with it.
    body = m.symbol("coinBody", frames=COIN_BODY_FRAMES)
    body.circle(0, 0, 16, "#F1C40F").text("mince", -16, -6, 40, 12, size=8)
    body.stop(1)
    coin.place("body", body, tween=True).key(COIN_FLOOR, y=520 - WALL[1] - hook8[1] - 40)
    for i, (x, y) in enumerate(HOOKS, start=1):
        p = s.clip(f"obraz{i:02d}", x, y, art=False)
        w, h = PICTURE
        p.rect(-2, 0, 4, 10, "#5D4037").rect(-w / 2, 10, w, h, "#D7BDE2" if i != 8 else "#F5CBA7")
        p.text(f"obraz{i:02d}", -w / 2 + 4, 14, w, 14, size=9)
    return s


def build(m: Movie) -> None:
    h = House(m, 6, "Level 4, house 6: the collector", rest=REST)
    t = h.t
    t.label("D06-kastan01", 2)
    finale = (h.free, h.free + FINALE_FRAMES - 1)
    h.frames(finale[1])
    h.free = finale[1] + 1
    t.labels([("D06-finale", finale[0]), ("ramVymena", finale[0] + SWAP_AT), ("kureTake", finale[0] + CHICKEN_AT),
              ("end", finale[1])]).stop(finale[1])
    first, last = h.animation("radost", JOY_FRAMES)
    t.label("radostSound", first + JOY_SOUND_AT)

    shape = m.symbol("partyStays", kind="shape")
    shape.rect(-30, -60, 60, 60, "#8E5572")
    t.place(None, shape, *REST_POINT, at=(2, REST - 1))
    t.place(None, shape, *REST_POINT, at=finale)
    t.place(None, shape, *REST_POINT, at=(first, last), tween=True).key(
        first + JOY_SOUND_AT, y=REST_POINT[1] - 60, tween=True).key(last, y=REST_POINT[1])
    # The collector speaks during the story and hands over the chicken in the finale.
    talk = m.symbol("speech", kind="shape")
    talk.ellipse(-50, -20, 100, 40, "#FDFEFE")
    t.place(None, talk, COLLECTOR[0] + 150, COLLECTOR[1] - 30, at=(2, REST - 1))
    t.place(None, talk, COLLECTOR[0] + 150, COLLECTOR[1] - 30, at=(finale[0], finale[0] + SWAP_AT))

    t.hotspot("sberatelButton", *COLLECTOR, label="sberatelButton (collector)")
    t.hotspot("ramKure", *FRAME_KURE, label="ramKure (chicken)")
    t.clip("ramKvet", FRAME_KVET[0] + FRAME_KVET[2] / 2, FRAME_KVET[1] + FRAME_KVET[3] / 2,
           w=FRAME_KVET[2], h=FRAME_KVET[3], fill="#52BE80")
    chicken = t.clip("kureTake", FRAME_KURE[0] + 40, FRAME_KURE[1] + 60, frames=CHICKEN_FRAMES, art=False)
    hen = m.symbol("hen", kind="shape")
    hen.ellipse(-20, -20, 40, 40, "#F4D03F")
    chicken.place(None, hen, tween=True).key(CHICKEN_STOP, x=REST_POINT[0] - FRAME_KURE[0] - 80,
                                             y=REST_POINT[1] - FRAME_KURE[1] - 100)
    chicken.stop(CHICKEN_STOP)
    wall(m, t)
