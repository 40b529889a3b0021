"""Level measurements of the music and sound effects: DC offset, sample and true peak, and
loudness after ITU-R BS.1770-4 / EBU R128 (K-weighting, 400 ms blocks gated at -70 LUFS
and 10 LU below their mean; the loudness range after EBU Tech 3342).

Works on float arrays (frames, channels) scaled to [-1, 1], at any sample rate; numpy only.
The K-weighting filters are the two biquads of BS.1770 derived for the signal's own rate
(at 48 kHz they give the coefficients the recommendation tabulates) and applied as their
impulse response, cut after a second (by then it has fallen below 1e-15), by FFT
convolution.
"""

import math

import numpy as np

BLOCK_SECONDS = 0.4          # a gating block, and the momentary window
STEP_SECONDS = 0.1           # blocks overlap by 75 %
SHORT_TERM_SECONDS = 3.0     # the short-term window of the loudness range
ABSOLUTE_GATE = -70.0        # LUFS
RELATIVE_GATE = -10.0        # LU below the mean of the blocks above the absolute gate
RANGE_GATE = -20.0           # LU, for the short-term values of the loudness range
OVERSAMPLE = 4               # true peak: four times the sample rate
TRUE_PEAK_TAPS = 48          # taps per phase of the interpolator


def _shelf(rate):
    """The first stage: a high shelf of +4 dB above about 1.7 kHz (the head's effect)."""
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain_db / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    b = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    a = [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return b, a


def _high_pass(rate):
    """The second stage: the revised low-frequency B curve, a high pass near 38 Hz."""
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    return [1.0, -2.0, 1.0], [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]


def k_weighting_coefficients(rate):
    """((b, a) of the shelf, (b, a) of the high pass) at the given sample rate."""
    return _shelf(rate), _high_pass(rate)


def biquad(b, a, x):
    """x through one biquad section (a[0] = 1), a sample at a time: for impulse responses."""
    y = np.zeros(len(x))
    x1 = x2 = y1 = y2 = 0.0
    for i, xi in enumerate(x):
        yi = b[0] * xi + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2
        x2, x1, y2, y1 = x1, xi, y1, yi
        y[i] = yi
    return y


def k_weighting_response(rate):
    """The impulse response of the two stages in cascade, one second long."""
    impulse = np.zeros(int(rate))
    impulse[0] = 1.0
    (b1, a1), (b2, a2) = k_weighting_coefficients(rate)
    return biquad(b2, a2, biquad(b1, a1, impulse))


def fft_convolve(signal, response):
    """Each column of signal (frames, channels) convolved with response, cut to its length."""
    n = len(signal) + len(response) - 1
    size = 1 << (n - 1).bit_length()
    spectrum = np.fft.rfft(response, size)
    out = np.empty(signal.shape)
    for c in range(signal.shape[1]):
        out[:, c] = np.fft.irfft(np.fft.rfft(signal[:, c], size) * spectrum, size)[:len(signal)]
    return out


def k_weighted(samples, rate):
    return fft_convolve(np.asarray(samples, dtype=np.float64), k_weighting_response(rate))


def window_powers(weighted, rate, window, step):
    """Mean square, summed over the channels, of every window of the given length that
    starts at a multiple of step (seconds) and lies wholly inside the signal."""
    squares = np.sum(weighted ** 2, axis=1)
    cumulative = np.concatenate([[0.0], np.cumsum(squares)])
    length = int(round(window * rate))
    hop = int(round(step * rate))
    if len(squares) < length:
        return np.zeros(0)
    starts = np.arange(0, len(squares) - length + 1, hop)
    return (cumulative[starts + length] - cumulative[starts]) / length


def lufs(power):
    return -0.691 + 10 * np.log10(np.maximum(power, 1e-30))


def gated_loudness(powers):
    """Integrated loudness of block powers after the absolute and relative gates, or
    -inf when no block passes."""
    loud = powers[lufs(powers) > ABSOLUTE_GATE]
    if len(loud) == 0:
        return -math.inf
    threshold = lufs(np.mean(loud)) + RELATIVE_GATE
    kept = loud[lufs(loud) > threshold]
    return float(lufs(np.mean(kept)))


def loudness_range(powers):
    """EBU Tech 3342 loudness range of short-term powers, or None with too few values."""
    loud = powers[lufs(powers) > ABSOLUTE_GATE]
    if len(loud) < 2:
        return None
    kept = lufs(loud[lufs(loud) > lufs(np.mean(loud)) + RANGE_GATE])
    return float(np.percentile(kept, 95) - np.percentile(kept, 10))


def _interpolator():
    """A Kaiser-windowed sinc low pass at the original band edge, for OVERSAMPLE times the
    rate, split into its OVERSAMPLE phases (each TRUE_PEAK_TAPS long)."""
    total = OVERSAMPLE * TRUE_PEAK_TAPS
    n = np.arange(total) - (total - 1) / 2
    h = np.sinc(n / OVERSAMPLE) * np.kaiser(total, 8.0)
    h *= OVERSAMPLE / np.sum(h)
    return [h[p::OVERSAMPLE] for p in range(OVERSAMPLE)]


def true_peak(samples):
    """The largest magnitude of the signal reconstructed at four times its rate (the BS.1770
    true peak, by a longer interpolator than its example), as a linear value."""
    peak = float(np.max(np.abs(samples))) if len(samples) else 0.0
    for phase in _interpolator():
        for c in range(samples.shape[1]):
            peak = max(peak, float(np.max(np.abs(np.convolve(samples[:, c], phase)))))
    return peak


def true_peak_envelope(samples):
    """Per frame, the largest magnitude of any channel at that frame or in the three
    reconstructed points after it (within a frame of where they lie)."""
    envelope = np.max(np.abs(samples), axis=1)
    delay = TRUE_PEAK_TAPS // 2
    for phase in _interpolator():
        for c in range(samples.shape[1]):
            out = np.abs(np.convolve(samples[:, c], phase))
            shifted = out[delay - 1:delay - 1 + len(samples)]
            envelope = np.maximum(envelope, shifted)
            envelope = np.maximum(envelope, out[delay:delay + len(samples)])
    return envelope


def db(value):
    return 20 * math.log10(value) if value > 0 else -math.inf


def measure(samples, rate, with_true_peak=True):
    """A dict of the figures of one signal (frames, channels):
    dc_percent   the largest channel mean, in percent of full scale
    peak_db      sample peak, dBFS
    true_peak_db true peak, dBTP (None without with_true_peak)
    integrated   integrated loudness, LUFS
    range        loudness range, LU (None when shorter than two short-term windows)
    momentary_max    loudest 400 ms window (10 ms steps), LUFS
    momentary_p95    95th percentile of the gated momentary values, LUFS (the loud
                     passages of a track)
    seconds      duration
    """
    samples = np.asarray(samples, dtype=np.float64)
    weighted = k_weighted(samples, rate)
    blocks = window_powers(weighted, rate, BLOCK_SECONDS, STEP_SECONDS)
    fine = window_powers(weighted, rate, BLOCK_SECONDS, 0.01)
    short = window_powers(weighted, rate, SHORT_TERM_SECONDS, STEP_SECONDS)
    momentary = lufs(blocks[lufs(blocks) > ABSOLUTE_GATE]) if len(blocks) else np.zeros(0)
    return {
        "dc_percent": float(np.max(np.abs(np.mean(samples, axis=0)))) * 100,
        "peak_db": db(float(np.max(np.abs(samples)))),
        "true_peak_db": db(true_peak(samples)) if with_true_peak else None,
        "integrated": gated_loudness(blocks),
        "range": loudness_range(short),
        "momentary_max": float(lufs(np.max(fine))) if len(fine) else -math.inf,
        "momentary_p95": float(np.percentile(momentary, 95)) if len(momentary) else -math.inf,
        "seconds": len(samples) / rate,
    }
