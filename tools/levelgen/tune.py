#!/usr/bin/env python3
"""Plays trial settings of the layouts with the autoplayer and keeps, per level, the one that
plays best; the choices go to tuned.py, and the layouts are then written again.

    tools/levelgen/tune.py --bot $PWD/build/dev/gyrebound --levels 2-1..10-20 --skill both \\
        --try '{}' --try '{"plan": "column", "guards": 1}'

The bot reads the layouts of --tree (default this checkout) through its --assets option.
Best means, in order: won on some seed, most stars, most wins, highest median score against
the three-star score; a ball left circling untouched for 30 s rules a trial out. With
--skill both the ordinary player counts too: the strong player's win first, then the ordinary
player's, then three stars for the strong player, its stars, the ordinary player's wins, the
strong player's wins and score.
"""

import argparse
import ast
import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
LINE = re.compile(r"(\d+)-(\d+)\s+(strong|ordinary)\s+won (\d+)/(\d+).*?stars ([\d– ]+?)\s+"
                  r"score (\d+) \(best (\d+)\).*untouched ([\d.]+) s")


def levels_of(wanted):
    """'2-1..10-20' -> [(2, 1), ..., (10, 20)]; also comma lists of single levels or ranges."""
    out = []
    for part in wanted.split(","):
        a, _, b = part.partition("..")
        lo = tuple(map(int, a.split("-")))
        hi = tuple(map(int, (b or a).split("-")))
        out += [(x, y) for x in range(lo[0], hi[0] + 1) for y in range(1, 21)
                if lo <= (x, y) <= hi]
    return out


def play(args, trial, levels):
    """{level: (won, stars, wins, ratio)} for one trial; levels it cannot build are left out."""
    out_dir = os.path.join(args.tree, "data", "levels")
    gen = subprocess.run([sys.executable, os.path.join(HERE, "levelgen.py"), "--out", out_dir,
                          "--try", json.dumps(trial)], capture_output=True, text=True)
    if gen.returncode not in (0, 1):
        raise SystemExit("tune: levelgen failed:\n" + gen.stderr)
    broken = {tuple(map(int, m)) for m in re.findall(r"levelgen: (\d+)-(\d+)", gen.stderr)}
    wanted = ",".join("%d-%d" % lv for lv in levels if lv not in broken)
    if not wanted:
        return {}
    bot = subprocess.run([args.bot, "bot", "--assets", os.path.join(args.tree, "data"),
                          "--levels", wanted, "--seeds", str(args.seeds),
                          "--skill", args.skill, "--jobs", str(args.jobs)],
                         capture_output=True, text=True, cwd="/tmp")
    seen = {}
    from catalogue import load
    entries = load(os.path.join(ROOT, "src", "arcade", "LevelCatalogue.cpp"))
    for line in bot.stdout.splitlines():
        m = LINE.match(line)
        if not m:
            continue
        area, level, skill, wins = int(m.group(1)), int(m.group(2)), m.group(3), int(m.group(4))
        stars = max([int(s) for s in m.group(6).split() if s.isdigit()] or [0])
        ratio = int(m.group(7)) / entries[(area, level)].stars[2]
        circling = float(m.group(9)) >= 30
        seen.setdefault((area, level), {})[skill] = (wins, stars, round(ratio, 3), circling)
    results = {}
    for lv, by in seen.items():
        if any(r[3] for r in by.values()) or "strong" not in by:
            continue
        wins, stars, ratio, _ = by["strong"]
        if "ordinary" in by:
            owins = by["ordinary"][0]
            results[lv] = (wins > 0, owins > 0, stars == 3, stars, owins, wins, ratio)
        else:
            results[lv] = (wins > 0, stars, wins, ratio)
    return results


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--bot", required=True, help="a gyrebound binary")
    p.add_argument("--tree", default=ROOT)
    p.add_argument("--levels", default="2-1..10-20")
    p.add_argument("--seeds", type=int, default=3)
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    p.add_argument("--skill", choices=("strong", "both"), default="strong")
    p.add_argument("--try", dest="trials", action="append", default=[], metavar="JSON")
    p.add_argument("--dry-run", action="store_true", help="report, but keep tuned.py")
    args = p.parse_args()
    sys.path.insert(0, HERE)
    from tuned import TUNED

    levels = levels_of(args.levels)
    best = {}
    # the current choice competes too, so a new trial only wins by playing better
    current = {lv: TUNED.get(lv, {}) for lv in levels}
    trials = [json.loads(t) for t in args.trials]
    for lv in levels:
        best[lv] = (None, current[lv])
    for trial in [None] + trials:
        results = play(args, trial or {}, levels)
        for lv, score in results.items():
            choice = current[lv] if trial is None else dict(current[lv], **trial)
            if best[lv][0] is None or score > best[lv][0]:
                best[lv] = (score, choice)
        print("tune: %-40s won %d, three stars %d" % (
            "current" if trial is None else json.dumps(trial),
            sum(1 for s in results.values() if s[0]),
            sum(1 for s in results.values() if s[-4 if args.skill == "both" else 1] == 3)),
            file=sys.stderr)
    chosen = dict(TUNED)
    for lv, (score, choice) in best.items():
        if choice:
            chosen[lv] = choice
        else:
            chosen.pop(lv, None)
    won = sum(1 for s, _ in best.values() if s and s[0])
    three = sum(1 for s, _ in best.values() if s and s[-4 if args.skill == "both" else 1] == 3)
    print("tune: best of all: won %d of %d, three stars %d" % (won, len(levels), three),
          file=sys.stderr)
    if not args.dry_run:
        write(chosen)
        subprocess.run([sys.executable, os.path.join(HERE, "levelgen.py"), "--out",
                        os.path.join(args.tree, "data", "levels")], check=False)


def write(chosen):
    with open(os.path.join(HERE, "tuned.py"), encoding="utf-8") as f:
        head = f.read().split("TUNED = ")[0]
    body = "".join("    (%d, %d): %r,\n" % (a, l, dict(sorted(v.items())))
                   for (a, l), v in sorted(chosen.items()))
    with open(os.path.join(HERE, "tuned.py"), "w", encoding="utf-8") as f:
        f.write(head + "TUNED = {\n" + body + "}\n")
    ast.parse(open(os.path.join(HERE, "tuned.py"), encoding="utf-8").read())


if __name__ == "__main__":
    main()
