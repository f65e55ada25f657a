"""A level layout under construction, the arena's geometry rules, and the checks every layout
must pass before it is written: the loader's own (counts, reach) plus what makes a level fair
(clearance between rings, a safe first shot, every target reachable)."""

import json
import math

RING_ZONE = 195.0  # nothing may reach past this: the paddles' path starts at 217
BALL_RADIUS = 7.0
GAP = 15.0  # edge-to-edge room between neighbours: a ball (14 wide) passes
REST = (0.0, 210.4)  # the resting ball on the top paddle
AIM = (-30.0, 0.0)  # where the first launch heads
COUNTED = ("breakable", "treasure", "item")
PERMANENT = ("light", "bad", "switch", "nobreak", "powerup")  # never break: they can block


class LayoutError(Exception):
    pass


class Layout:
    def __init__(self, entry):
        self.entry = entry
        self.why = ""
        self.ball = {}
        self.bumpers = []
        self.groups = []
        self.rings = []
        self.zone = RING_ZONE  # a layout may keep its rings further in, for reaction time

    # --- building -------------------------------------------------------------------------

    def group(self, name, x=0.0, y=0.0, spin=0.0, twitch=0.0):
        if any(g["name"] == name for g in self.groups):
            raise LayoutError("group %s twice" % name)
        self.groups.append({"name": name, "x": x, "y": y, "spin": spin, "twitch": twitch})
        return name

    def ring(self, kind, x, y, radius=20, group=None, **fields):
        ring = {"kind": kind, "x": round(x, 1), "y": round(y, 1), "radius": radius}
        ring.update(fields)
        if group:
            ring["group"] = group
        self.rings.append(ring)
        return ring

    def bumper(self, x, y, radius):
        self.bumpers.append({"x": x, "y": y, "radius": radius})

    def count(self, *kinds):
        return sum(1 for r in self.rings if r["kind"] in kinds)

    def counted_left(self):
        return self.entry.rings - self.count(*COUNTED)

    def fits(self, x, y, radius, group=None, sets=()):
        """Whether a ring could stand here without crowding anything already placed."""
        probe = {"kind": "breakable", "x": x, "y": y, "radius": radius}
        if group:
            probe["group"] = group
        if _reach(probe, self._groups()) > self.zone:
            return False
        return all(self._clear(probe, other) for other in self.rings + self._bumper_rings())

    # --- geometry -------------------------------------------------------------------------

    def _groups(self):
        return {g["name"]: g for g in self.groups}

    def _bumper_rings(self):
        return [{"kind": "bumper", "x": b["x"], "y": b["y"], "radius": b["radius"]}
                for b in self.bumpers]

    def _sweep(self, ring):
        """(pivot, distance from pivot) for a turning ring, None for a standing one."""
        g = self._groups().get(ring.get("group"))
        if not g or (g["spin"] == 0 and g["twitch"] == 0):
            return None
        px, py = g["x"], g["y"]
        return (px, py), math.hypot(ring["x"] - px, ring["y"] - py)

    def _exclusive(self, a, b):
        """Rings shown by opposite sides of one switch never stand together."""
        ga, gb = a.get("group"), b.get("group")
        if not ga or not gb or ga == gb:
            return False
        for s in self.rings:
            if s["kind"] == "switch":
                on, off = s.get("on", []), s.get("off", [])
                if (ga in on and gb in off) or (ga in off and gb in on):
                    return True
        return False

    def _clear(self, a, b):
        if self._exclusive(a, b):
            return True
        need = a["radius"] + b["radius"] + GAP - 0.1  # positions are written to 0.1
        sa, sb = self._sweep(a), self._sweep(b)
        if a.get("group") and a.get("group") == b.get("group"):
            sa = sb = None  # one rigid body: only their relative places matter
        if not sa and not sb:
            return math.hypot(a["x"] - b["x"], a["y"] - b["y"]) >= need
        if sa and sb:
            (pa, da), (pb, db) = sa, sb
            d = math.dist(pa, pb)
            if d < 1e-3:
                return abs(da - db) >= need
            outer = d >= da + db + need
            inside = d + db + b["radius"] + GAP <= da - a["radius"] or \
                d + da + a["radius"] + GAP <= db - b["radius"]
            return outer or inside
        turning, standing = (a, b) if sa else (b, a)
        pivot, dist = sa or sb
        e = math.hypot(standing["x"] - pivot[0], standing["y"] - pivot[1])
        return abs(e - dist) >= need

    # --- checks ---------------------------------------------------------------------------

    def check(self, known_kinds):
        e = self.entry
        name = "%d-%d" % (e.area, e.level)
        fail = lambda what: LayoutError("%s: %s" % (name, what))
        if not self.why:
            raise fail("no note on why it is built so")
        if self.counted_left() != 0:
            raise fail("%d counted rings, the catalogue counts %d"
                       % (self.count(*COUNTED), e.rings))
        want_lights = e.light_rings if e.lights_goal else 0
        if self.count("light") != want_lights:
            raise fail("%d light rings, wanted %d" % (self.count("light"), want_lights))
        bad = self.count("bad")
        if bad not in (0, e.bad_rings) and not (e.bad_rings == 1 and bad <= 2):
            raise fail("%d bad rings for a count of %d" % (bad, e.bad_rings))
        for r in self.rings:
            if r["kind"] not in known_kinds:
                raise fail("ring kind %s is not read by the loader" % r["kind"])
            if not 16 <= r["radius"] <= 26:
                raise fail("ring radius %s outside 16..26" % r["radius"])
        groups = self._groups()
        everything = self.rings + self._bumper_rings()
        for i, r in enumerate(everything):
            if _reach(r, groups) > RING_ZONE:
                raise fail("ring %d at (%s, %s) reaches across the paddles' path"
                           % (i, r["x"], r["y"]))
            for other in everything[i + 1:]:
                if not self._clear(r, other):
                    raise fail("rings at (%s, %s) and (%s, %s) crowd each other"
                               % (r["x"], r["y"], other["x"], other["y"]))
        self._check_first_shot(fail)
        self._check_reachable(fail)

    def _check_first_shot(self, fail):
        # Where one strike loses the ball, the untouched first launch must not find a bad ring.
        if self.entry.bad_rings != 1:
            return
        for r in self.rings:
            if r["kind"] != "bad":
                continue
            if self._sweep(r):
                raise fail("a lone bad ring must stand still")
            if _segment_distance((r["x"], r["y"]), REST, _beyond(REST, AIM)) < \
                    r["radius"] + BALL_RADIUS + 25:
                raise fail("the first launch runs into the bad ring at (%s, %s)"
                           % (r["x"], r["y"]))

    def _check_reachable(self, fail):
        blockers = [r for r in self.rings
                    if r["kind"] in PERMANENT and not self._sweep(r)] + self._bumper_rings()
        for t in self.rings:
            if t["kind"] not in COUNTED + ("light",):
                continue
            open_rays = 0
            for k in range(72):
                a = math.radians(k * 5)
                end = (t["x"] + 230 * math.cos(a), t["y"] + 230 * math.sin(a))
                if all(b is t or self._exclusive(t, b) or
                       _segment_distance((b["x"], b["y"]), (t["x"], t["y"]), end) >=
                       b["radius"] + BALL_RADIUS for b in blockers):
                    open_rays += 1
            if open_rays < 4:
                raise fail("the ring at (%s, %s) is walled in" % (t["x"], t["y"]))

    # --- output ---------------------------------------------------------------------------

    def to_json(self, version):
        e = self.entry
        head = {"version": version, "area": e.area, "level": e.level, "levelType": e.level_type,
                "why": self.why}
        lines = ["{"]
        for k, v in head.items():
            lines.append("  %s: %s," % (json.dumps(k), json.dumps(v)))
        if self.ball:
            lines.append('  "ball": %s,' % json.dumps(self.ball))
        for key, items in (("bumpers", self.bumpers), ("groups", self.groups),
                           ("rings", self.rings)):
            if not items:
                lines.append('  "%s": [],' % key)
                continue
            lines.append('  "%s": [' % key)
            lines += ["    %s," % json.dumps(_tidy(i)) for i in items]
            lines[-1] = lines[-1][:-1]
            lines.append("  ],")
        lines[-1] = lines[-1][:-1]
        lines.append("}")
        return "\n".join(lines) + "\n"


