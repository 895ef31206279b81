"""From a recipe's tree of parts to a list of faces in the model's space."""

import random
from dataclasses import dataclass, replace

import numpy as np

from ...job import BakeError, Job
from .paint import Paints
from .recipe import check_keys, find_recipe, inside, load_recipe
from .shapes import SHAPES, Shape
from .space import from_euler, other_side, polygon_normal, rotate, unit, vector

DEFAULT_MATERIAL = "Materials/Flat"
#: Keys that hold for all the parts of a group unless they say otherwise.
INHERITED = ("color", "material", "node", "bone", "jitter", "mottle", "top", "tip")
COMMON = (*INHERITED, "note", "at", "turn", "scale", "mirror", "repeat", "places", "scatter", "colors", "seed")
#: Faces whose normal rises more than this take a part's "top" colour.
UPWARD = 0.72
SMALLEST_AREA = 1e-7


@dataclass(frozen=True)
class Face:
    points: np.ndarray
    #: sRGB, by corner.
    colors: np.ndarray
    swatch: int
    material: str
    #: The node that carries the face rigidly, or else the bones that share each corner equally.
    node: str | None
    bones: tuple[tuple[str, ...], ...]


@dataclass(frozen=True)
class Setting:
    """What a part takes over from those around it."""

    job: Job
    paints: Paints
    style: dict
    chance: random.Random
    using: tuple[str, ...]


def build_faces(job: Job, recipe: dict) -> list[Face]:
    paints = Paints(job.palette(), recipe.get("colors", {}), recipe.get("swatches", []))
    style = {"material": recipe.get("material", DEFAULT_MATERIAL)}
    return _build_group(recipe.get("parts", []), Setting(job, paints, style, random.Random(0), (job.source,)))


def _build_group(parts: list[dict], setting: Setting) -> list[Face]:
    faces = []
    for index, part in enumerate(parts):
        with inside(f"parts[{index}]"):
            faces += _build_part(part, setting)
    return faces


def _build_part(part: dict, outer: Setting) -> list[Face]:
    setting = replace(
        outer,
        paints=outer.paints.recoloured(part.get("colors", {})),
        style=outer.style | {key: part[key] for key in INHERITED if key in part},
        chance=random.Random(part.get("seed", outer.chance.random())),
    )
    faces = []
    for copy in _copies(part, setting.chance):
        faces += _placed(_build_content(part, setting), _matrix_of(copy) @ _matrix_of(part))
    for axis in part.get("mirror", ""):
        faces += [_mirrored(face, "xyz".index(axis)) for face in faces]
    return faces


def _build_content(part: dict, setting: Setting) -> list[Face]:
    for key, (make, options) in SHAPES.items():
        if key in part:
            check_keys(part, (key, *options, *COMMON))
            return _faces_of(make(part), setting)
    if "use" in part:
        check_keys(part, ("use", *COMMON))
        with inside(part["use"]):
            return _build_used(part["use"], setting)
    check_keys(part, ("parts", *COMMON))
    return _build_group(part["parts"], setting)


def _build_used(resource: str, setting: Setting) -> list[Face]:
    file = find_recipe(setting.job, resource)
    recipe = load_recipe(setting.job, file, setting.using)
    inner = replace(setting, paints=setting.paints.with_roles(recipe.get("colors", {})), using=(*setting.using, file))
    return [replace(face, node=setting.style.get("node")) for face in _build_group(recipe.get("parts", []), inner)]


def _copies(part: dict, chance: random.Random) -> list[dict]:
    if "places" in part:
        return [{"at": place} for place in part["places"]]
    if "repeat" in part:
        step = part["repeat"]
        check_keys(step, ("count", "at", "turn"))
        return [{key: vector(step.get(key, 0)) * i for key in ("at", "turn")} for i in range(step["count"])]
    if "scatter" in part:
        check_keys(part["scatter"], ("count", "radius", "tilt", "sizes"))
        return [_scattered(part["scatter"], index, chance) for index in range(part["scatter"]["count"])]
    return [{}]


