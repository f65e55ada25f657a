#!/usr/bin/env python3
"""Drafts the arcade layouts of areas 2 to 10 into data/levels/areaAA/levelLL.json.

Each level's shape comes from its area's table in areas.py, with the settings tune.py chose by
play in tuned.py; every layout is checked against its catalogue entry and the arena's rules
before it is written. The output is deterministic, so a changed table shows up as a plain diff
of the files.

    tools/levelgen/levelgen.py                 write every level of areas 2..10
    tools/levelgen/levelgen.py --areas 5 --levels 1-4 --print
    tools/levelgen/levelgen.py --check         fail if a written file differs from its draft
"""

import argparse
import json
import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import catalogue  # noqa: E402
from areas import AREAS, LEVELS  # noqa: E402
from tuned import TUNED  # noqa: E402
from layout import COUNTED, Layout, LayoutError  # noqa: E402
from motifs import band, capacity, fill  # noqa: E402
from plans import PLANS, off_first_shot  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
VERSION = 2
SAFE_KINDS = (2, 4, 6, 7, 8, 9)  # power-ups that help; 3 and 5 are power-downs


def known_kinds():
    """The ring kinds the game's loader reads, from the names its source gives them."""
    with open(os.path.join(ROOT, "src", "arcade", "LevelFile.cpp"), encoding="utf-8") as f:
        names = set(re.findall(r'return "([a-z]+)";', f.read()))
    return names | {"breakable"}


def pu_flags(kinds):
    return {"PU%d" % k: True for k in kinds}


def turning_band(lay, kind, n, r, name, spin, **fields):
    """n rings of `kind` on the first free band that turns; None if no band is free."""
    for R in (172, 116, 58):
        if capacity(R, r) < n:
            continue
        lay.group(name, spin=spin)
        probe = [(R, 90 + 360.0 * k / n) for k in range(n)]
        import math
        pts = [(R * math.cos(math.radians(a)), R * math.sin(math.radians(a))) for R, a in probe]
        if all(lay.fits(x, y, r, name) for x, y in pts):
            lay.groups.pop()
            return band(lay, n, R, r, name, spin, 0, 90, kind, **fields)
        lay.groups.pop()
    return None


EMBEDS = ("wheel", "counter", "satellites")  # plans whose turning bands can carry the special rings


def specials(e, ex, st, d):
    """The level's special rings as (kind, fields) pairs, with a note for each group of them."""
    out, notes = [], []
    bad = e.bad_rings if e.bad_rings > 1 else ex.get("bad", 0)
    out += [("light", {})] * e.light_rings
    out += [("bad", {})] * bad
    out += [("nobreak", {})] * ex.get("nobreak", 0)
    kinds = [k for k in st["kinds"] if k in SAFE_KINDS]
    ring_kinds = ex.get("powerup_kinds", kinds)
    out += [("powerup", {"powerUpType": ring_kinds[k % len(ring_kinds)]})
            for k in range(ex.get("powerup", 0))]
    out += [("treasure", {"spawns": ex.get("spawns", 6 + int(6 * d))})] * ex.get("treasure", 0)
    out += [("item", dict(powerUpType=1, spawns=3, **pu_flags(kinds)))] * ex.get("item", 0)
    return out


def describe(kind, n, how):
    if kind == "light":
        return {"band": "the %d light rings ride the turning bands, so lighting them all takes "
                        "timing" % n,
                "outer": "the %d light rings stand out at the rim where a swing must reach" % n,
                "centre": "the %d light rings stand near the middle, each a clear shot once the "
                          "way is open" % n}[how]
    if kind == "bad":
        if n == 1:
            return "one bad ring stands off the first shot's line as a warning"
        return ("%d bad rings %s, and striking them all inside their recharge costs the ball" %
                (n, "turn with the rings" if how == "band" else "stand guard between the targets"))
    if kind == "nobreak":
        return "%d no-break rings deflect shots into new angles" % n
    if kind == "powerup":
        return ("a power-up ring hands out help to a ball that finds it" if n == 1 else
                "%d power-up rings hand out help to a ball that finds them" % n)
    if kind == "treasure":
        return ("%s pay%s a shower of score pickups towards the top stars" %
                ("a treasure ring" if n == 1 else "%d treasure rings" % n, "s" if n == 1 else ""))
    return "an item ring rains power-ups when it breaks" if n == 1 else \
        "%d item rings rain power-ups when they break" % n


