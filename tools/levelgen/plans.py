"""Layout plans: each places a level's counted rings in one characteristic shape and returns a
note on why. Areas pick a plan per level and tune it through `st` (the area's style) and `d`
(0 at the area's first level, 1 at its finale)."""

import math

from layout import AIM, REST, polar
from motifs import band, bands, capacity, fill, satellite

RADII_20 = (0, 58, 116, 172)
RADII_18 = (0, 55, 110, 165)
RADII_16 = (34, 82, 130, 178)


def _radii(n, r):
    return {20: RADII_20, 18: RADII_18, 16: RADII_16}[r]


def many(n):
    return "a single ring" if n == 1 else "%d rings" % n


def ring_size(n):
    return 20 if n <= 24 else 18 if n <= 36 else 16


def harden(rings, count, strength):
    """The first `count` rings take `strength` hits."""
    for ring in rings[:count]:
        ring["strength"] = strength
    return rings


def spin_of(st, d, k=1.0):
    return round(st.get("spin", 16) * (0.6 + 0.8 * d) * k, 1)


def column(lay, n, rng, d, st):
    """Rings stacked along the vertical the limited paddles cover, mirrored left and right."""
    r = 20 if n <= 12 else 18
    rings = fill(lay, n, r, "column", rng, mirror=True)
    rings.sort(key=lambda q: abs(q["y"]))
    harden(rings, int(n * (0.2 + 0.4 * d)), 2)
    return ("%s stacked along the vertical that a limited swing covers, mirrored so either "
            "paddle's angle finds a target" % many(n))


def wheel(lay, n, rng, d, st):
    """A turning wheel round a core of harder rings."""
    core = 1 if n < 7 else 2 if n < 12 else 3
    embed = st.get("embed", ())
    r = ring_size(n + len(embed))
    cores = band(lay, core, 0 if core == 1 else 26 + 4 * core, r + 2, None) if core > 1 else \
        [lay.ring("breakable", 0, 0, r + 2)]
    harden(cores, core, 2 + (d > 0.6))
    rest = n - core
    spin = spin_of(st, d) * (1 if rng.random() < 0.5 else -1)
    outer = [R for R in _radii(n, r)[2:]]
    caps = [capacity(R, r) for R in outer]
    tw = abs(spin) * 2 if st.get("twitchy") else 0
    if tw:
        spin = 0
    if rest + len(embed) <= caps[0]:
        band(lay, rest, outer[0], r, "wheel", spin, tw, rng.uniform(0, 360), embed=embed)
        shape = "one wheel"
    else:
        bands(lay, rest, outer, r, [spin, -spin], [tw, tw] if tw else None,
              phase=rng.uniform(0, 360), prefix="wheel", embed=embed)
        shape = "two wheels turning against each other"
    motion = "twitching in bursts up to %g" % tw if tw else "%g" % abs(spin)
    hub = "core" if st.get("soft") else "%d-hit core" % (2 + (d > 0.6))
    return ("%s of %s (%s degrees a second) round a %s, so each shot is timed as well as "
            "aimed" % (shape, many(rest), motion, hub))


def counter(lay, n, rng, d, st):
    """Every band turns, each against its neighbour."""
    r = ring_size(n + len(st.get("embed", ())))
    radii = _radii(n, r)
    s = spin_of(st, d)
    spins = [s * (1 if i % 2 else -1) * (1 + 0.25 * i) for i in range(len(radii))]
    if st.get("twitchy"):
        twitch = [abs(v) * 2 for v in spins]
        rings = bands(lay, n, radii, r, None, twitch, phase=rng.uniform(0, 360), prefix="band",
                      embed=st.get("embed", ()))
        harden(sorted(rings, key=lambda q: math.hypot(q["x"], q["y"])), int(n * 0.3 * d), 2)
        return ("%s on bands that twitch in random bursts (up to %g degrees a second): "
                "no shot is the same twice" % (many(n), round(twitch[-1], 1)))
    rings = bands(lay, n, radii, r, spins, phase=rng.uniform(0, 360), prefix="band",
                  embed=st.get("embed", ()))
    harden(sorted(rings, key=lambda q: math.hypot(q["x"], q["y"])), int(n * 0.25 * d), 2)
    return ("%s on bands turning against one another (up to %g degrees a second): gaps "
            "open and close, and a ball let through rattles between the bands" %
            (many(n), round(abs(spins[-1]), 1)))