def _scattered(scatter: dict, index: int, chance: random.Random) -> dict:
    """Copies follow a sunflower's spiral, which fills a disc evenly without looking planted, and lean outwards."""
    heading = index * 137.5 + chance.uniform(-20, 20)
    reach = ((index + 0.5) / scatter["count"]) ** 0.5
    return {
        "at": rotate(from_euler([0, heading, 0]), vector([0, 0, reach * scatter["radius"]])),
        "turn": [reach * scatter.get("tilt", 0) * chance.uniform(0.5, 1), heading + chance.uniform(-40, 40), 0],
        "scale": chance.uniform(*scatter.get("sizes", (1, 1))),
    }


def _matrix_of(placing: dict) -> np.ndarray:
    matrix = np.eye(4)
    matrix[:3, :3] = rotate(from_euler(placing.get("turn", 0)), np.diag(vector(placing.get("scale", 1)))).T
    matrix[:3, 3] = vector(placing.get("at", 0))
    return matrix


def _placed(faces: list[Face], matrix: np.ndarray) -> list[Face]:
    faces = [replace(face, points=face.points @ matrix[:3, :3].T + matrix[:3, 3]) for face in faces]
    return [_turned_over(face) for face in faces] if np.linalg.det(matrix) < 0 else faces


def _turned_over(face: Face) -> Face:
    return replace(face, points=face.points[::-1], colors=face.colors[::-1], bones=face.bones[::-1])


def _mirrored(face: Face, axis: int) -> Face:
    points = face.points.copy()
    points[:, axis] *= -1
    bones = tuple(tuple(map(other_side, corner)) for corner in face.bones) if axis == 0 else face.bones
    return _turned_over(replace(face, points=points, bones=bones))


def _faces_of(shape: Shape, setting: Setting) -> list[Face]:
    style, chance = setting.style, setting.chance
    points = _jittered(shape.points, vector(style.get("jitter", 0)), chance)
    heights = (points[:, 1] - points[:, 1].min()) / max(np.ptp(points[:, 1]), 1e-6)
    faces = []
    for index, polygon in enumerate(shape.polygons):
        for corners in _pieces(polygon, points, flat="jitter" not in style):
            is_top = "top" in style and unit(polygon_normal(points[corners]))[1] > UPWARD
            paint = setting.paints.find(style["top"] if is_top else shape.colors.get(index) or style["color"])
            colors = np.tile(paint.color, (len(corners), 1))
            if "tip" in style:
                colors += (setting.paints.find(style["tip"]).color - colors) * heights[corners, None]
            colors *= 1 + chance.uniform(-1, 1) * style.get("mottle", 0)
            bones = _bones_of([shape.bones.get(corner, style.get("bone")) for corner in corners], points[corners])
            faces.append(Face(points[corners], colors, paint.swatch, style["material"], style.get("node"), bones))
    return faces


def _jittered(points: np.ndarray, amount: np.ndarray, chance: random.Random) -> np.ndarray:
    """Points that coincide move together, so that a cone keeps its tip."""
    offsets = {}
    for point in points:
        offsets.setdefault(tuple(point), [chance.uniform(-1, 1) for _ in range(3)])
    return points + amount * [offsets[tuple(point)] for point in points]


def _pieces(polygon: list[int], points: np.ndarray, flat: bool) -> list[list[int]]:
    """The polygon without repeated corners; as triangles if it is no longer flat; nothing if it has no area."""
    corners = [c for c, before in zip(polygon, np.roll(polygon, 1)) if (points[c] != points[before]).any()]
    pieces = [corners] if flat else [[corners[0], *corners[i : i + 2]] for i in range(1, len(corners) - 1)]
    return [piece for piece in pieces if piece and np.linalg.norm(polygon_normal(points[piece])) > SMALLEST_AREA]


def _bones_of(corners: list, points: np.ndarray) -> tuple[tuple[str, ...], ...]:
    if not any(corners):
        return ()
    if not all(corners):
        raise BakeError("some rings have a bone and others have none")
    return tuple(_sided(corner, "Right" if point[0] > 0 else "Left") for corner, point in zip(corners, points))


def _sided(bones: str | list[str], side: str) -> tuple[str, ...]:
    """A hem that names "*UpLeg" follows whichever leg each of its corners is nearer to."""
    return tuple(bone.replace("*", side) for bone in ([bones] if isinstance(bones, str) else bones))