def compose(lay, plan, ex, st, d, rng):
    e = lay.entry
    extra = specials(e, ex, st, d)
    lone_bad = e.bad_rings == 1
    embed = [s for s in extra if not (s[0] == "bad" and lone_bad)] if plan in EMBEDS else []
    rest = [s for s in extra if s not in embed or (s[0] == "bad" and lone_bad)]
    n_plan = e.rings - sum(1 for k, _ in embed + rest if k in COUNTED)
    notes = []
    if e.limited and ex.get("guards", TUNE["guards"]):
        for x in (-172.0, 172.0):
            lay.ring("nobreak", x, 0, 20)
        notes.append("")
    notes[:0] = [PLANS[plan](lay, n_plan, rng, d, dict(st, embed=embed,
                                                          **{k: ex[k] for k in ("prefer", "soft")
                                                             if k in ex}))]
    if notes[-1] == "":
        notes[-1] = ("two no-break rings guard the sides the limited paddles cannot reach, "
                     "turning a flat shot back inwards")
    for kind in ("light", "bad", "nobreak", "powerup", "treasure", "item"):
        n = sum(1 for k, _ in embed if k == kind)
        if n:
            notes.append(describe(kind, n, "band"))
    spin = round(st["spin"] * (0.8 + 0.6 * d), 1)
    for kind in ("light", "bad", "nobreak", "powerup", "treasure", "item"):
        mine = [f for k, f in rest if k == kind]
        if not mine:
            continue
        how = ex.get("lights", "centre") if kind == "light" else "fill"
        if (kind == "light" and how == "spin") or (kind == "bad" and ex.get("bad_spin") and
                                                   not lone_bad):
            if turning_band(lay, kind, len(mine), 20 if kind == "light" else 18,
                            kind + "s", -spin if kind == "light" else spin * 0.7):
                notes.append(describe(kind, len(mine), "band"))
                continue
            how = "centre"
        prefer = {"light": "outer" if how == "outer" else "centre", "bad": "outer",
                  "nobreak": "diagonal", "powerup": "outer"}.get(kind, "centre")
        avoid = off_first_shot(18 + 7 + 28) if kind == "bad" else None
        r = 22 if kind in ("treasure", "item") else 18 if kind in ("bad", "nobreak") else 20
        # on a switchboard the prizes belong to a set, so the switch matters to them too
        group = "setA" if plan == "switchboard" and kind in COUNTED else None
        for f in mine:
            fill(lay, 1, r, prefer, rng, kind, group=group, avoid=avoid, **f)
        notes.append(describe(kind, len(mine), how if kind == "light" else "fill"))
    drops(lay, rng, st, d, ex)
    ball = ex.get("ball") or {}
    if "speedAdder" in ball:
        notes.append("the ball starts a little slower, so that the swing can follow it")
    if "timeToSpeedUp" in ball or "speedRateIncrease" in ball:
        notes.append("the ball speeds up later and more gently, as clearing this many rings "
                     "takes a while")
    return notes


def drops(lay, rng, st, d, ex):
    """Score and power-up drop chances on the breakable rings, and the extra hits that make a
    run of breaks pay: both richer later in an area."""
    knob = lambda key: ex.get(key, TUNE[key])
    score = int(st["score"] + knob("score") + 10 * d)
    flags = pu_flags(st["kinds"])
    rings = [r for r in lay.rings if r["kind"] == "breakable"]
    for i, ring in enumerate(rings):
        ring["strength"] = 1 if knob("soft") else ring.get("strength", 1)
        ring["scoreUpChance"] = score
        if i % 3 == 1:
            ring.update(powerUpType=1, powerUpChance=st["pu"] + int(8 * d), **flags)
    # every hit on a ring that holds raises the next break's value, so harder rings turn a
    # rattle between rings into a rich run
    two = knob("two") + knob("two_d") * d
    three = knob("three") * d
    for i, ring in enumerate(rings):
        f = (i * 0.618034) % 1.0  # spreads the harder rings evenly through the layout
        if f < three:
            ring["strength"] = max(ring["strength"], 3)
        elif f < three + two:
            ring["strength"] = max(ring["strength"], 2)


TUNE = {"score": 0, "two": 0.0, "two_d": 0.0, "three": 0.0, "guards": 0, "soft": 0}
OVERRIDE = {}  # a trial's settings for every level built, from --try


def sentence(notes, finale):
    text = "; ".join(notes) + "."
    return ("Finale: " + text) if finale else text[0].upper() + text[1:]


def build(e, kinds):
    st = AREAS[e.area]
    plan, ex = LEVELS[e.area][e.level]
    ex = {**ex, **TUNED.get((e.area, e.level), {}), **OVERRIDE}
    plan = ex.get("plan", plan)
    d = (e.level - 1) / 19.0
    last = None
    for attempt in range(16):
        rng = random.Random(e.area * 1000 + e.level * 20 + attempt)
        lay = Layout(e)
        lay.zone = ex.get("zone", lay.zone)
        lay.ball = dict(ex.get("ball", {}))
        try:
            lay.why = sentence(compose(lay, plan, ex, st, d, rng), ex.get("finale"))
            lay.check(kinds)
            return lay
        except (LayoutError, ValueError) as err:
            last = "%d-%d (%s): %s" % (e.area, e.level, plan, err)
    raise LayoutError(last)


def span(text, lo, hi):
    if not text:
        return list(range(lo, hi + 1))
    a, _, b = text.partition("-")
    return list(range(int(a), int(b or a) + 1))


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--areas", help="e.g. 2-10 or 5")
    p.add_argument("--levels", help="e.g. 1-20 or 7")
    p.add_argument("--out", default=os.path.join(ROOT, "data", "levels"))
    p.add_argument("--print", action="store_true", help="print instead of writing")
    p.add_argument("--check", action="store_true", help="compare with the written files")
    p.add_argument("--try", dest="trial", default="{}", metavar="JSON",
                   help='settings to try on every level, e.g. {"plan": "column", "guards": 1}')
    args = p.parse_args()
    OVERRIDE.update(json.loads(args.trial))
    entries = catalogue.load(os.path.join(ROOT, "src", "arcade", "LevelCatalogue.cpp"))
    kinds = known_kinds()
    failures = 0
    for area in span(args.areas, 2, 10):
        for level in span(args.levels, 1, 20):
            try:
                text = build(entries[(area, level)], kinds).to_json(VERSION)
            except LayoutError as err:
                print("levelgen: %s" % err, file=sys.stderr)
                failures += 1
                continue
            path = os.path.join(args.out, "area%02d" % area, "level%02d.json" % level)
            if args.print:
                sys.stdout.write(text)
            elif args.check:
                old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
                if old != text:
                    print("levelgen: %s differs from its draft" % path, file=sys.stderr)
                    failures += 1
            else:
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
