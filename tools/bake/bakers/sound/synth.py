"""The signal processing behind sound recipes. Signals are float arrays at RATE samples a second."""

import numpy as np

RATE = 32000
SIXTY_DECIBELS = np.log(1000.0)
SWEEP_WINDOW = 512
MOST_HARMONICS = 40


def samples(seconds):
    return int(round(seconds * RATE))


def times(count):
    return np.arange(count) / RATE


def gain(decibels):
    return 10.0 ** (decibels / 20.0)


def glide(points, count):
    """Frequencies that pass through evenly spaced points, at a steady musical pace between them."""
    points = np.atleast_1d(points).astype(float)
    return np.exp(np.interp(np.linspace(0, len(points) - 1, count), np.arange(len(points)), np.log(points)))


def drift(rate, count, random):
    """A smooth random curve in -1..1 that turns about `rate` times a second and ends where it began."""
    knots = random.uniform(-1, 1, max(2, round(rate * count / RATE)))
    place = np.linspace(0, len(knots), count, endpoint=False)
    index = place.astype(int)
    ease = (1 - np.cos(np.pi * (place - index))) / 2
    return knots[index] * (1 - ease) + knots[(index + 1) % len(knots)] * ease


def _harmonics(pitch, strength):
    """Sums only the harmonics that fit under half the sample rate, so that bright waves do not alias."""
    table_phase = np.linspace(0, 2 * np.pi, 2049)
    numbers = np.arange(1, max(1, min(MOST_HARMONICS, int(RATE / 2 / pitch.max()))) + 1)
    table = strength(numbers) @ np.sin(np.outer(numbers, table_phase))
    return np.interp(np.cumsum(pitch) / RATE % 1 * 2 * np.pi, table_phase, table)


def sine(pitch, layer, random):
    return np.sin(2 * np.pi * np.cumsum(pitch) / RATE)


def triangle(pitch, layer, random):
    return _harmonics(pitch, lambda n: np.sin(n * np.pi / 2) / n**2)


def square(pitch, layer, random):
    return _harmonics(pitch, lambda n: n % 2 / n)


def saw(pitch, layer, random):
    return _harmonics(pitch, lambda n: 1 / n)


def noise(pitch, layer, random):
    return random.standard_normal(len(pitch))


def crackle(pitch, layer, random):
    """Clicks at random moments, `pitch` of them a second: gravel, rain, embers."""
    count = len(pitch)
    clicks = (random.random(count) < pitch / RATE) * random.standard_normal(count) * random.random(count) ** 2
    grain = random.standard_normal(samples(0.003))
    return np.convolve(clicks, grain * np.exp(-np.linspace(0, 5, len(grain))))[:count]


def creak(pitch, layer, random):
    """An uneven train of slips, which resonances turn into a hinge or a growl."""
    turns = np.cumsum(pitch * (1 + 0.12 * drift(40, len(pitch), random))) / RATE
    return np.diff(np.floor(turns), prepend=0) * (1 + 0.5 * drift(60, len(pitch), random))


def modes(pitch, layer, random):
    """A struck body: partials at the layer's ratios, the higher ones weaker and shorter."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    fading = times(len(pitch)) * SIXTY_DECIBELS / layer.get("decay", 1.0)
    signal = np.zeros(len(pitch))
    for index, ratio in enumerate(layer.get("ratios", [1, 2.76, 5.4, 8.93])):
        if ratio * pitch.max() < RATE / 2:
            signal += np.sin(phase * ratio) * np.exp(-0.35 * index * fading) / (1 + 0.6 * index)
    return signal


def pluck(pitch, layer, random):
    """A string: one period of noise that loses its highs each time round."""
    period = max(2, int(RATE / pitch[0]))
    cycle = np.cumsum(random.standard_normal(period))
    cycle -= np.linspace(cycle[0], cycle[-1], period)
    cycle -= cycle.mean()
    # Averaging neighbours makes each round half a sample longer; reading at the exact speed keeps it in tune.
    place = np.cumsum(pitch) / RATE * (period + 0.5)
    string = np.zeros(int(place[-1]) + 2 * period + 3)
    string[1 : period + 1] = cycle
    for start in range(period + 1, len(string) - period, period):
        string[start : start + period] = (string[start - period : start] + string[start - period - 1 : start - 1]) / 2
    return np.interp(place, np.arange(len(string)), string)


WAVES = {wave.__name__: wave for wave in (sine, triangle, square, saw, noise, crackle, creak, modes, pluck)}


def lowpass(frequency, cutoff):
    s = 1j * frequency / cutoff
    return 1 / (s * s + np.sqrt(2) * s + 1)


def highpass(frequency, cutoff):
    return lowpass(frequency, cutoff) * (1j * frequency / cutoff) ** 2


def bandpass(frequency, centre, sharpness):
    s = 1j * frequency / centre
    return s / sharpness / (s * s + s / sharpness + 1)


def filtered(signal, response, circular=False):
    """Applies response(frequency) to the whole signal. A circular filter keeps a loop seamless."""
    size = len(signal) if circular else _fast_size(len(signal) + samples(0.1))
    spectrum = np.fft.rfft(signal, size) * response(np.fft.rfftfreq(size, 1 / RATE))
    return np.fft.irfft(spectrum, size)[: len(signal)]


def swept(signal, response, points):
    """Applies response(frequency, setting) while the setting glides through the points."""
    hop = SWEEP_WINDOW // 2
    count = len(signal) // hop + 2
    padded = np.zeros((count + 1) * hop)
    padded[hop : hop + len(signal)] = signal
    window = np.sin(np.pi * (np.arange(SWEEP_WINDOW) + 0.5) / SWEEP_WINDOW)
    frames = np.lib.stride_tricks.sliding_window_view(padded, SWEEP_WINDOW)[::hop] * window
    shape = np.abs(response(np.fft.rfftfreq(SWEEP_WINDOW, 1 / RATE), glide(points, count)[:, None]))
    frames = np.fft.irfft(np.fft.rfft(frames) * shape) * window
    return (frames[1:, :hop] + frames[:-1, hop:]).ravel()[: len(signal)]


def envelope(count, held, attack, decay):
    """Rises over `attack`, falls 60 dB every `decay` seconds when given, and fades out after `held` samples."""
    time = times(count)
    shape = np.sin(np.pi / 2 * np.minimum(1, time / attack)) if attack > 0 else np.ones(count)
    if decay:
        shape *= np.exp(-SIXTY_DECIBELS * np.maximum(0, time - attack) / decay)
    shape[held:] *= np.cos(np.linspace(0, np.pi / 2, count - held))
    return shape


def reverb(signal, seconds, damping, random):
    """The echo alone, about as loud as the signal and longer by `seconds`."""
    count = samples(seconds)
    room = filtered(random.standard_normal(count), lambda frequency: lowpass(frequency, damping))
    room *= envelope(count, count, 0.02, seconds)
    room /= np.sqrt(np.sum(room**2) * RATE / 2 / damping)
    size = _fast_size(len(signal) + count)
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(room, size), size)[: len(signal) + count]


def normalized(signal):
    peak = np.abs(signal).max()
    return signal / peak if peak > 0 else signal


def _fast_size(count):
    return 1 << (count - 1).bit_length()
