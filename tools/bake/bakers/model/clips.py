"""From key poses to sampled tracks."""

import math
from typing import NamedTuple

import numpy as np

from ...job import BakeError
from .poses import PoseBook, channels_of, mirrored
from .posing import Channels, place_nodes
from .recipe import check_keys, inside, look_up
from .rig import Placement, Rig
from .space import unit, without_flips

SAMPLES_A_SECOND = 20
KEYS = ("like", "keys", "under", "over", "loop", "alternate", "mirror", "speed", "events", "stances")


class Clip(NamedTuple):
    name: str
    times: np.ndarray
    #: Each node's local placement, by frame.
    tracks: dict[str, Placement]
    loop: bool
    events: list[dict]


def bake_clips(recipe: dict, rig: Rig) -> list[Clip]:
    """Every clip, and once more for each stance that replaces a pose which the clip uses."""
    entries, clips = recipe.get("clips", {}), []
    for stance, replacements in ({"": {}} | recipe.get("stances", {})).items():
        book = PoseBook(rig, recipe.get("poses", {}), replacements)
        for name in entries:
            with inside(f"clips.{name}"):
                entry = _with_original(entries, name)
                if not stance or _differs_in_stance(entry, stance, book):
                    clips.append(_bake_clip(stance + name, entry, book, rig))
    return clips


def _differs_in_stance(entry: dict, stance: str, book: PoseBook) -> bool:
    is_wanted = stance in entry.get("stances", [stance])
    return is_wanted and book.is_replaced([entry.get("under"), entry["keys"], entry.get("over")])


def _with_original(entries: dict, name: str) -> dict:
    entry = entries[name]
    check_keys(entry, KEYS)
    if "like" not in entry:
        return entry
    original = look_up(entries, entry["like"], "clip")
    if "like" in original:
        raise BakeError(f'"{entry["like"]}" is itself like another clip')
    return original | entry


def _bake_clip(name: str, entry: dict, book: PoseBook, rig: Rig) -> Clip:
    speed, loop = entry.get("speed", 1), entry.get("loop", False)
    key_times, keys = _read_keys(entry, book, rig)
    key_times = key_times / speed
    times = _sample_times(key_times)

    channels = {}
    for channel in keys[0]:
        values = np.array([key[channel] for key in keys])
        if channel[1] == "turn":
            channels[channel] = unit(_interpolate(key_times, without_flips(values), times, loop))
        else:
            channels[channel] = _interpolate(key_times, values, times, loop)

    placements = place_nodes(rig, channels)
    tracks = {node: rig.local(node, placements) for node in rig.nodes}
    events = [_read_event(row, speed, times[-1]) for row in entry.get("events", [])]
    return Clip(name, times, tracks, loop, events)


def _read_keys(entry: dict, book: PoseBook, rig: Rig) -> tuple[np.ndarray, list[Channels]]:
    times = np.array([row[0] for row in entry["keys"]], float)
    if len(times) < 2 or times[0] != 0 or np.any(np.diff(times) <= 0):
        raise BakeError("the keys must be two or more, at times that rise from 0")

    def key_of(layers: list) -> Channels:
        return channels_of(rig, book.compose([entry.get("under", []), layers, entry.get("over", [])], {}))

    keys = [key_of(row[1:]) for row in entry["keys"]]
    if entry.get("alternate", False):
        # The last key only says when the other side's turn begins. What lies over the clip is not mirrored.
        held = book.compose(entry.get("over", []), {})
        other = [mirrored(key) | {channel: key[channel] for channel in key if channel[0] in held} for key in keys[:-1]]
        times, keys = np.concatenate([times, times[1:] + times[-1]]), [*keys[:-1], *other, keys[0]]
    elif entry.get("loop", False):
        keys[-1] = keys[0]
    return times, [mirrored(key) for key in keys] if entry.get("mirror", False) else keys


def _sample_times(key_times: np.ndarray) -> np.ndarray:
    """Every key is a sample, so that no extreme is cut off."""
    spans = [
        np.linspace(start, end, math.ceil((end - start) * SAMPLES_A_SECOND), endpoint=False)
        for start, end in zip(key_times, key_times[1:])
    ]
    return np.concatenate([*spans, key_times[-1:]])


def _interpolate(key_times: np.ndarray, values: np.ndarray, times: np.ndarray, loop: bool) -> np.ndarray:
    """A smooth curve that never overshoots its keys: a planted foot stays planted."""
    spans = np.diff(key_times)[:, None]
    slopes = np.diff(values, axis=0) / spans
    still = np.zeros_like(slopes[:1])
    before = np.concatenate([slopes[-1:] if loop else still, slopes])
    after = np.concatenate([slopes, slopes[:1] if loop else still])
    tangents = np.divide(2 * before * after, before + after, out=np.zeros_like(before), where=before * after > 0)

    i = np.minimum(np.searchsorted(key_times, times, side="right") - 1, len(spans) - 1)
    t = (times - key_times[i])[:, None] / spans[i]
    eased = values[i] + (values[i + 1] - values[i]) * t * t * (3 - 2 * t)
    return eased + spans[i] * t * (1 - t) * (tangents[i] * (1 - t) - tangents[i + 1] * t)


def _read_event(row: list, speed: float, length: float) -> dict:
    time, name, *rest = row
    if not 0 <= time / speed <= length:
        raise BakeError(f'the event "{name}" lies outside the clip')
    event = {"time": round(time / speed, 4), "name": name}
    for argument in rest:
        event |= argument if isinstance(argument, dict) else {"argument": argument}
    return event
