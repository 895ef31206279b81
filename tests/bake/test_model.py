import json
import struct
import tempfile
import unittest
from pathlib import Path

import numpy as np
from numpy.testing import assert_allclose

from bake.bakers import model
from bake.bakers.model.space import IDENTITY, multiply, rotate
from bake.job import BakeError, Job

LEGS = {
    "Hips": {"at": [0, 2, 0]},
    "RightThigh": {"parent": "Hips", "at": [0.2, 2, 0], "turn": [0, 0, 180], "mirror": True},
    "RightShin": {"parent": "RightThigh", "at": [0.2, 1, 0.1], "mirror": True},
    "RightFoot": {"parent": "RightShin", "at": [0.2, 0, 0], "mirror": True, "limb": {"bend": [0, 0, 1]}},
}


class Baked:
    """A baked recipe, read back as any glTF reader would."""

    def __init__(self, recipe, **includes):
        with tempfile.TemporaryDirectory() as folder:
            files = {"Palette.json": {"Red": "#ff0000", "Grey": "#808080"}, "X.model.json": recipe}
            for name, content in (files | {f"{name}.include.json": text for name, text in includes.items()}).items():
                Path(folder, name).write_text(json.dumps(content))
            data = model.bake(Job(Path(folder), "X.model.json"))
        size = struct.unpack_from("<I", data, 12)[0]
        self.gltf, self._binary = json.loads(data[20 : 20 + size]), data[28 + size :]
        self.clips = {clip["name"]: clip for clip in self.gltf.get("animations", [])}

    def array(self, index):
        accessor = self.gltf["accessors"][index]
        view = self.gltf["bufferViews"][accessor["bufferView"]]
        kind = {5121: "u1", 5123: "u2", 5126: "f4"}[accessor["componentType"]]
        data = self._binary[view["byteOffset"] :][: view["byteLength"]]
        return np.frombuffer(data, kind).reshape(accessor["count"], -1)

    def attribute(self, name):
        return self.array(self.gltf["meshes"][0]["primitives"][0]["attributes"][name])

    def triangles(self, attribute):
        return self.attribute(attribute)[self.array(self.gltf["meshes"][0]["primitives"][0]["indices"]).reshape(-1, 3)]

    def place(self, name, clip=None, frame=0):
        nodes = self.gltf["nodes"]
        index = next(i for i, node in enumerate(nodes) if node["name"] == name)
        local = {path: np.array(nodes[index][path]) for path in ("translation", "rotation")}
        for channel in self.clips[clip]["channels"] if clip else []:
            if channel["target"]["node"] == index:
                values = self.array(self.clips[clip]["samplers"][channel["sampler"]]["output"])
                local[channel["target"]["path"]] = values[min(frame, len(values) - 1)]
        parent = next((node["name"] for node in nodes if index in node.get("children", [])), None)
        position, rotation = self.place(parent, clip, frame) if parent else (np.zeros(3), IDENTITY)
        return position + rotate(rotation, local["translation"]), multiply(rotation, local["rotation"])


