"""Building blocks the area recipes compose: rings on concentric bands (standing, spinning or
twitching), satellites turning about their own pivots, and a filler that puts the remaining rings
wherever they fit, in an order of preference."""

import math

from layout import GAP, RING_ZONE, polar


def capacity(radius_band, r):
    """How many rings of radius r fit round a circle of radius `radius_band`."""
    if radius_band < 1:
        return 1
    chord = 2 * r + GAP
    if chord >= 2 * radius_band:
        return 1
    return int(math.pi / math.asin(chord / (2 * radius_band)) + 1e-9)


def spread(n, caps):
    """n split over bands in proportion to their capacities, none over its capacity."""
    total = sum(caps)
    if n > total:
        raise ValueError("%d rings do not fit bands holding %d" % (n, total))
    counts = [min(c, int(n * c / total)) for c in caps]
    i = len(caps) - 1
    while sum(counts) < n:
        if counts[i] < caps[i]:
            counts[i] += 1
        i = (i - 1) % len(caps)
    return counts


def band(lay, n, radius_band, r=20, name=None, spin=0.0, twitch=0.0, phase=90.0,
         kind="breakable", centre=(0.0, 0.0), embed=(), **fields):
    """n rings evenly round a circle, as their own group when it turns or is named; the
    special rings in `embed` ((kind, fields) pairs) take slots spread among them."""
    group = None
    if name:
        group = lay.group(name, centre[0], centre[1], spin, twitch)
    total = n + len(embed)
    special = {int((i + 0.5) * total / len(embed)): s for i, s in enumerate(embed)} \
        if embed else {}
    out = []
    for k in range(total):
        if radius_band < 1:
            x, y = centre
        else:
            x, y = polar(radius_band, phase + 360.0 * k / total, centre)
        if k in special:
            skind, sfields = special[k]
            lay.ring(skind, x, y, r, group, **sfields)
        else:
            out.append(lay.ring(kind, x, y, r, group, **fields))
    return out


def bands(lay, n, radii, r=20, spins=None, twitch=None, phase=90.0, prefix="band", embed=(),
          **fields):
    """n rings (and the specials in `embed`) over concentric bands; band i spins at spins[i]
    (or twitches) when given. The centre slot, if any, only takes a breakable ring."""
    caps = [capacity(R, r) for R in radii]
    counts = spread(n + len(embed), caps)
    embed = list(embed)
    out = []
    for i, (R, c) in enumerate(zip(radii, counts)):
        if c == 0:
            continue
        s = spins[i] if spins else 0.0
        t = twitch[i] if twitch else 0.0
        name = "%s%d" % (prefix, i + 1) if (s or t) and R >= 1 else None
        # specials spread over the turning bands in proportion to their size
        later = sum(counts[j] for j in range(i, len(radii)) if radii[j] >= 1)
        share = 0 if R < 1 else min(len(embed), c, -(-len(embed) * c // max(1, later)))
        mine, embed = embed[:share], embed[share:]
        out += band(lay, c - len(mine), R, r, name, s, t,
                    phase + (180.0 / c if i % 2 else 0.0), embed=mine, **fields)
    if embed:
        raise ValueError("%d special rings found no band" % len(embed))
    return out


def satellite(lay, name, pivot, n, orbit, r=18, spin=0.0, twitch=0.0, core=None, embed=(),
              **fields):
    """A small wheel turning about its own pivot, with an optional ring at the pivot."""
    out = []
    if core:
        out.append(lay.ring(core.get("kind", "breakable"), pivot[0], pivot[1],
                            core.get("radius", r),
                            **{k: v for k, v in core.items() if k not in ("kind", "radius")}))
    out += band(lay, n, orbit, r, name, spin, twitch, 90.0, centre=pivot, embed=embed, **fields)
    return out


# --- the filler ------------------------------------------------------------------------------

def _candidates(r, step):
    pts = []
    rows = int(RING_ZONE / (step * 0.866)) + 1
    for j in range(-rows, rows + 1):
        y = j * step * 0.866
        off = step / 2 if j % 2 else 0.0
        for i in range(-8, 9):
            x = i * step + off
            if math.hypot(x, y) + r <= RING_ZONE:
                pts.append((x, y))
    return pts


PREFER = {
    "centre": lambda x, y: math.hypot(x, y),
    "outer": lambda x, y: -math.hypot(x, y),
    # the vertical band the paddles reach when they are limited
    "column": lambda x, y: abs(x) * 3 + abs(y) * 0.3,
    "rows": lambda x, y: abs(y) * 3 + abs(x) * 0.5,
    "diagonal": lambda x, y: abs(abs(x) - abs(y)) * 2 + math.hypot(x, y) * 0.2,
    "ring": lambda x, y: abs(math.hypot(x, y) - 110),
}


def fill(lay, n, r=20, prefer="centre", rng=None, kind="breakable", group=None, avoid=None,
         mirror=False, **fields):
    """Puts n rings where they fit, best-preferred spot first; shrinks them if space runs out."""
    out = []
    score = PREFER[prefer] if isinstance(prefer, str) else prefer
    for radius in (r, max(16, r - 2), 16):
        for step_extra in (0, 6, 12, 3, 9):
            if len(out) == n:
                return out
            step = 2 * radius + GAP + step_extra
            pts = _candidates(radius, step)
            jitter = (lambda: rng.uniform(-4, 4)) if rng else (lambda: 0.0)
            pts.sort(key=lambda p: score(p[0], p[1]) + jitter())
            for x, y in pts:
                if len(out) == n:
                    break
                if avoid and avoid(x, y):
                    continue
                if mirror and abs(x) > 1 and len(out) + 2 <= n:
                    if lay.fits(x, y, radius, group) and lay.fits(-x, y, radius, group) and \
                            abs(x) * 2 >= 2 * radius + GAP:
                        out.append(lay.ring(kind, x, y, radius, group, **fields))
                        out.append(lay.ring(kind, -x, y, radius, group, **fields))
                    continue
                if lay.fits(x, y, radius, group):
                    out.append(lay.ring(kind, x, y, radius, group, **fields))
    if len(out) < n:
        raise ValueError("only %d of %d %s rings fit" % (len(out), n, kind))
    return out
