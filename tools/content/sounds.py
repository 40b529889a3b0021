"""Synthesises the built-in sound effects from their recipes (assets/sounds/effects.json).

usage: sounds.py RECIPES OUT_DIR [--music-lufs -23] [--true-peak-max -3] [--verbose]

Every effect is a sum of struck voices (damped modes, plucked strings, noise bursts), placed
in the stereo field, run through a small convolution room, freed of the offset that the
low, quickly damped modes leave, and cut to its exact length with a fade to silence.

Then it is levelled against the music: its loudest moment (the EBU R128 momentary loudness,
400 ms) is set to the music's integrated loudness plus the recipe's "above_music" (LU). A
struck sound carries much of its energy in its first milliseconds; where that level would
put its peaks above the ceiling, a peak limiter (look-ahead, a few milliseconds of attack, a
smooth release) takes the tips off the strikes. The build stops if an effect still ends with
a true peak above --true-peak-max. Random numbers come from fixed seeds, so a build gives the
same bytes.
"""

import argparse
import json
import math
import os
import sys
import zlib

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import loudness  # noqa: E402
import wavio  # noqa: E402

HIGH_PASS_HZ = 20.0          # the offset filter's corner (second order)
LIMIT_HEADROOM_DB = 0.2      # the limiter's ceiling lies this far below the true peak ceiling
LIMIT_ATTACK_SECONDS = 0.002  # half the width of the limiter's look-ahead window
LIMIT_RELEASE_DB_PER_SECOND = 250.0  # 10 dB back in 40 ms: within a knock's ring

LN1000 = np.log(1000.0)  # a decay time is the time to fall by 60 dB


def _rng(*keys):
    return np.random.default_rng(zlib.crc32("/".join(keys).encode()))


def band_noise(rng, length, rate, centre, width):
    """White noise shaped to a Gaussian band around centre."""
    spectrum = np.fft.rfft(rng.standard_normal(length))
    freqs = np.fft.rfftfreq(length, 1.0 / rate)
    spectrum *= np.exp(-0.5 * ((freqs - centre) / (0.5 * width)) ** 2)
    out = np.fft.irfft(spectrum, length)
    return out / (np.max(np.abs(out)) + 1e-12)


def voice_samples(voice, rate, rng):
    """Mono samples of one strike of a voice."""
    decays = [m[2] for m in voice.get("modes", [])]
    if "pluck" in voice:
        decays.append(voice["pluck"][1])
    if "noise" in voice:
        decays.append(voice["noise"][3])
    length = int(max(decays) * rate) + 1
    t = np.arange(length) / rate
    out = np.zeros(length)
    for freq, amp, decay in voice.get("modes", []):
        out += amp * np.sin(2 * np.pi * freq * t) * np.exp(-LN1000 * t / decay)
    if "pluck" in voice:
        base, decay = voice["pluck"]
        for n in range(1, 9):
            freq = base * n * np.sqrt(1 + 0.0004 * n * n)  # a little string stiffness
            if freq > rate / 2.2:
                break
            out += (n ** -1.3) * np.sin(2 * np.pi * freq * t) * \
                np.exp(-LN1000 * t / (decay / (1 + 0.7 * (n - 1))))
    if "noise" in voice:
        centre, width, amp, decay = voice["noise"]
        out += amp * band_noise(rng, length, rate, centre, width) * np.exp(-LN1000 * t / decay)
    attack = max(1, int(voice.get("attack", 0.001) * rate))
    out[:attack] *= 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, attack))
    return out


def room_response(rate, time, rng):
    """A stereo impulse response: decorrelated, softened noise decaying over time."""
    length = int(time * rate)
    t = np.arange(length) / rate
    # Soften the noise before the decay is applied, so that the filter's circular wrap
    # cannot carry the loud start into the quiet end.
    spectrum = np.fft.rfft(rng.standard_normal((length, 2)), axis=0)
    freqs = np.fft.rfftfreq(length, 1.0 / rate)
    spectrum /= (1 + (freqs / 3500.0) ** 2)[:, None]
    ir = np.fft.irfft(spectrum, length, axis=0) * np.exp(-LN1000 * t / time)[:, None]
    delay = int(0.012 * rate)
    ir = np.vstack([np.zeros((delay, 2)), ir])
    return ir / np.sqrt(np.sum(ir ** 2, axis=0))


def convolve(signal, ir):
    n = len(signal) + len(ir) - 1
    size = 1 << (n - 1).bit_length()
    out = np.fft.irfft(np.fft.rfft(signal, size, axis=0) * np.fft.rfft(ir, size, axis=0),
                       size, axis=0)
    return out[:len(signal)]


def place(buffer, mono, at, pan, gain, rate):
    start = int(round(at * rate))
    end = min(len(buffer), start + len(mono))
    if end <= start:
        return
    angle = (pan + 1) * np.pi / 4  # constant-power panning
    buffer[start:end, 0] += gain * np.cos(angle) * mono[:end - start]
    buffer[start:end, 1] += gain * np.sin(angle) * mono[:end - start]