class ShapeTest(unittest.TestCase):
    def test_solids_are_closed_and_face_outwards_however_they_are_written(self):
        cases = [
            ({"box": [1, 2, 3], "turn": [10, 20, 30]}, 6),
            ({"box": 1, "at": [2, 0, 0], "mirror": "xz"}, 4),
            ({"box": 1, "scale": [-2, 1, 1], "repeat": {"count": 3, "at": [0, 2, 0]}}, 6),
            ({"lathe": [[0, 3], [1, 0]], "sides": 4}, 4),
            ({"loft": [[0, 0, 0, 1, 2], [0, 0, 3, 1, 2]], "sides": 4, "along": "z"}, 6),
            ({"rod": [[0, 0, 0], [3, 0, 0]], "radius": 0.5}, 3),
            ({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "width": 2}, 6),
            ({"ball": 2, "detail": 1}, 3.66),
        ]
        for part, volume in cases:
            with self.subTest(part):
                baked = Baked({"parts": [part | {"color": "Red"}]})
                a, b, c = (baked.triangles("POSITION") + 5).transpose(1, 0, 2)
                self.assertAlmostEqual(np.sum(np.cross(a, b) * c) / 6, volume, places=2)
                self.assertGreater(np.sum(np.cross(b - a, c - a) * baked.triangles("NORMAL")[:, 0], axis=1).min(), 0)

    def test_a_used_recipe_is_placed_and_recoloured_in_the_terms_of_gltf(self):
        block = {"colors": {"Paint": "Red"}, "parts": [{"box": 1, "color": "Paint"}]}
        baked = Baked({"parts": [{"use": "Block", "at": [3, 0, 0], "colors": {"Paint": "Grey"}}]}, Block=block)
        assert_allclose(baked.attribute("POSITION").mean(axis=0), [-3, 0.5, 0], atol=1e-5)
        assert_allclose(baked.attribute("COLOR_0"), 0.216, atol=1e-3)

    def test_a_fault_names_its_place(self):
        still = [[0], [1]]
        cases = [
            ({"parts": [{"parts": [{"box": 1, "colour": "Red"}]}]}, r'parts\[0\]: parts\[0\]: unknown key "colour"'),
            ({"parts": [{"box": 1, "color": "Puce"}]}, 'unknown colour "Puce"'),
            ({"parts": [{"box": [1, 2], "color": "Red"}]}, r"parts\[0\]: a value has the wrong form"),
            ({"parts": [{"box": 1, "color": "Red", "bone": "Tail"}]}, 'unknown node "Tail"'),
            ({"parts": [{"use": "X"}]}, "includes itself"),
            ({"include": ["../Secret"]}, "outside the content folder"),
            ({"poses": {"A": ["A"]}, "clips": {"C": {"under": "A", "keys": still}}}, "clips.C: .*made from itself"),
            ({"clips": {"C": {"keys": still, "events": [[2, "Attack"]]}}}, "clips.C: .*outside the clip"),
        ]
        for recipe, message in cases:
            with self.subTest(message), self.assertRaisesRegex(BakeError, message):
                Baked(recipe)


class RigTest(unittest.TestCase):
    def test_each_side_of_a_skin_binds_to_its_own_bone_at_rest(self):
        part = {"box": 0.2, "at": [0.2, 1.9, 0], "color": "Red", "bone": "RightThigh", "mirror": "x"}
        baked = Baked({"nodes": LEGS, "parts": [part]})
        skin = baked.gltf["skins"][0]
        for point, (joint, *_) in zip(baked.attribute("POSITION"), baked.attribute("JOINTS_0")):
            name = baked.gltf["nodes"][skin["joints"][joint]]["name"]
            self.assertEqual(name, "RightThigh" if point[0] < 0 else "LeftThigh")
            bound = np.append(point, 1) @ baked.array(skin["inverseBindMatrices"])[joint].reshape(4, 4)
            position, rotation = baked.place(name)
            assert_allclose(position + rotate(rotation, bound[:3]), point, atol=1e-5)

    def test_feet_stay_planted_while_the_hips_sink(self):
        squat = {"Hips": {"move": [0, -0.8, 0], "turn": [20, 30, 0]}}
        baked = Baked({"nodes": LEGS, "clips": {"Squat": {"keys": [[0], [1, squat]]}}})
        for frame in range(21):
            assert_allclose(baked.place("RightFoot", "Squat", frame)[0], [-0.2, 0, 0], atol=1e-3)
        self.assertGreater(baked.place("RightShin", "Squat", 20)[0][2], 0.5)

    def test_clips_alternate_sides_and_follow_stances_and_speed(self):
        step = {"keys": [[0, "Lift"], [0.5]], "alternate": True, "loop": True, "events": [[0.5, "Step", 1]]}
        recipe = {
            "nodes": LEGS,
            "poses": {"Lift": {"RightFoot": [0.2, 0.5, 0]}, "High": {"RightFoot": [0.2, 0.9, 0]}},
            "stances": {"Wade": {"Lift": "High"}},
            "clips": {"Step": step, "Hurry": {"like": "Step", "speed": 2, "stances": []}},
        }
        baked = Baked(recipe)
        self.assertCountEqual(baked.clips, ["Step", "Hurry", "WadeStep"])
        assert_allclose(baked.place("LeftFoot", "Step", 10)[0], [0.2, 0.5, 0], atol=1e-3)
        assert_allclose(baked.place("RightFoot", "WadeStep", 20)[0], [-0.2, 0.9, 0], atol=1e-3)
        events = [{"time": 0.25, "name": "Step", "argument": 1}]
        self.assertEqual(baked.clips["Hurry"]["extras"], {"loop": True, "events": events})
