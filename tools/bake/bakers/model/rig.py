"""A model's tree of nodes: bones, hinges and attachment points alike."""

from dataclasses import dataclass
from typing import NamedTuple

import numpy as np

from ...job import BakeError
from .recipe import check_keys, inside, look_up
from .space import (
    IDENTITY,
    MIRROR_POINT,
    MIRROR_ROTATION,
    ZERO,
    from_euler,
    inverse,
    multiply,
    other_side,
    rotate,
    vector,
)


class Limb(NamedTuple):
    """Makes a node, its parent and its grandparent a limb that is posed by saying where its end is."""

    #: Where the knee or elbow points.
    bend: np.ndarray
    #: The node that carries the end's target along; None for the ground.
    carrier: str | None
    #: The end's rotation when a pose turns it by nothing.
    level: np.ndarray


@dataclass(frozen=True)
class Node:
    #: The name in the baked file.
    label: str
    parent: str | None
    #: At rest, in the model's space. Poses ignore `axes`: they turn every node about the model's axes.
    position: np.ndarray
    axes: np.ndarray
    limb: Limb | None


class Placement(NamedTuple):
    """Where a node is in the model's space, and how far it has turned from rest."""

    position: np.ndarray
    rotation: np.ndarray


GROUND = Placement(ZERO, IDENTITY)


class Rig:
    def __init__(self, entries: dict[str, dict]):
        #: Parents come before their children.
        self.nodes: dict[str, Node] = {}
        for name, entry in entries.items():
            with inside(f"nodes.{name}"):
                self._add(name, entry)

    def node(self, name: str) -> Node:
        return look_up(self.nodes, name, "node")

    def rest_position(self, name: str | None) -> np.ndarray:
        return self.node(name).position if name else ZERO

    def at_rest(self) -> dict[str | None, Placement]:
        return {None: GROUND} | {name: Placement(node.position, IDENTITY) for name, node in self.nodes.items()}

    def local(self, name: str, placements: dict[str | None, Placement]) -> Placement:
        """A node's position and rotation as its parent sees them, each with its own axes."""
        node = self.nodes[name]
        own, parent = placements[name], placements[node.parent]
        into_parent = inverse(multiply(parent.rotation, self.nodes[node.parent].axes if node.parent else IDENTITY))
        return Placement(
            rotate(into_parent, own.position - parent.position),
            multiply(into_parent, multiply(own.rotation, node.axes)),
        )

    def _add(self, name: str, entry: dict) -> None:
        check_keys(entry, ("parent", "at", "turn", "label", "limb", "mirror"))
        parent = entry.get("parent")
        if parent is not None:
            self.node(parent)
        limb = self._read_limb(entry["limb"], parent) if "limb" in entry else None
        position, axes = vector(entry.get("at", 0)), from_euler(entry.get("turn", 0))
        node = Node(entry.get("label", name), parent, position, axes, limb)
        self.nodes[name] = node
        if entry.get("mirror", False):
            self.nodes[other_side(name)] = _mirrored(node)

    def _read_limb(self, entry: dict, parent: str | None) -> Limb:
        check_keys(entry, ("bend", "carrier", "level"))
        if parent is None or self.nodes[parent].parent is None:
            raise BakeError("the end of a limb needs two nodes above it")
        return Limb(vector(entry["bend"]), entry.get("carrier"), from_euler(entry.get("level", 0)))


def _mirrored(node: Node) -> Node:
    limb = node.limb and Limb(node.limb.bend * MIRROR_POINT, node.limb.carrier, node.limb.level * MIRROR_ROTATION)
    parent = node.parent and other_side(node.parent)
    return Node(other_side(node.label), parent, node.position * MIRROR_POINT, node.axes * MIRROR_ROTATION, limb)