def remove_offset(samples, rate):
    """samples through a second-order Butterworth high pass at HIGH_PASS_HZ (causal, so a
    sound that starts from silence still does)."""
    k = math.tan(math.pi * HIGH_PASS_HZ / rate)
    q = 1 / math.sqrt(2)
    a0 = 1 + k / q + k * k
    b = [1 / a0, -2 / a0, 1 / a0]
    a = [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    impulse = np.zeros(int(rate))
    impulse[0] = 1.0
    return loudness.fft_convolve(samples, loudness.biquad(b, a, impulse))


def limit(samples, ceiling, rate):
    """samples with a gain that keeps every sample, and the true peaks between them, at or
    below ceiling (linear).

    The gain each sample needs is spread over a window of 2 * LIMIT_ATTACK_SECONDS around it
    (the least gain in the window, smoothed by a Hann-weighted mean of the same width, which
    never rises above what any sample in the window needs), then allowed to recover only at
    LIMIT_RELEASE_DB_PER_SECOND.
    """
    need = np.minimum(1.0, ceiling / np.maximum(loudness.true_peak_envelope(samples), 1e-12))
    if np.all(need >= 1.0):
        return samples
    half = max(1, int(LIMIT_ATTACK_SECONDS * rate))
    padded = np.pad(need, half, constant_values=1.0)
    least = np.lib.stride_tricks.sliding_window_view(padded, 2 * half + 1).min(axis=1)
    weights = np.hanning(2 * half + 3)[1:-1]
    smooth = np.convolve(np.pad(least, half, constant_values=1.0), weights / weights.sum(),
                         mode="valid")
    gain_db = 20 * np.log10(np.minimum(smooth, need))
    rise = LIMIT_RELEASE_DB_PER_SECOND / rate
    released = np.empty_like(gain_db)
    last = 0.0
    for i, g in enumerate(gain_db):
        last = min(g, last + rise)
        released[i] = last
    return samples * (10 ** (released / 20))[:, None]


def level(samples, target, true_peak_max, rate):
    """samples with their loudest momentary loudness at target (LUFS), limited below the
    ceiling; returns (samples, figures, limiting in dB). The gain before the limiter is
    raised by whatever loudness the limiter took, until the result is on target."""
    ceiling = 10 ** ((true_peak_max - LIMIT_HEADROOM_DB) / 20)
    raw = loudness.measure(samples, rate, False)

    def miss_at(gain_db):
        out = limit(samples * 10 ** (gain_db / 20), ceiling, rate)
        return out, target - loudness.measure(out, rate, False)["momentary_max"]
    # The loudness grows with the gain, ever more slowly as the limiter works harder: the
    # secant method, from the gain without the limiter and one a decibel above it.
    low = target - raw["momentary_max"]
    out, miss_low = miss_at(low)
    high, miss = low + 1.0, miss_low
    for _ in range(30):
        if abs(miss_low) < 0.01:
            break
        out, miss = miss_at(high)
        if abs(miss) < 0.01 or miss == miss_low:
            break
        low, high, miss_low = high, high + miss * (high - low) / (miss_low - miss), miss
    if abs(miss) > 0.05:
        raise SystemExit("the limiter cannot bring this sound to %.1f LUFS: %.2f LU short" %
                         (target, miss))
    figures = loudness.measure(out, rate)
    reduction = (raw["peak_db"] - raw["momentary_max"]) - (figures["peak_db"] -
                                                          figures["momentary_max"])
    return out, figures, reduction


def render_effect(effect, voices, rate):
    frames = int(round(effect["duration"] * rate))
    name = effect["name"]
    dry = np.zeros((frames, 2))
    strikes = list(effect.get("strikes", []))
    wobble = effect.get("wobble")
    if wobble:
        at, interval = wobble["start"], wobble["interval"]
        for k in range(wobble["count"]):
            strikes.append({"voice": wobble["voice"], "at": at,
                            "pan": wobble["pan"] * (1 - 0.5 * k / wobble["count"]),
                            "gain": wobble["gain"] * wobble["decay"] ** k})
            at += interval
            interval *= wobble["ratio"]
    for index, strike in enumerate(strikes):
        rng = _rng(name, str(index))
        mono = voice_samples(voices[strike["voice"]], rate, rng)
        place(dry, mono, strike["at"], strike["pan"], strike["gain"], rate)
    room = effect.get("reverb")
    out = dry
    if room:
        ir = room_response(rate, room["time"], _rng(name, "room"))
        out = dry + room["wet"] * convolve(dry, ir)
    out = remove_offset(out, rate)
    fade = int(effect.get("fade", 0.05) * rate)
    out[frames - fade:] *= (0.5 + 0.5 * np.cos(np.linspace(0, np.pi, fade)))[:, None]
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("recipes")
    ap.add_argument("out_dir")
    ap.add_argument("--music-lufs", type=float, default=-23.0)
    ap.add_argument("--true-peak-max", type=float, default=-3.0)
    ap.add_argument("--verbose", action="store_true")
    args = ap.parse_args()
    with open(args.recipes) as f:
        recipes = json.load(f)
    rate = recipes["rate"]
    os.makedirs(args.out_dir, exist_ok=True)
    for effect in recipes["effects"]:
        target = args.music_lufs + effect["above_music"]
        try:
            samples, figures, reduction = level(render_effect(effect, recipes["voices"], rate),
                                                target, args.true_peak_max, rate)
        except SystemExit as e:
            raise SystemExit("%s: %s" % (effect["name"], e))
        if figures["true_peak_db"] > args.true_peak_max:
            raise SystemExit("%s: true peak %.2f dBTP is above %.1f dBTP at %.1f LUFS" %
                             (effect["name"], figures["true_peak_db"], args.true_peak_max,
                              target))
        if args.verbose:
            print("%s: momentary max %.1f LUFS, true peak %.1f dBTP, DC %.3f %%, limited by "
                  "%.1f dB" % (effect["name"], figures["momentary_max"],
                               figures["true_peak_db"], figures["dc_percent"], reduction))
        path = os.path.join(args.out_dir, effect["name"] + ".wav")
        tmp = path + ".part"
        wavio.write_wave(tmp, samples, rate)
        os.replace(tmp, path)


if __name__ == "__main__":
    main()
