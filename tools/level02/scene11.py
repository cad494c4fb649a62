"""Level 2, scene 11: a desert dead end with the pumpkin creature `tykvovec`.

The creature's timeline: untouched on 1; three stages ("state01" ... "state03"); the fork
("state04"); "tyk01" grows the left side first and rests on "state05" (the right side waits),
"tyk02" the right side first and rests on "state06"; "tyk03" and "tyk04" grow the other side, the
first jumping on at "gototyk05"; from "tyk05" the bumblebee comes, to "animationEnd"."""

from scenemovie.movie import Movie

from level02.desertroad import branch, rest, run_clip

STEM = "2_11"
WALKS = [("11-z-10-do-11", 10, 25, (70, 450)), ("11-z-11-do-10", 30, 45, (70, 450))]
PUMPKIN = {
    "state01": 10, "state02": 20, "state03": 30, "state04": 40,
    "tyk01": 41, "state05": 50, "tyk02": 51, "state06": 60,
    "tyk03": 61, "gototyk05": 69, "tyk04": 71, "tyk05": 80,
    "klik1Sound": 83, "priletSound1": 86, "priletSound2": 92, "animationEnd": 100,
}


def build(m: Movie) -> None:
    m.title("Level 2, scene 11: the pumpkin creature")
    t = rest(m, "11-rozcesti", 3)
    t.rect(0, 380, 960, 220, "#E8C872")
    t.clip("leaf01", 140, 100, w=40, h=24, fill="#4F9D69")
    branch(t)
    t.exit("button10", 20, 380, 100, 160, to="10")
    pumpkin = t.clip("tykvovec", 560, 360, frames=PUMPKIN["animationEnd"], w=160, h=110, fill="#E67E22")
    pumpkin.stop(1)
    pumpkin.labels(PUMPKIN)
    pumpkin.hotspot("button", -60, -50, 120, 100)
    pumpkin.hotspot("tykveButton1", -170, -40, 80, 80)
    pumpkin.hotspot("tykveButton2", 90, -40, 80, 80)
    pumpkin.hotspot("tykveButton3", 90, 50, 80, 80)
    pumpkin.hotspot("tykveButton4", -170, 50, 80, 80)
    run_clip(m, t, WALKS, 50)