def _tidy(item):
    return {k: (int(v) if isinstance(v, float) and v.is_integer() else v)
            for k, v in item.items()}


def _reach(ring, groups):
    g = groups.get(ring.get("group"))
    if g and (g["spin"] != 0 or g["twitch"] != 0):
        return (math.hypot(g["x"], g["y"]) +
                math.hypot(ring["x"] - g["x"], ring["y"] - g["y"]) + ring["radius"])
    return math.hypot(ring["x"], ring["y"]) + ring["radius"]


def _beyond(start, through):
    """The point where the line from `start` through `through` meets the paddles' circle."""
    dx, dy = through[0] - start[0], through[1] - start[1]
    n = math.hypot(dx, dy)
    dx, dy = dx / n, dy / n
    # |start + t d| = 217, solved for the positive root
    b = start[0] * dx + start[1] * dy
    c = start[0] ** 2 + start[1] ** 2 - 217.0 ** 2
    t = -b + math.sqrt(b * b - c)
    return (start[0] + t * dx, start[1] + t * dy)


def _segment_distance(p, a, b):
    ax, ay = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, ((p[0] - a[0]) * ax + (p[1] - a[1]) * ay) / (ax * ax + ay * ay)))
    return math.hypot(p[0] - a[0] - t * ax, p[1] - a[1] - t * ay)


def polar(radius, degrees, centre=(0.0, 0.0)):
    a = math.radians(degrees)
    return centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a)
