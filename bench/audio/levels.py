"""Levels of the built music and sound effects, one or more builds side by side.

usage: levels.py [--ffmpeg] [--sox] [--capture RAW] LABEL=BUILD_DIR...

For every build: the two tracks (BUILD_DIR/bin/*.mp3, decoded by mpg123 to 32-bit floats,
so that a decoder's overshoot past full scale shows) and the seven effects
(BUILD_DIR/content/sounds/sound_N.wav). Figures from tools/content/loudness.py: DC offset,
sample peak, true peak, integrated loudness, loudness range, loudest momentary loudness and
the 95th percentile of the momentary values. --sox adds sox's own DC offset and peak from
its 'stats'; --ffmpeg adds ffmpeg's ebur128 integrated loudness, range and true peak.

--capture RAW analyses a recording of SDL's disk audio driver (interleaved 32-bit floats;
--capture-rate and --capture-channels give its format): clipped samples, the momentary
loudness over time, and the sounds that start above the music: every point where the
K-weighted power of the next 50 ms is at least 6 dB above that of the 300 ms before (at most
one in 200 ms), with the loudness of the 400 ms before it and from it. For the first
--music-only-seconds after the first sound only music plays (the title screen), so the
starts found there are the music's own notes, the detector's false alarms.
"""

import argparse
import math
import os
import re
import subprocess
import sys
import tempfile

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "content"))
import loudness  # noqa: E402
import wavio  # noqa: E402

TRACKS = ["title_theme", "main_theme"]
EFFECTS = ["sound_%d" % n for n in range(1, 8)]


def decode_mp3(path, work):
    out = os.path.join(work, os.path.basename(path) + ".wav")
    subprocess.run(["mpg123", "-q", "-e", "f32", "-w", out, path], check=True)
    return out


def sox_stats(path):
    text = subprocess.run(["sox", path, "-n", "stats"], check=True,
                          stderr=subprocess.PIPE, text=True).stderr
    overall = {}
    for line in text.splitlines():
        m = re.match(r"(DC offset|Pk lev dB)\s+(\S+)", line)
        if m:
            overall[m.group(1)] = float(m.group(2))
    return overall["DC offset"] * 100, overall["Pk lev dB"]


def ffmpeg_r128(path):
    text = subprocess.run(["ffmpeg", "-nostats", "-hide_banner", "-i", path, "-af",
                           "ebur128=peak=true", "-f", "null", "-"],
                          check=True, stderr=subprocess.PIPE, text=True).stderr
    summary = text[text.rfind("Summary:"):]

    def value(name):
        m = re.search(name + r":\s+(-?[\d.]+|-inf)", summary)
        return float(m.group(1)) if m else math.nan
    return value("I"), value("LRA"), value("Peak")


def fmt(value, places=1):
    if value is None:
        return "–"
    if isinstance(value, float) and math.isinf(value):
        return "-inf"
    return "%.*f" % (places, value)


def measure_build(label, build, work, args):
    rows = []
    for name in TRACKS + EFFECTS:
        if name in TRACKS:
            path = decode_mp3(os.path.join(build, "bin", name + ".mp3"), work)
        else:
            path = os.path.join(build, "content", "sounds", name + ".wav")
        rate, _, _, _, samples = wavio.read_wave(path)
        figures = loudness.measure(samples, rate)
        figures.update(name=name, label=label)
        if args.sox:
            figures["sox_dc"], figures["sox_peak"] = sox_stats(path)
        if args.ffmpeg:
            figures["ff_i"], figures["ff_lra"], figures["ff_tp"] = ffmpeg_r128(path)
        rows.append(figures)
    return rows


def print_table(rows, args):
    head = ["file", "build", "DC %", "peak dBFS", "true peak dBTP", "integrated LUFS",
            "range LU", "momentary max LUFS", "momentary 95 % LUFS"]
    if args.sox:
        head += ["sox DC %", "sox peak dBFS"]
    if args.ffmpeg:
        head += ["ffmpeg I LUFS", "ffmpeg LRA LU", "ffmpeg true peak dBTP"]
    print("| " + " | ".join(head) + " |")
    print("|" + "---|" * len(head))
    for r in rows:
        cells = [r["name"], r["label"], fmt(r["dc_percent"], 3), fmt(r["peak_db"], 2),
                 fmt(r["true_peak_db"], 2), fmt(r["integrated"]), fmt(r["range"]),
                 fmt(r["momentary_max"]), fmt(r["momentary_p95"])]
        if args.sox:
            cells += [fmt(r["sox_dc"], 3), fmt(r["sox_peak"], 2)]
        if args.ffmpeg:
            cells += [fmt(r["ff_i"]), fmt(r["ff_lra"]), fmt(r["ff_tp"])]
        print("| " + " | ".join(cells) + " |")


def print_summary(label, rows):
    by_name = {r["name"]: r for r in rows if r["label"] == label}
    title, main = by_name["title_theme"], by_name["main_theme"]
    music = (title["integrated"] + main["integrated"]) / 2
    worst_dc = max(r["dc_percent"] for r in by_name.values())
    worst_peak = max(r["peak_db"] for r in by_name.values())
    worst_true = max(r["true_peak_db"] for r in by_name.values())
    print("%s: tracks %.1f and %.1f LUFS (%.1f LU apart); largest DC offset %.3f %%; "
          "highest peak %.2f dBFS, true peak %.2f dBTP" %
          (label, title["integrated"], main["integrated"],
           abs(title["integrated"] - main["integrated"]), worst_dc, worst_peak, worst_true))
    print("  effects' loudest momentary loudness against the music's integrated (%.1f LUFS) "
          "and its loud passages (95 %%: %.1f LUFS):" %
          (music, max(title["momentary_p95"], main["momentary_p95"])))
    print("  " + ", ".join("%s %+.1f / %+.1f LU" %
                           (n, by_name[n]["momentary_max"] - music,
                            by_name[n]["momentary_max"] -
                            max(title["momentary_p95"], main["momentary_p95"]))
                           for n in EFFECTS))


