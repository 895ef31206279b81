"""A level's map picture: its ground and scenery seen straight from above, lit by a low sun that throws short shadows.

The picture covers the level's walk grid exactly, cell (0, 0) at its bottom left, so that a point of the level at
(x, z) lies at x / width and z / height of the picture, as the map screens place the player. See docs/content/maps.md.
"""

import json
import re
import struct
import zlib

import numpy as np

from ..job import BakeError, Job
from .model.parts import build_faces
from .model.recipe import find_recipe, load_recipe
from .model.space import from_euler, rotate, unit, vector

#: Walk-grid cells are 2 units wide.
CELL = 2.0
PIXELS_PER_CELL = 16
#: A larger level is drawn with fewer pixels a cell, so that its picture stays this wide at most.
LONGEST_SIDE = 1024
#: Each pixel is drawn as this many by this many samples, then averaged.
SAMPLES = 2
#: Where the light comes from: the picture's top left, high up.
SUN = unit(np.array([-0.45, 1.0, 0.55]))
AMBIENT = 0.72
DIFFUSE = 0.36
#: Shadows fall away from the sun, this many pixels for each unit of height, up to SHADOW_REACH pixels.
SHADOW_PIXELS_PER_UNIT = 1.2
SHADOW_REACH = 14
SHADOW_DARKNESS = 0.72
#: What shows where nothing was drawn.
BACKGROUND = "Sand"
#: Faces that look up by less than this cannot be seen from above.
FACING_UP = 1e-3
#: Surfaces that a map shows: lit, unlit and grassy ones. Skies, veils and effects are left out, as is anything that
#: blends with what lies beneath.
SOLID_SHADERS = ("Shaders/Standard", "Shaders/Unlit", "Shaders/Grass")
NOTHING = -1e9

#: A text, which is kept, or a comment or a trailing comma, which go.
LENIENT_PARTS = re.compile(r'"(?:\\.|[^"\\])*"|//[^\n]*|/\*.*?\*/|,(?=\s*[\]}])', re.S)


