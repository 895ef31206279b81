"""Poses as recipes write them: layers of named and unnamed settings for nodes."""

import numpy as np

from ...job import BakeError
from .posing import Channels, carried, place_nodes, uncarried
from .recipe import check_keys, inside, look_up
from .rig import Rig
from .space import MIRROR_POINT, MIRROR_ROTATION, from_euler, inverse, multiply, other_side, rotate, vector

#: The settings of each node that a pose mentions.
Pose = dict[str, dict]

MODEL_SPACE = "model"


class PoseBook:
    """The named poses of a recipe, some of them replaced by those of a stance."""

    def __init__(self, rig: Rig, poses: dict, replacements: dict[str, str]):
        self._rig = rig
        self._poses = poses
        self._replacements = replacements

    def is_replaced(self, layer) -> bool:
        """Whether the stance makes any difference to this layer."""
        if isinstance(layer, list):
            return any(self.is_replaced(inner) for inner in layer)
        return isinstance(layer, str) and (layer in self._replacements or self.is_replaced(self._poses.get(layer)))

    def compose(self, layer, beneath: Pose, within: tuple[str, ...] = ()) -> Pose:
        """A layer is the name of a pose, a table of nodes, or a list of layers of which later ones lie on top."""
        if isinstance(layer, list):
            for inner in layer:
                beneath = self.compose(inner, beneath, within)
            return beneath
        if isinstance(layer, str):
            name = self._replacements.get(layer, layer)
            if name in within:
                raise BakeError(f'the pose "{name}" is made from itself')
            found = look_up(self._poses, name, "pose")
            with inside(f"poses.{name}"):
                return self.compose(found, beneath, (*within, name))

        pose = dict(beneath)
        for key, value in layer.items():
            name = key.removeprefix("+")
            settings = self._read_settings(name, value)
            old = pose.get(name, {})
            if key != name:
                pose[name] = old | {kind: vector(old.get(kind, 0)) + vector(more) for kind, more in settings.items()}
            else:
                pose[name] = settings if self._rig.node(name).limb else old | settings
        return pose

    def _read_settings(self, name: str, value) -> dict:
        is_limb = self._rig.node(name).limb is not None
        settings = value if isinstance(value, dict) else {"at" if is_limb else "turn": value}
        check_keys(settings, ("at", "turn", "bend", "in", "on") if is_limb else ("turn", "move"))
        return settings


def channels_of(rig: Rig, pose: Pose) -> Channels:
    """Every channel of the rig, so that any two poses can be blended."""
    channels = {}
    for name, node in rig.nodes.items():
        if not node.limb:
            channels[name, "turn"] = from_euler(pose.get(name, {}).get("turn", 0))
            channels[name, "move"] = vector(pose.get(name, {}).get("move", 0))

    ends = [name for name, node in rig.nodes.items() if node.limb]
    placements = place_nodes(rig, channels)
    for name in sorted(ends, key=lambda name: "on" in pose.get(name, {})):
        if "on" in pose.get(name, {}):
            placements = place_nodes(rig, channels)
        channels |= _limb_channels(rig, name, pose.get(name, {}), placements)

    placements = place_nodes(rig, channels)
    for name in ends:
        carrier = placements[rig.nodes[name].limb.carrier]
        channels[name, "turn"] = multiply(inverse(carrier.rotation), placements[name].rotation)
    return channels


def mirrored(channels: Channels) -> Channels:
    result = dict(channels)
    for (name, kind), value in channels.items():
        result[other_side(name), kind] = value * (MIRROR_ROTATION if kind == "turn" else MIRROR_POINT)
    return result


def _limb_channels(rig: Rig, name: str, settings: dict, placements) -> Channels:
    """Brings a limb's settings from the space that they are written in to that of its carrier."""
    node = rig.nodes[name]
    carrier = node.limb.carrier
    at = vector(settings.get("at", node.position))
    if "on" in settings:
        holder = settings["on"]
        rotation = multiply(placements[holder].rotation, rig.node(holder).axes)
        target = placements[holder].position + rotate(rotation, at)
    else:
        space = None if settings.get("in") == MODEL_SPACE else settings.get("in", carrier)
        rotation = placements[space].rotation
        target = carried(rig, space, placements, at)

    to_carrier = multiply(inverse(placements[carrier].rotation), rotation)
    bend = np.array(settings.get("bend", node.limb.bend), float)
    channels = {
        (name, "at"): uncarried(rig, carrier, placements, target),
        (name, "bend"): bend if "on" in settings else rotate(to_carrier, bend),
    }
    # A foot stays level unless it is turned; a hand goes on in the line of its forearm.
    if "turn" in settings or carrier is None:
        channels[name, "turn"] = multiply(to_carrier, multiply(from_euler(settings.get("turn", 0)), node.limb.level))
    return channels
