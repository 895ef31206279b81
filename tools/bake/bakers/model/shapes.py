"""The shapes that parts are made of, each about its own origin."""

import itertools
from dataclasses import dataclass, field
from typing import NamedTuple

import numpy as np

from ...job import BakeError
from .recipe import check_keys
from .space import cross, dot, polygon_normal, unit, vector


@dataclass
class Shape:
    points: np.ndarray
    #: Convex; `polygon_normal` of each points outwards.
    polygons: list[list[int]]
    #: By polygon and by point, where they differ from the part's.
    colors: dict[int, str] = field(default_factory=dict)
    bones: dict[int, str | list[str]] = field(default_factory=dict)


class Ring(NamedTuple):
    points: np.ndarray
    #: "color" and "bone"; each holds from this ring onwards.
    changes: dict


def box(part: dict) -> Shape:
    width, height, depth = vector(part["box"])
    taper = np.broadcast_to(part.get("taper", 1), 2)
    x, z, cut = width / 2, depth / 2, part.get("bevel", 0)
    outline = _both_sides([[x - cut, z], [x, z - cut], [x, cut - z], [x - cut, -z]] if cut else [[x, z], [x, -z]])
    return _join([Ring(_level(outline, 0), {}), Ring(_level(outline * taper, height), {})], part)


def lathe(part: dict) -> Shape:
    outline = _circle(part.get("sides", 8))
    rings = []
    for row in part["lathe"]:
        (radius, height), changes = _split_row(row)
        rings.append(Ring(_level(outline * 2 * radius, height), changes))
    return _join(rings, part)


def loft(part: dict) -> Shape:
    outline = _both_sides(part["section"]) if "section" in part else _circle(part.get("sides", 8))
    axes = {"y": [0, 1, 2], "z": [0, 2, 1]}[part.get("along", "y")]
    rings = []
    for row in part["loft"]:
        (x, y, z, width, depth), changes = _split_row(row)
        rings.append(Ring(_level(outline * [width, depth], 0)[:, axes] + [x, y, z], changes))
    return _join(rings, part)


def rod(part: dict) -> Shape:
    rows = [_split_row(row) for row in part["rod"]]
    path = np.array([numbers for numbers, _ in rows], float)
    radii = np.interp(np.linspace(0, 1, len(path)), [0, 1], np.broadcast_to(part["radius"], 2))
    outline = _circle(part.get("sides", 4)) * 2
    headings = unit(np.gradient(path, axis=0))
    side = np.array([1.0, 0, 0]) if abs(headings[0][0]) < 0.9 else np.array([0, 0, 1.0])
    rings = []
    for centre, heading, radius, (_, changes) in zip(path, headings, radii, rows):
        side = unit(side - heading * dot(side, heading))
        rings.append(Ring(centre + radius * outline @ [side, cross(side, heading)], changes))
    return _join(rings, part)


def extrude(part: dict) -> Shape:
    outline = np.array([[0, y, z] for z, y in part["extrude"]], float)
    if polygon_normal(outline)[0] < 0:
        outline = outline[::-1]
    count, half = len(outline), [part["width"] / 2, 0, 0]
    polygons = [[i, (i + 1) % count, count + (i + 1) % count, count + i] for i in range(count)]
    for triangle in _cut_ears(outline):
        polygons += [triangle[::-1], [count + i for i in triangle]]
    return Shape(np.concatenate([outline - half, outline + half]), polygons)


def ball(part: dict) -> Shape:
    golden = (1 + 5**0.5) / 2
    corners = [np.roll([0, a, b], shift) for a in (-1, 1) for b in (-golden, golden) for shift in range(3)]
    points = list(unit(np.array(corners)))
    triangles = [
        [a, b, c] if polygon_normal(np.array([points[a], points[b], points[c]])) @ points[a] > 0 else [c, b, a]
        for a, b, c in itertools.combinations(range(len(points)), 3)
        if min(points[a] @ points[b], points[b] @ points[c], points[c] @ points[a]) > 0
    ]
    for _ in range(part.get("detail", 0)):
        triangles = _subdivide(points, triangles)
    points = np.array(points)
    return Shape(points / points.max() * vector(part["ball"]) / 2, triangles)


def sheet(part: dict) -> Shape:
    corners = list(range(len(part["sheet"])))
    return Shape(np.array(part["sheet"], float).reshape(len(corners), 3), [corners, corners[::-1]])