def satellites(lay, n, rng, d, st):
    """Small wheels turning about their own hubs round the arena."""
    embed = list(st.get("embed", ()))
    total = n + len(embed)
    k = 2 if total < 9 else 3 if total < 16 else 4
    orbit = 56
    R = 195 - orbit - 18 - 1
    phase = rng.uniform(0, 360)
    twitch = st.get("twitchy", False)
    in_moons = min(n, k * 7 - len(embed))
    placed = 0
    for i in range(k):
        left = in_moons - placed
        share = -(-left // (k - i))  # hub and orbit of this wheel
        if share < 1:
            break
        mine = [embed.pop() for _ in range(min(len(embed), -(-len(embed) // (k - i))))]
        p = polar(R, phase + 360.0 * i / k)
        s = spin_of(st, d, 1.4) * (1 if i % 2 else -1)
        satellite(lay, "moon%d" % (i + 1), p, share - 1, orbit, 18, 0 if twitch else s,
                  abs(s) * 2 if twitch else 0, core={"strength": 2, "radius": 20}, embed=mine)
        placed += share
    if n > placed:
        fill(lay, n - placed, 20, "centre", rng)
    motion = "twitch in bursts" if twitch else "spin"
    return ("%d small wheels %s about their own hubs round %s, so targets come and go at the "
            "rim" % (k, motion, "%d rings in the middle" % (n - placed) if n > placed else
                     "an open middle"))


def lattice(lay, n, rng, d, st):
    """A standing honeycomb, harder towards its heart."""
    r = ring_size(n)
    rings = fill(lay, n, r, st.get("prefer", "centre"), rng)
    rings.sort(key=lambda q: math.hypot(q["x"], q["y"]))
    harden(rings, int(n * (0.15 + 0.3 * d)), 2)
    if d > 0.5:
        harden(rings, max(1, int(n * 0.1)), 3)
    if n <= 3:
        return "%s standing near the heart of the arena" % many(n)
    if st.get("soft"):
        return ("%s in a standing honeycomb, one hit each, so a limited swing clears them "
                "before the ball speeds up" % many(n))
    return ("a honeycomb of %s, harder at its heart: a ball that gets in breaks long chains "
            "before it reaches a paddle" % many(n))


def fortress(lay, n, rng, d, st):
    """A hard core behind a turning wall of no-break rings with gaps."""
    core = min(n, 1 if n < 4 else 3 if n < 9 else 6)
    if core == 1:
        rings = [lay.ring("breakable", 0, 0, 24)]
    else:
        rings = band(lay, core, 0 if core == 1 else 32 if core == 3 else 56, 20, None,
                     phase=rng.uniform(0, 360))
    harden(rings, core, 3 if d > 0.4 else 2)
    wall_r = 116 if core > 3 else 96
    slots = capacity(wall_r, 18)
    walls = max(3, slots // 3)
    spin = spin_of(st, d) * (-1 if rng.random() < 0.5 else 1)
    name = lay.group("wall", spin=0 if st.get("twitchy") else spin,
                     twitch=abs(spin) * 2 if st.get("twitchy") else 0)
    phase = rng.uniform(0, 360)
    for k in range(walls):
        x, y = polar(wall_r, phase + 360.0 * k / walls)
        lay.ring("nobreak", x, y, 18, name)
    if n > core:
        fill(lay, n - core, 20, "outer", rng)
    hard = "" if st.get("soft") else "hard "
    what = "a %sring" % hard if core == 1 else "a core of %d %srings" % (core, hard)
    return ("%s behind a turning wall of %d no-break rings: shots must wait for a gap" %
            (what, walls))


def switchboard(lay, n, rng, d, st):
    """Two sets of rings that a switch ring swaps: only one set stands at a time."""
    a = lay.group("setA")
    b = lay.group("setB")
    sw = lay.ring("switch", 0, 0, 22, on=["setA"], off=["setB"], startOn=False)
    half = n // 2
    left = n - half
    r = 20 if n <= 16 else 18 if n <= 30 else 16
    where = st.get("prefer", "ring")
    fill(lay, half, r, where, rng, group=b, mirror=True)
    fill(lay, left, r, where, rng, group=a, mirror=True)
    return ("the rings stand in two sets that the switch ring at the centre swaps: break what "
            "stands, strike the switch, break the rest")


def spiral(lay, n, rng, d, st):
    """Spiral arms in one turning group."""
    arms = 2 if n < 12 else 3
    r = 20 if n <= 18 else 18
    spin = spin_of(st, d) * (1 if rng.random() < 0.5 else -1)
    g = lay.group("spiral", spin=spin)
    phase = rng.uniform(0, 360)
    placed = 0
    rad = 40.0
    step = 0
    while placed < n and rad < 175:
        for a in range(arms):
            if placed == n:
                break
            x, y = polar(rad, phase + 360.0 * a / arms + step * 38)
            if lay.fits(x, y, r, g):
                lay.ring("breakable", x, y, r, g)
                placed += 1
        rad += 14
        step += 1
    if placed < n:
        fill(lay, n - placed, r, "centre", rng)
    return ("%s on %d spiral arms turning together, so a ball sent along an arm breaks a run "
            "before it comes back" % (many(n), arms))


PLANS = {f.__name__: f for f in
         (column, wheel, counter, satellites, lattice, fortress, switchboard, spiral)}


def off_first_shot(margin):
    """An avoid-test for the filler: spots the untouched first launch would cross."""
    from layout import _beyond, _segment_distance
    end = _beyond(REST, AIM)
    return lambda x, y: _segment_distance((x, y), REST, end) < margin
