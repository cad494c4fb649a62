"""Level 2, scene 8: a dead end off scene 7 with the creature `tresnak` and its intermezzo."""

from scenemovie.movie import Movie

from level02.desertroad import branch, leaves, rest, run_clip

STEM = "2_08"
WALKS = [("08-z-07-do-08", 10, 25, (120, 470)), ("08-z-08-do-07", 30, 45, (120, 470))]
# The creature: at rest on 1; the intermezzo from 2; the music returns at "musicIn" and the
# animation ends on "animationEnd".
MUSIC_IN = 50
ANIMATION_END = 80


def build(m: Movie) -> None:
    m.title("Level 2, scene 8: the creature's intermezzo")
    t = rest(m, "08-rozcesti", 3)
    leaves(t, 7)
    t.clip("bez01", 820, 480, frames=20, w=90, h=70, fill="#2E8B57")
    foreground = t.clip("foreground", 480, 560, w=960, h=60, fill="#556B2F")
    branch(foreground, x=0, y=-20)
    t.exit("button7", 20, 380, 110, 180, to="7")
    tresnak = t.clip("tresnak", 600, 320, frames=ANIMATION_END, w=120, h=90, fill="#7D3C98")
    tresnak.stop(1)
    tresnak.label("musicIn", MUSIC_IN).label("animationEnd", ANIMATION_END)
    tresnak.hotspot("button", -60, -45, 120, 90)
    run_clip(m, t, WALKS, 50)