def bake(job: Job) -> bytes:
    level = _read_lenient(job, job.source)
    width, height = _grid_size(level)
    scale = min(PIXELS_PER_CELL, max(1, LONGEST_SIDE // max(width, height)))
    picture = _Picture(width * scale, height * scale, scale / CELL, job)
    _Scene(job, picture).add(level, np.eye(4), ())
    return _png(picture.finish())


def _read_lenient(job: Job, name: str):
    """Content JSON may hold comments and trailing commas, as the game's own reader allows."""
    text = job.path(name).read_text(encoding="utf-8")
    text = LENIENT_PARTS.sub(lambda match: match[0] if match[0].startswith('"') else "", text)
    try:
        return json.loads(text)
    except ValueError as error:
        raise BakeError(f'"{name}": {error}') from None


def _grid_size(level: dict) -> tuple[int, int]:
    """The size of the first walk grid in the level, in cells."""
    pending = [level]
    while pending:
        entry = pending.pop(0)
        grid = (entry.get("components") or {}).get("Pathfinder")
        if grid is not None:
            width, height = int(grid.get("Width", 1)), int(grid.get("Height", 1))
            if not (0 < width <= 4096 and 0 < height <= 4096):
                raise BakeError(f"the walk grid of {width} x {height} cells cannot be drawn")
            return width, height
        pending += entry.get("children", [])
    raise BakeError("the level has no walk grid (a Pathfinder), so its picture has no extent")


def _local_matrix(entry: dict) -> np.ndarray:
    matrix = np.eye(4)
    turn = from_euler(entry.get("rotation", 0))
    matrix[:3, :3] = rotate(turn, np.diag(vector(entry.get("scale", 1)))).T
    matrix[:3, 3] = vector(entry.get("position", 0))
    return matrix


class _Scene:
    """Walks a level's objects and the templates and models that they are made from."""

    def __init__(self, job: Job, picture: "_Picture"):
        self._job = job
        self._picture = picture
        self._models = {}
        self._materials = {}

    def add(self, entry: dict, parent: np.ndarray, templates: tuple[str, ...]) -> None:
        if entry.get("active", True) is False:
            return
        matrix = parent @ _local_matrix(entry)
        if "template" in entry:
            self._add_template(entry["template"], matrix, templates)
        for child in entry.get("children", []):
            self.add(child, matrix, templates)

    def _add_template(self, resource: str, matrix: np.ndarray, templates: tuple[str, ...]) -> None:
        """A template stands where the object stands: the object's own placing replaces the template's."""
        if resource in templates:
            raise BakeError(f'"{resource}" includes itself')
        if self._job.exists(resource + ".template.json"):
            inner = _read_lenient(self._job, resource + ".template.json")
            own = {key: value for key, value in inner.items() if key not in ("position", "rotation", "scale")}
            self.add(own, matrix, (*templates, resource))
        elif self._job.exists(find_recipe(self._job, resource)):
            points, colours = self._model(resource)
            if np.linalg.det(matrix[:3, :3]) < 0:
                # A mirrored copy winds the other way, and would seem to face down.
                points, colours = points[:, ::-1], colours[:, ::-1]
            self._picture.draw(points @ matrix[:3, :3].T + matrix[:3, 3], colours)
        # Anything else (a ready-made model, a picture, a sound) shows nothing from above.

    def _model(self, resource: str) -> tuple[np.ndarray, np.ndarray]:
        """The triangles of the model's solid faces, and their corners' colours."""
        if resource not in self._models:
            recipe = load_recipe(self._job, find_recipe(self._job, resource))
            triangles, colours = [], []
            for face in build_faces(self._job, recipe):
                if not self._is_solid(face.material):
                    continue
                for index in range(1, len(face.points) - 1):
                    corners = [0, index, index + 1]
                    triangles.append(face.points[corners])
                    colours.append(face.colors[corners])
            self._models[resource] = (
                np.array(triangles).reshape(-1, 3, 3),
                np.clip(np.array(colours).reshape(-1, 3, 3), 0, 1),
            )
        return self._models[resource]

    def _is_solid(self, material: str) -> bool:
        if material not in self._materials:
            self._materials[material] = self._shows_from_above(material, ())
        return self._materials[material]

    def _shows_from_above(self, material: str, seen: tuple[str, ...]) -> bool:
        source = material + ".material.json"
        if material in seen or not self._job.exists(source):
            return True
        entry = _read_lenient(self._job, source)
        state = entry.get("state", {})
        if "destinationBlend" in state or state.get("depthWrite", True) is False:
            return False
        if "shader" in entry:
            return entry["shader"] in SOLID_SHADERS
        return "like" not in entry or self._shows_from_above(entry["like"], (*seen, material))


class _Picture:
    """A height buffer and a colour buffer, sampled SAMPLES times finer than the picture."""

    def __init__(self, width: int, height: int, pixels_per_unit: float, job: Job):
        self.width, self.height = width, height
        self._pixels_per_unit = pixels_per_unit
        fine = (height * SAMPLES, width * SAMPLES)
        self._depth = np.full(fine, NOTHING, np.float32)
        background = job.palette().get(BACKGROUND, "#000000")
        self._colour = np.empty((*fine, 3), np.float32)
        self._colour[:] = np.array(list(bytes.fromhex(background[1:]))) / 255

    def draw(self, triangles: np.ndarray, colours: np.ndarray) -> None:
        a, b, c = triangles[:, 0], triangles[:, 1], triangles[:, 2]
        normals = np.cross(b - a, c - a)
        lengths = np.linalg.norm(normals, axis=1)
        up = normals[:, 1] > FACING_UP * np.maximum(lengths, 1e-12)
        light = AMBIENT + DIFFUSE * np.clip(normals[up] @ SUN / lengths[up], 0, 1)
        shaded = colours[up] * light[:, None, None]
        for triangle, corners in zip(triangles[up], shaded):
            self._fill(triangle, corners)

    def _fill(self, triangle: np.ndarray, corners: np.ndarray) -> None:
        fine = self._pixels_per_unit * SAMPLES
        xs = triangle[:, 0] * fine
        ys = (self.height / self._pixels_per_unit - triangle[:, 2]) * fine
        left = max(int(np.floor(xs.min())), 0)
        right = min(int(np.ceil(xs.max())), self._depth.shape[1])
        top = max(int(np.floor(ys.min())), 0)
        bottom = min(int(np.ceil(ys.max())), self._depth.shape[0])
        if left >= right or top >= bottom:
            return
        px, py = np.meshgrid(np.arange(left, right) + 0.5, np.arange(top, bottom) + 0.5)
        (x0, x1, x2), (y0, y1, y2) = xs, ys
        area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)
        if abs(area) < 1e-9:
            return
        w0 = ((x1 - px) * (y2 - py) - (x2 - px) * (y1 - py)) / area
        w1 = ((x2 - px) * (y0 - py) - (x0 - px) * (y2 - py)) / area
        w2 = 1 - w0 - w1
        inside = (w0 >= 0) & (w1 >= 0) & (w2 >= 0)
        if not inside.any():
            return
        heights = w0 * triangle[0, 1] + w1 * triangle[1, 1] + w2 * triangle[2, 1]
        depth = self._depth[top:bottom, left:right]
        nearer = inside & (heights > depth)
        depth[nearer] = heights[nearer]
        weights = np.stack([w0[nearer], w1[nearer], w2[nearer]], axis=1)
        self._colour[top:bottom, left:right][nearer] = weights @ corners

    def finish(self) -> np.ndarray:
        """The picture as rows of 8-bit RGB, top row first."""
        colour = self._colour * self._shadow()[..., None]
        colour = colour.reshape(self.height, SAMPLES, self.width, SAMPLES, 3).mean(axis=(1, 3))
        return np.round(np.clip(colour, 0, 1) * 255).astype(np.uint8)

    def _shadow(self) -> np.ndarray:
        """1 in the light, SHADOW_DARKNESS where something between the sample and the sun stands high enough."""
        depth = self._depth
        shaded = np.zeros(depth.shape, bool)
        rise = 1 / (SHADOW_PIXELS_PER_UNIT * SAMPLES)
        # Towards the sun is up and left in the picture.
        for step in range(1, SHADOW_REACH * SAMPLES + 1):
            blocker = np.full(depth.shape, NOTHING, np.float32)
            blocker[step:, step:] = depth[:-step, :-step]
            shaded |= blocker > depth + step * rise
        return np.where(shaded, SHADOW_DARKNESS, 1.0)


def _png(rgb: np.ndarray) -> bytes:
    height, width, _ = rgb.shape
    rows = np.concatenate([np.zeros((height, 1), np.uint8), rgb.reshape(height, width * 3)], axis=1)

    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows.tobytes(), 9)) + chunk(
        b"IEND", b""
    )
