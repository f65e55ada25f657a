"""The arcade catalogue, read from the game's own table in src/arcade/LevelCatalogue.cpp so the
generator can never drift from what the loader checks against."""

import re
from dataclasses import dataclass


@dataclass(frozen=True)
class Entry:
    area: int
    level: int
    level_type: int
    limit: str  # paddle-limit letter A..E
    rings: int
    light_rings: int
    bad_rings: int
    win_points: int
    stars: tuple

    @property
    def lights_goal(self):
        return (self.level_type & 2) != 0

    @property
    def limited(self):
        return (self.level_type & 1) != 0


def _grid(source, name):
    body = re.search(r"k%s\[20\] = \{(.*?)\};" % name, source, re.S)
    if not body:
        raise ValueError("LevelCatalogue.cpp: no table k%s" % name)
    rows = re.findall(r'"([^"]*)"', body.group(1))
    if len(rows) != 20:
        raise ValueError("LevelCatalogue.cpp: k%s has %d rows, not 20" % (name, len(rows)))
    return [row.split() for row in rows]


def _exceptions(source, name):
    body = re.search(r"k%s\[\] = \{(.*?)\};" % name, source, re.S)
    if not body:
        raise ValueError("LevelCatalogue.cpp: no table k%s" % name)
    return {(int(a), int(l)): int(v)
            for a, l, v in re.findall(r"\{(\d+), (\d+), (\d+)\}", body.group(1))}


def load(path):
    """All 200 entries keyed by (area, level)."""
    with open(path, encoding="utf-8") as f:
        source = f.read()
    types = _grid(source, "TypeGrid")
    rings = _grid(source, "RingGrid")
    stars = _grid(source, "StarGrid")
    wins = _grid(source, "WinPointsGrid")
    bad = _exceptions(source, "BadRings")
    out = {}
    for level in range(1, 21):
        for area in range(1, 11):
            t = types[level - 1][area - 1]
            parts = rings[level - 1][area - 1].split("/")
            level_type = int(t[0])
            lights = int(parts[1]) if level_type & 2 else 0
            out[(area, level)] = Entry(
                area, level, level_type, t[1], int(parts[0]), lights,
                bad.get((area, level), 1), int(wins[level - 1][area - 1]),
                tuple(int(float(s) * 1000 + 0.5) for s in stars[level - 1][area - 1].split("/")))
    return out
