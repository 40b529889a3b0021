#!/usr/bin/env python3
"""The levels' ratings from the kept games (bench/strength/games/*.pgn).

A level that played Stockfish held to UCI_Elo E is rated E plus the Elo difference its
score gives; a level that played only another level is rated from that level's rating
(chained), its interval widening by the other's. Several pairings of one level are pooled
by their inverse variances. The 95 % interval is Wilson's for the mean score (wins, draws
and losses counted as 1, 1/2, 0), mapped through the logistic Elo curve.

    bench/strength/ratings.py [GAMES_DIR]   prints a Markdown table
"""
import glob
import math
import os
import re
import sys

LEVEL = re.compile(r"^(\w+) \(\d+ nodes\)$")
ANCHOR = re.compile(r"^Stockfish 15\.1 UCI_Elo (\d+)$")
# The game's first engine: its old levels by their steps, "Time Limit" by its seconds.
OLD_STEPS = {"1": "old Easy", "2": "old Medium", "3": "old Hard"}
OLD = re.compile(r"^First engine (\d+) (steps|s)$")


def player(name):
    """The rated name of a player, or None for an anchor or an unknown one."""
    level = LEVEL.match(name)
    if level:
        return level.group(1)
    old = OLD.match(name)
    if old:
        if old.group(2) == "steps":
            return OLD_STEPS.get(old.group(1), f"first engine {old.group(1)} steps")
        return f"old Time Limit {old.group(1)} s"
    return None


def read_games(folder):
    games = []
    for path in sorted(glob.glob(os.path.join(folder, "*.pgn"))):
        tags = {}
        with open(path, encoding="utf-8") as pgn:
            for line in pgn:
                match = re.match(r'^\[(\w+) "(.*)"\]$', line.strip())
                if match:
                    tags[match.group(1)] = match.group(2)
                    if match.group(1) == "Rules":
                        games.append(tags)
                        tags = {}
    return games


def elo_of(score):
    score = min(max(score, 1e-3), 1 - 1e-3)
    return -400 * math.log10(1 / score - 1)


def pairing_estimate(results):
    """Elo difference and its 95 % interval half-widths (below, above) from a list of points.

    The interval is Wilson's for the mean score, which stays inside 0..1 and meaningful
    for a sweep; the Elo difference itself takes a sweep as half a point the other way in
    one more game, so that it stays finite.
    """
    n = len(results)
    mean = sum(results) / n
    z = 1.96
    centre = (mean + z * z / (2 * n)) / (1 + z * z / n)
    half = z * math.sqrt(mean * (1 - mean) / n + z * z / (4 * n * n)) / (1 + z * z / n)
    if mean in (0.0, 1.0):
        mean = (sum(results) + 0.5) / (n + 1)
    diff = elo_of(mean)
    low, high = elo_of(centre - half), elo_of(centre + half)
    return diff, max(diff - low, 0.0), max(high - diff, 0.0), mean


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "games")
    pairings = {}  # (level, opponent) -> points of the level
    for tags in read_games(folder):
        if tags.get("Result") not in ("1-0", "0-1", "1/2-1/2"):
            continue
        white_points = {"1-0": 1.0, "0-1": 0.0, "1/2-1/2": 0.5}[tags["Result"]]
        for me, other, points in ((tags["White"], tags["Black"], white_points),
                                  (tags["Black"], tags["White"], 1 - white_points)):
            level = player(me)
            if level is None:
                continue
            anchor = ANCHOR.match(other)
            opponent = ("sf", int(anchor.group(1))) if anchor else ("level", player(other) or other)
            pairings.setdefault((level, opponent), []).append(points)

    ratings = {}  # level -> (rating, half-width)
    passes = {}  # level -> the pass that first rated it (0: anchored)
    rows = []
    # Anchored first, then chained until nothing more can be rated.
    pending = dict(pairings)
    while True:
        estimates = {}
        for (level, opponent), results in pending.items():
            if opponent[0] == "sf":
                base, base_width = opponent[1], 0.0
            elif opponent[1] in ratings:
                base, base_width = ratings[opponent[1]]
            else:
                continue
            diff, below, above, mean = pairing_estimate(results)
            width = math.sqrt(((below + above) / 2) ** 2 + base_width ** 2)
            estimates.setdefault(level, []).append((base + diff, width))
            wins = sum(1 for r in results if r == 1)
            draws = sum(1 for r in results if r == 0.5)
            rows.append((level, opponent, len(results), wins, draws, len(results) - wins - draws,
                         sum(results) / len(results), base + diff, base + diff - below,
                         base + diff + above, base_width))
        newly = {level: e for level, e in estimates.items() if level not in ratings}
        if not newly:
            break
        this_pass = len(set(passes.values()))
        for level, values in newly.items():
            passes[level] = this_pass
            weights = [1 / w ** 2 for _, w in values]
            rating = sum(r * wt for (r, _), wt in zip(values, weights)) / sum(weights)
            ratings[level] = (rating, math.sqrt(1 / sum(weights)))
        pending = {key: value for key, value in pending.items() if key[0] not in ratings}

    # A chained level may have played several rated levels, some rated only in the same
    # pass as itself: pool all of them once everything has a first rating.
    first = dict(ratings)
    pooled = {}
    for (level, opponent), results in pairings.items():
        if opponent[0] != "level" or opponent[1] not in first or level not in first:
            continue
        # Only opponents rated before this level, or beside it: never one rated from it.
        if passes[opponent[1]] > passes[level]:
            continue
        base, base_width = first[opponent[1]]
        diff, below, above, _ = pairing_estimate(results)
        pooled.setdefault(level, []).append(
            (base + diff, math.sqrt(((below + above) / 2) ** 2 + base_width ** 2)))
    for level, values in pooled.items():
        if len(values) < 2:
            continue
        weights = [1 / w ** 2 for _, w in values]
        ratings[level] = (sum(r * wt for (r, _), wt in zip(values, weights)) / sum(weights),
                          math.sqrt(1 / sum(weights)))
        for (other, opponent), results in pairings.items():
            if other == level and opponent[0] == "level" and not any(
                    row[0] == level and row[1] == opponent for row in rows):
                if passes[opponent[1]] > passes[level]:
                    continue
                diff, below, above, _ = pairing_estimate(results)
                base, base_width = first[opponent[1]]
                wins = sum(1 for r in results if r == 1)
                draws = sum(1 for r in results if r == 0.5)
                rows.append((level, opponent, len(results), wins, draws,
                             len(results) - wins - draws, sum(results) / len(results),
                             base + diff, base + diff - below, base + diff + above, base_width))

    print("| level | against | games | won – drawn – lost | score | rating from this pairing "
          "(95 % interval) |")
    print("|---|---|---|---|---|---|")
    for level, opponent, n, wins, draws, losses, mean, rating, low, high, base_width in rows:
        against = f"Stockfish UCI_Elo {opponent[1]}" if opponent[0] == "sf" else opponent[1]
        chained = f", and ± {base_width:.0f} of {opponent[1]}'s own" if base_width else ""
        print(f"| {level} | {against} | {n} | {wins} – {draws} – {losses} | {100 * mean:.0f} % "
              f"| {rating:.0f} ({low:.0f} – {high:.0f}{chained}) |")
    print()
    print("| level | rating | 95 % interval, symmetric (as chained on) |")
    print("|---|---|---|")
    for level, (rating, width) in sorted(ratings.items(), key=lambda item: item[1][0]):
        print(f"| {level} | {rating:.0f} | {rating - width:.0f} – {rating + width:.0f} |")


if __name__ == "__main__":
    main()