def patch(part: dict) -> Shape:
    points = np.array(part["patch"], float).reshape(len(part["patch"]), 3)
    corners = list(range(len(points)))
    is_facing = polygon_normal(points) @ vector(part.get("facing", [0, 0, 1])) > 0
    return Shape(points, [corners if is_facing else corners[::-1]])


#: The key that names a shape, its maker, and the further keys that it reads.
SHAPES = {
    "box": (box, ("taper", "bevel", "open")),
    "lathe": (lathe, ("sides", "open")),
    "loft": (loft, ("sides", "section", "along", "open")),
    "rod": (rod, ("radius", "sides", "open")),
    "extrude": (extrude, ("width",)),
    "ball": (ball, ("detail",)),
    "sheet": (sheet, ()),
    "patch": (patch, ("facing",)),
}


def _split_row(row: list) -> tuple[list, dict]:
    if not isinstance(row[-1], dict):
        return row, {}
    check_keys(row[-1], ("color", "bone"))
    return row[:-1], row[-1]


def _circle(sides: int) -> np.ndarray:
    """One unit across its flats, with a flat to the front."""
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    return np.stack([np.sin(angles), np.cos(angles)], axis=1) / (2 * np.cos(np.pi / sides))


def _both_sides(right_half: list) -> np.ndarray:
    return np.array(right_half + [[-x, z] for x, z in reversed(right_half) if x != 0], float)


def _level(outline: np.ndarray, height: float) -> np.ndarray:
    return np.insert(outline, 1, height, axis=1)


def _join(rings: list[Ring], part: dict) -> Shape:
    """A skin over the rings, closed at both ends unless the part is open."""
    if len(rings) < 2:
        raise BakeError("at least two rings are needed")
    count = len(rings[0].points)
    shape = Shape(np.concatenate([ring.points for ring in rings]), [])
    bands = [
        [[start + i, start + (i + 1) % count, start + count + (i + 1) % count, start + count + i] for i in range(count)]
        for start in range(0, len(shape.points) - count, count)
    ]
    ends = [list(range(count))[::-1], list(range(len(shape.points) - count, len(shape.points)))]
    is_inside_out = _volume(shape.points, [*itertools.chain(*bands), *ends]) < 0
    bands.append([])
    if not part.get("open", False):
        bands[0].append(ends[0])
        bands[-1].append(ends[1])

    current = {}
    for index, (ring, band) in enumerate(zip(rings, bands)):
        current |= ring.changes
        if "bone" in current:
            shape.bones |= dict.fromkeys(range(index * count, (index + 1) * count), current["bone"])
        for polygon in band:
            if "color" in current:
                shape.colors[len(shape.polygons)] = current["color"]
            shape.polygons.append(polygon[::-1] if is_inside_out else polygon)
    return shape


def _volume(points: np.ndarray, polygons: list[list[int]]) -> float:
    return sum(polygon_normal(points[polygon]) @ points[polygon].mean(axis=0) for polygon in polygons) / 6


def _cut_ears(outline: np.ndarray) -> list[list[int]]:
    """Triangles that fill an outline whose normal is +x."""

    def turn(a: int, b: int, c: int) -> float:
        return cross(outline[b] - outline[a], outline[c] - outline[a])[0]

    def is_ear(a: int, b: int, c: int) -> bool:
        others = (p for p in left if p not in (a, b, c))
        return turn(a, b, c) >= 0 and not any(min(turn(a, b, p), turn(b, c, p), turn(c, a, p)) >= 0 for p in others)

    left, triangles = list(range(len(outline))), []
    while len(left) > 2:
        corners = ([left[i - 2], left[i - 1], left[i]] for i in range(len(left)))
        ear = next((corner for corner in corners if is_ear(*corner)), None)
        if ear is None:
            raise BakeError("the outline crosses itself")
        triangles.append(ear)
        left.remove(ear[1])
    return triangles


def _subdivide(points: list[np.ndarray], triangles: list[list[int]]) -> list[list[int]]:
    middles = {}

    def middle(a: int, b: int) -> int:
        edge = frozenset((a, b))
        if edge not in middles:
            middles[edge] = len(points)
            points.append(unit(points[a] + points[b]))
        return middles[edge]

    finer = []
    for a, b, c in triangles:
        ab, bc, ca = middle(a, b), middle(b, c), middle(c, a)
        finer += [[a, ab, ca], [b, bc, ab], [c, ca, bc], [ab, bc, ca]]
    return finer
