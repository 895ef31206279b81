"""Faces, nodes and clips as glTF. Its space is the game's mirrored in x, and its colours are linear."""

from collections import defaultdict

import numpy as np

from ...job import BakeError
from .clips import Clip
from .glb import INDICES, VERTICES, Glb
from .paint import SWATCHES
from .parts import Face
from .rig import Rig
from .space import MIRROR_POINT, MIRROR_ROTATION, inverse, polygon_normal, rotate, unit, without_flips

#: The node and mesh of the faces that name no node of their own.
BODY = "Body"
BONES_A_CORNER = 4
STILL = 1e-4


def write_glb(faces: list[Face], rig: Rig, clips: list[Clip]) -> bytes:
    writer = _Writer(rig)
    by_node = defaultdict(list)
    for face in faces:
        by_node[face.node].append(face)
    for node, own in by_node.items():
        if node is None:
            writer.add_body(own)
        else:
            writer.add_rigid_mesh(node, own)
    for clip in clips:
        writer.add_clip(clip)
    return writer.glb.to_bytes()


class _Writer:
    def __init__(self, rig: Rig):
        self.glb = Glb()
        self._rig = rig
        self._roots = []
        self._materials = {}
        self._indexes = {}
        self._rest = {name: rig.local(name, rig.at_rest()) for name in rig.nodes}
        self.glb.document["scene"] = self.glb.add("scenes", {"nodes": self._roots})
        for name in rig.nodes:
            self._add_node(name)

    def add_body(self, faces: list[Face]) -> None:
        named = {bone for face in faces for corner in face.bones for bone in corner}
        if named and not all(face.bones for face in faces):
            raise BakeError("in a model with bones, every part needs a bone or a node")
        joints = self._with_ancestors(named)
        entry = {"name": BODY, "mesh": self._add_mesh(BODY, faces, [face.points for face in faces], joints)}
        if joints:
            entry["skin"] = self._add_skin(joints)
        self._roots.append(self.glb.add("nodes", entry))

    def add_rigid_mesh(self, name: str, faces: list[Face]) -> None:
        node = self._rig.node(name)
        polygons = [rotate(inverse(node.axes), face.points - node.position) for face in faces]
        self._entry(name)["mesh"] = self._add_mesh(node.label, faces, polygons, [])

    def add_clip(self, clip: Clip) -> None:
        tracks = []
        for name, (positions, rotations) in clip.tracks.items():
            rest = self._rest[name]
            if np.abs(positions - rest.position).max() > STILL:
                tracks.append((name, "translation", positions * MIRROR_POINT))
            rotations = without_flips(np.vstack([rest.rotation, rotations]))[1:]
            if np.abs(rotations - rest.rotation).max() > STILL:
                tracks.append((name, "rotation", rotations * MIRROR_ROTATION))
        if not tracks:
            raise BakeError(f'the clip "{clip.name}" moves nothing')

        channels = [
            {"sampler": index, "target": {"node": self._indexes[name], "path": path}}
            for index, (name, path, _) in enumerate(tracks)
        ]
        samplers = [self._sampler(clip.times, values) for _, _, values in tracks]
        extras = {"loop": clip.loop, "events": clip.events}
        self.glb.add("animations", {"name": clip.name, "channels": channels, "samplers": samplers, "extras": extras})

    def _sampler(self, times: np.ndarray, values: np.ndarray) -> dict:
        if np.ptp(values, axis=0).max() < STILL:
            times, values = times[[0, -1]], values[[0, 0]]
        return {"input": self.glb.accessor(times, bounded=True), "output": self.glb.accessor(values.round(5) + 0.0)}

    def _entry(self, name: str) -> dict:
        return self.glb.document["nodes"][self._indexes[name]]

    def _add_node(self, name: str) -> None:
        node, rest = self._rig.nodes[name], self._rest[name]
        entry = {
            "name": node.label,
            "translation": (rest.position * MIRROR_POINT).round(6).tolist(),
            "rotation": (rest.rotation * MIRROR_ROTATION).round(7).tolist(),
        }
        self._indexes[name] = self.glb.add("nodes", entry)
        siblings = self._entry(node.parent).setdefault("children", []) if node.parent else self._roots
        siblings.append(self._indexes[name])

    def _with_ancestors(self, names: set[str]) -> list[str]:
        found = set()
        for name in sorted(names):
            while name is not None:
                found.add(name)
                name = self._rig.node(name).parent
        return [name for name in self._rig.nodes if name in found]

    def _add_skin(self, joints: list[str]) -> int:
        matrices = []
        for name in joints:
            node = self._rig.nodes[name]
            undo = inverse(node.axes * MIRROR_ROTATION)
            columns = np.eye(4)
            columns[:3, :3] = rotate(undo, np.eye(3))
            columns[3, :3] = rotate(undo, -node.position * MIRROR_POINT)
            matrices.append(columns)
        indexes = [self._indexes[name] for name in joints]
        return self.glb.add("skins", {"joints": indexes, "inverseBindMatrices": self.glb.accessor(matrices)})

    def _add_mesh(self, name: str, faces: list[Face], polygons: list[np.ndarray], joints: list[str]) -> int:
        by_material = defaultdict(list)
        for face, polygon in zip(faces, polygons):
            by_material[face.material].append((face, polygon))
        primitives = [self._primitive(*zip(*pairs), joints) for pairs in by_material.values()]
        return self.glb.add("meshes", {"name": name, "primitives": primitives})

    def _primitive(self, faces: tuple[Face, ...], polygons: tuple[np.ndarray, ...], joints: list[str]) -> dict:
        sizes = [len(polygon) for polygon in polygons]
        normals = np.repeat([unit(polygon_normal(polygon)) for polygon in polygons], sizes, axis=0)
        attributes = {
            "POSITION": self.glb.accessor(np.concatenate(polygons) * MIRROR_POINT, target=VERTICES, bounded=True),
            "NORMAL": self.glb.accessor(normals * MIRROR_POINT, target=VERTICES),
            "COLOR_0": self.glb.accessor(_linear(np.concatenate([face.colors for face in faces])), target=VERTICES),
        }
        if any(face.swatch for face in faces):
            places = np.repeat([[(face.swatch + 0.5) / SWATCHES, 0.5] for face in faces], sizes, axis=0)
            attributes["TEXCOORD_0"] = self.glb.accessor(places, target=VERTICES)
        if joints:
            indexes, weights = _influences([corner for face in faces for corner in face.bones], joints)
            attributes["JOINTS_0"] = self.glb.accessor(indexes, "uint8", VERTICES)
            attributes["WEIGHTS_0"] = self.glb.accessor(weights, target=VERTICES)
        return {
            "attributes": attributes,
            "indices": self.glb.accessor(_fans(sizes), "uint16" if sum(sizes) < 0xFFFF else "uint32", INDICES),
            "material": self._material(faces[0].material),
        }

    def _material(self, name: str) -> int:
        if name not in self._materials:
            surface = {"baseColorFactor": [1, 1, 1, 1], "metallicFactor": 0}
            self._materials[name] = self.glb.add("materials", {"name": name, "pbrMetallicRoughness": surface})
        return self._materials[name]


def _linear(colors: np.ndarray) -> np.ndarray:
    colors = colors.clip(0, 1)
    return np.where(colors <= 0.04045, colors / 12.92, ((colors + 0.055) / 1.055) ** 2.4)


def _fans(sizes: list[int]) -> list[int]:
    """Wound the other way, because the mirror turns every face over."""
    indexes, first = [], 0
    for size in sizes:
        for corner in range(first + 1, first + size - 1):
            indexes += [first, corner + 1, corner]
        first += size
    return indexes


def _influences(corners: list[tuple[str, ...]], joints: list[str]) -> tuple[np.ndarray, np.ndarray]:
    indexes, weights = np.zeros((2, len(corners), BONES_A_CORNER))
    for row, bones in enumerate(corners):
        for column, bone in enumerate(dict.fromkeys(bones)):
            indexes[row, column] = joints.index(bone)
            weights[row, column] = bones.count(bone) / len(bones)
    return indexes, weights
