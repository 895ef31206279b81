"""Turns a sound recipe into samples. docs/content/sound.md describes the keys."""

import re

import numpy as np

from . import synth

RECIPE_KEYS = {"length", "level", "loop", "stereo", "vary", "tempo", "reverb", "layers"}
LAYER_KEYS = {
    "wave", "pitch", "ratios", "notes", "strum", "at", "length", "attack", "decay", "release", "gain", "pan",
    "lowpass", "highpass", "bandpass", "resonances", "vibrato", "wobble", "drive",
}  # fmt: skip
SWEEP_SHARPNESS = 3
FILTERS = {
    "lowpass": synth.lowpass,
    "highpass": synth.highpass,
    "bandpass": lambda frequency, centre: synth.bandpass(frequency, centre, SWEEP_SHARPNESS),
}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
RUMBLE_CUTOFF = 25
END_FADE = 0.015


def render(recipe, seed):
    """One row of samples for each channel. The same recipe and seed always give the same sound."""
    _check_keys(recipe, RECIPE_KEYS)
    random = np.random.default_rng(seed)
    mix = np.zeros((2 if recipe.get("stereo") else 1, synth.samples(recipe["length"])))
    loop = recipe.get("loop", False)
    for layer in recipe["layers"]:
        _check_keys(layer, LAYER_KEYS)
        _add_layer(mix, layer, recipe, random)
    if "reverb" in recipe:
        _add_reverb(mix, recipe["reverb"], loop, random)
    for channel in mix:
        channel[:] = synth.filtered(channel, lambda frequency: synth.highpass(frequency, RUMBLE_CUTOFF), loop)
    if not loop:
        count = mix.shape[1]
        mix *= synth.envelope(count, count - min(count, synth.samples(END_FADE)), 0, None)
    return synth.normalized(mix) * synth.gain(recipe.get("level", -6))


def note_frequency(name):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f'"{name}" is not a note')
    letter, accidental, octave = match.groups()
    semitones_from_a4 = SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental] + 12 * int(octave) - 57
    return 440 * 2 ** (semitones_from_a4 / 12)


def _check_keys(node, known):
    for key in node:
        if key not in known:
            raise ValueError(f'unknown key "{key}"')


def _add_layer(mix, layer, recipe, random):
    if layer["wave"] not in synth.WAVES:
        raise ValueError(f'unknown wave "{layer["wave"]}"')
    vary = recipe.get("vary", 0)
    pan = np.pi / 4 * (1 + layer.get("pan", 0))
    weights = [np.cos(pan), np.sin(pan)] if len(mix) == 2 else [1]
    voices = {}
    for start, length, pitch, strength in _events(layer, recipe):
        # Music repeats its notes; one rendering of each keeps the bake quick.
        key = (length, pitch) if "notes" in layer else start
        if key not in voices:
            voices[key] = _voice(layer, length, pitch, 1 + vary * random.uniform(-1, 1), random)
        loudness = strength * synth.gain(layer.get("gain", 0)) * (1 + 2 * vary * random.uniform(-1, 1))
        for channel, weight in zip(mix, weights):
            _place(channel, voices[key] * (loudness * weight), synth.samples(start), recipe.get("loop", False))


def _events(layer, recipe):
    """(start, length, pitch, strength) of each time that the layer sounds."""
    for start in np.atleast_1d(layer.get("at", 0)):
        if "notes" in layer:
            yield from _notes(layer, start, 60 / recipe.get("tempo", 60))
        else:
            ringing = layer.get("attack", 0) + layer.get("decay", recipe["length"] - start)
            whole = ringing if "decay" in layer else recipe["length"] - start
            yield start, layer.get("length", whole), layer.get("pitch", 440), 1


def _notes(layer, start, beat):
    lines = layer["notes"]
    text = lines if isinstance(lines, str) else " ".join(lines)
    time = start * beat
    length = beat
    for token in text.replace("|", " ").split():
        chord, _, beats = token.partition(":")
        length = float(beats) * beat if beats else length
        for index, name in enumerate(chord.split("+") if chord != "-" else []):
            pitch = tuple(np.atleast_1d(layer.get("pitch", 440))) if name in ("X", "x") else note_frequency(name)
            strength = 0.5 if name == "x" else 1
            yield time + index * layer.get("strum", 0), layer.get("length", length), pitch, strength
        time += length


def _voice(layer, length, pitch, detune, random):
    held = synth.samples(length)
    count = held + synth.samples(layer.get("release", 0.01))
    pitch = synth.glide(pitch, count) * detune
    if "vibrato" in layer:
        rate, depth = layer["vibrato"]
        pitch *= 1 + depth * np.sin(2 * np.pi * rate * synth.times(count))
    signal = synth.normalized(_filter(synth.WAVES[layer["wave"]](pitch, layer, random), layer, detune))
    signal *= synth.envelope(count, held, layer.get("attack", 0.001), layer.get("decay"))
    if "wobble" in layer:
        rate, depth = layer["wobble"]
        signal *= 1 + depth * synth.drift(rate, count, random)
    if "drive" in layer:
        signal = np.tanh(signal * layer["drive"]) / np.tanh(layer["drive"])
    return signal


def _filter(signal, layer, detune):
    for name, response in FILTERS.items():
        setting = layer.get(name)
        if isinstance(setting, list):
            signal = synth.swept(signal, response, np.array(setting) * detune)
        elif setting:
            signal = synth.filtered(signal, lambda frequency: response(frequency, setting * detune))
    if "resonances" in layer:
        peaks = layer["resonances"]
        signal = synth.filtered(
            signal, lambda frequency: sum(synth.bandpass(frequency, at * detune, sharp) for at, sharp in peaks)
        )
    return signal


def _add_reverb(mix, settings, loop, random):
    for channel in mix:
        echo = synth.reverb(channel, settings["time"], settings.get("damping", 3000), random)
        _place(channel, echo * settings.get("mix", 0.3), 0, loop)


def _place(channel, signal, start, loop):
    """Adds the signal; in a loop, whatever runs past the end comes round to the beginning."""
    while len(signal) and (loop or start < len(channel)):
        start %= len(channel)
        part = signal[: len(channel) - start]
        channel[start : start + len(part)] += part
        signal = signal[len(part) :]
        start += len(part)
