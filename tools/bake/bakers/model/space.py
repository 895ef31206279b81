"""Vectors and quaternions (x, y, z, w) in the game's space. Each function also takes arrays of them."""

import numpy as np

ZERO = np.zeros(3)
IDENTITY = np.array([0.0, 0.0, 0.0, 1.0])
MIRROR_POINT = np.array([-1.0, 1.0, 1.0])
MIRROR_ROTATION = np.array([1.0, -1.0, -1.0, 1.0])


def vector(value) -> np.ndarray:
    """Three numbers, or one that stands for all three."""
    return np.broadcast_to(np.asarray(value, float), 3)


def dot(a, b):
    return np.sum(a * b, axis=-1, keepdims=True)


def length(v):
    return np.sqrt(dot(v, v))


def unit(v):
    return v / np.maximum(length(v), 1e-9)


def cross(a, b):
    return a[..., [1, 2, 0]] * b[..., [2, 0, 1]] - a[..., [2, 0, 1]] * b[..., [1, 2, 0]]


def multiply(a, b):
    """The rotation b followed by a."""
    av, aw, bv, bw = a[..., :3], a[..., 3:], b[..., :3], b[..., 3:]
    return np.concatenate([aw * bv + bw * av + cross(av, bv), aw * bw - dot(av, bv)], axis=-1)


def inverse(q):
    return q * np.array([-1.0, -1.0, -1.0, 1.0])


def rotate(q, v):
    twice = 2 * cross(q[..., :3], v)
    return v + q[..., 3:] * twice + cross(q[..., :3], twice)


def from_euler(degrees) -> np.ndarray:
    """Applied about z, then x, then y."""
    half = np.radians(vector(degrees)) / 2
    (sx, sy, sz), (cx, cy, cz) = np.sin(half), np.cos(half)
    return np.array(
        [
            cy * sx * cz + sy * cx * sz,
            sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz,
        ]
    )


def from_axes(x, y):
    """The rotation that takes the x and y axes to these two perpendicular unit vectors."""
    (xx, xy, xz), (yx, yy, yz), (zx, zy, zz) = (np.moveaxis(axis, -1, 0) for axis in (x, y, cross(x, y)))
    # Each row is the answer times one of its own components; the longest loses the least precision.
    rows = [
        [1 + xx - yy - zz, xy + yx, xz + zx, yz - zy],
        [xy + yx, 1 - xx + yy - zz, yz + zy, zx - xz],
        [xz + zx, yz + zy, 1 - xx - yy + zz, xy - yx],
        [yz - zy, zx - xz, xy - yx, 1 + xx + yy + zz],
    ]
    rows = np.stack([np.stack(row, axis=-1) for row in rows], axis=-2)
    longest = np.argmax(length(rows), axis=-2, keepdims=True)
    return unit(np.take_along_axis(rows, longest, axis=-2)[..., 0, :])


def without_flips(rotations: np.ndarray) -> np.ndarray:
    """The same series of rotations, with signs such that blending neighbours takes the short way."""
    steps = np.where(dot(rotations[1:], rotations[:-1]) < 0, -1.0, 1.0)
    return np.concatenate([rotations[:1], rotations[1:] * np.cumprod(steps, axis=0)])


def polygon_normal(points: np.ndarray) -> np.ndarray:
    """As long as twice the polygon's area."""
    return cross(points, np.roll(points, -1, axis=0)).sum(axis=0)


def other_side(name: str) -> str:
    """LeftHand for RightHand and the reverse; any other name as it is."""
    for side, other in (("Left", "Right"), ("Right", "Left")):
        if name.startswith(side):
            return other + name.removeprefix(side)
    return name