def analyse_capture(path, rate, channels, top):
    data = np.fromfile(path, dtype="<f4")
    data = data[:len(data) // channels * channels].reshape(-1, channels).astype(np.float64)
    seconds = len(data) / rate
    at_full = int(np.sum(np.abs(data) >= 1.0))
    figures = loudness.measure(data, rate)
    print("capture %s: %.1f s, %d Hz, %d channels" % (path, seconds, rate, channels))
    print("  samples at full scale (the mixer's clamp): %d; sample peak %.2f dBFS, "
          "true peak %.2f dBTP; DC %.3f %%" %
          (at_full, figures["peak_db"], figures["true_peak_db"], figures["dc_percent"]))
    print("  integrated %.1f LUFS, range %s LU, momentary max %.1f LUFS, 95 %% %.1f LUFS" %
          (figures["integrated"], fmt(figures["range"]), figures["momentary_max"],
           figures["momentary_p95"]))
    weighted = loudness.k_weighted(data, rate)
    powers = loudness.window_powers(weighted, rate, loudness.BLOCK_SECONDS, 0.1)
    values = loudness.lufs(powers)
    audible = values[values > loudness.ABSOLUTE_GATE]
    if len(audible):
        print("  momentary loudness of the audible 400 ms windows: median %.1f, 10 %% %.1f, "
              "90 %% %.1f LUFS" % tuple(np.percentile(audible, [50, 10, 90])))
    print("  silent stretches (momentary below -70 LUFS): %.1f s of %.1f s" %
          (0.1 * np.sum(values <= loudness.ABSOLUTE_GATE), seconds))
    order = np.argsort(values)[::-1]
    picked = []
    for i in order:
        if all(abs(i - j) >= 10 for j in picked):
            picked.append(i)
        if len(picked) == top:
            break
    print("  loudest moments (start of the 400 ms window): " +
          ", ".join("%.1f s %.1f LUFS" % (i * 0.1, values[i]) for i in sorted(picked)))
    return weighted


def sound_starts(weighted, rate):
    """(time, loudness of the 400 ms before, of the 400 ms from it, peak after) of every
    point where the power of the next 50 ms rises 6 dB over the 300 ms before."""
    frame = rate // 100
    frames = len(weighted) // frame
    power = np.sum(weighted[:frames * frame] ** 2, axis=1).reshape(frames, frame).mean(axis=1)
    cumulative = np.concatenate([[0.0], np.cumsum(power)])

    def mean(a, b):
        return (cumulative[b] - cumulative[a]) / (b - a)
    starts, last = [], -100
    for k in range(30, frames - 40):
        if k - last < 20:
            continue
        if mean(k, k + 5) >= 4 * max(mean(k - 30, k), 1e-12):
            before = loudness.lufs(mean(max(0, k - 40), k))
            after = loudness.lufs(mean(k, k + 40))
            starts.append((k / 100, float(before), float(after)))
            last = k
    return starts


def report_starts(starts, music_only_until):
    music = [s for s in starts if s[0] < music_only_until]
    effects = [s for s in starts if s[0] >= music_only_until]
    print("  sound starts 6 dB over the 300 ms before: %d while only music played (up to "
          "%.1f s), %d after" % (len(music), music_only_until, len(effects)))
    if not effects:
        return
    before = np.array([s[1] for s in effects])
    after = np.array([s[2] for s in effects])
    rise = after - before
    print("  after the title: the 400 ms from a start %.1f LUFS median (%.1f .. %.1f); "
          "the 400 ms before it %.1f median (%.1f .. %.1f); rise %.1f LU median "
          "(10 %%: %.1f, 90 %%: %.1f)" %
          (np.median(after), np.min(after), np.max(after), np.median(before),
           np.min(before), np.max(before), np.median(rise), np.percentile(rise, 10),
           np.percentile(rise, 90)))
    print("  starts (s: before -> from, LUFS): " +
          ", ".join("%.2f: %.1f -> %.1f" % s for s in effects))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("builds", nargs="*", metavar="LABEL=BUILD_DIR")
    ap.add_argument("--sox", action="store_true")
    ap.add_argument("--ffmpeg", action="store_true")
    ap.add_argument("--capture")
    ap.add_argument("--capture-rate", type=int, default=44100)
    ap.add_argument("--capture-channels", type=int, default=2)
    ap.add_argument("--loudest", type=int, default=12)
    ap.add_argument("--music-only-seconds", type=float, default=0.0)
    args = ap.parse_args()
    rows = []
    with tempfile.TemporaryDirectory() as work:
        for entry in args.builds:
            label, build = entry.split("=", 1)
            rows += measure_build(label, build, work, args)
    if rows:
        # Side by side: each file's rows together.
        order = TRACKS + EFFECTS
        rows.sort(key=lambda r: (order.index(r["name"]),
                                 [s.split("=")[0] for s in args.builds].index(r["label"])))
        print_table(rows, args)
        print()
        for entry in args.builds:
            print_summary(entry.split("=", 1)[0], rows)
    if args.capture:
        weighted = analyse_capture(args.capture, args.capture_rate, args.capture_channels,
                                   args.loudest)
        first = np.argmax(np.any(weighted != 0, axis=1)) / args.capture_rate
        print("  first sound at %.2f s" % first)
        report_starts(sound_starts(weighted, args.capture_rate), first + args.music_only_seconds)


if __name__ == "__main__":
    main()
