"""From the channels of a pose to the placement of every node. Works on one pose or on all the frames of a clip."""

import numpy as np

from .rig import GROUND, Placement, Rig
from .space import IDENTITY, ZERO, cross, dot, from_axes, inverse, length, multiply, rotate, unit

#: By (node, kind). A plain node has "turn" and "move", from its parent. The end of a limb has "at", "turn" and "bend",
#: as they would be if its carrier were at rest.
Channels = dict[tuple[str, str], np.ndarray]
Placements = dict[str | None, Placement]

#: A limb never quite straightens, so that its joint keeps a direction.
LONGEST_REACH = 0.9995
SHORTEST_REACH = 0.15


def place_nodes(rig: Rig, channels: Channels) -> Placements:
    placements = {None: GROUND}
    for name, node in rig.nodes.items():
        if node.limb and (name, "at") in channels:
            _reach(rig, name, channels, placements)
        else:
            parent = placements[node.parent]
            offset = node.position - rig.rest_position(node.parent) + channels.get((name, "move"), ZERO)
            rotation = multiply(parent.rotation, channels.get((name, "turn"), IDENTITY))
            placements[name] = Placement(parent.position + rotate(parent.rotation, offset), rotation)
    return placements


def carried(rig: Rig, carrier: str | None, placements: Placements, point: np.ndarray) -> np.ndarray:
    """Where a point of the resting model has gone with a node."""
    return placements[carrier].position + rotate(placements[carrier].rotation, point - rig.rest_position(carrier))


def uncarried(rig: Rig, carrier: str | None, placements: Placements, point: np.ndarray) -> np.ndarray:
    position, rotation = placements[carrier]
    return rig.rest_position(carrier) + rotate(inverse(rotation), point - position)


def _reach(rig: Rig, end: str, channels: Channels, placements: Placements) -> None:
    """Bends a limb of two bones so that its end comes as near as it can to the target."""
    limb = rig.nodes[end].limb
    lower = rig.nodes[end].parent
    upper = rig.nodes[lower].parent
    upper_rest = rig.rest_position(lower) - rig.rest_position(upper)
    lower_rest = rig.rest_position(end) - rig.rest_position(lower)
    carrier = placements[limb.carrier].rotation

    root = placements[upper].position
    target = carried(rig, limb.carrier, placements, channels[end, "at"])
    bend = rotate(carrier, channels[end, "bend"])
    joint, tip = _solve_triangle(root, target, bend, length(upper_rest), length(lower_rest))

    hinge, hinge_rest = cross(tip - root, bend), cross(upper_rest + lower_rest, limb.bend)
    placements[upper] = Placement(root, _swing(upper_rest, hinge_rest, joint - root, hinge))
    placements[lower] = Placement(joint, _swing(lower_rest, hinge_rest, tip - joint, hinge))
    turn = channels.get((end, "turn"))
    placements[end] = Placement(tip, placements[lower].rotation if turn is None else multiply(carrier, turn))


def _solve_triangle(root, target, bend, upper, lower):
    heading = unit(target - root)
    reach = np.clip(length(target - root), SHORTEST_REACH * (upper + lower), LONGEST_REACH * (upper + lower))
    along = (upper**2 - lower**2 + reach**2) / (2 * reach)
    aside = np.sqrt(np.maximum(upper**2 - along**2, 0))
    return root + heading * along + unit(bend - heading * dot(bend, heading)) * aside, root + heading * reach


def _swing(bone_rest, hinge_rest, bone, hinge):
    def frame(along, across):
        along = unit(along)
        return from_axes(unit(across - along * dot(across, along)), along)

    return multiply(frame(bone, hinge), inverse(frame(bone_rest, hinge_rest)))
