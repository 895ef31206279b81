import json
import struct
import tempfile
import unittest
import zlib
from pathlib import Path

from bake.build import build
from bake.cache import Cache

SAND = (0xD6, 0xBF, 0x8C)
RED = (0xFF, 0x00, 0x00)

# A yard of 4 x 4 cells (8 x 8 units, 64 x 64 pixels) with a red block in the second cell of its top row, placed
# through a scenery template inside a group, and a flat patch, mirrored, under the south-east cell.
# High above it all hangs a veil of fog, which a map does not show.
LEVEL = {
    "name": "Level",
    "children": [
        {"name": "Corner", "position": [0, 0, 6], "children": [
            {"name": "Block", "template": "Models/Scenery/Block", "position": [3, 0, 1]},
        ]},
        {"name": "Patch", "template": "Models/Patch", "position": [7, 0, 1], "scale": [-1, 1, 1]},
        {"name": "Hidden", "template": "Models/Patch", "position": [1, 0, 1], "active": False},
        {"name": "Veil", "template": "Models/Veil", "position": [4, 10, 4], "scale": [4, 1, 4]},
        {"name": "WalkGrid", "components": {"Pathfinder": {"Width": 4, "Height": 4, "bake": {}}}},
    ],
}


def pixels(png: bytes) -> tuple[int, int, list[list[tuple[int, int, int]]]]:
    """Width, height and rows of a picture that the level baker wrote (RGB, unfiltered rows)."""
    width, height = struct.unpack(">II", png[16:24])
    data = zlib.decompress(png[png.index(b"IDAT") + 4 :])
    stride = 1 + width * 3
    rows = [[tuple(data[y * stride + 1 + x * 3 : y * stride + 4 + x * 3]) for x in range(width)] for y in range(height)]
    return width, height, rows


class LevelMapTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write("Palette.json", json.dumps({"Sand": "#d6bf8c", "Ink": "#ff0000", "Slate": "#203040"}))
        self.write("Models/Block.model.json", json.dumps({"parts": [{"box": [2, 4, 2], "color": "Ink"}]}))
        self.write("Models/Patch.model.json", json.dumps({"parts": [
            {"patch": [[-1, 0, -1], [-1, 0, 1], [1, 0, 1], [1, 0, -1]], "facing": [0, 1, 0], "color": "Slate"}]}))
        self.write("Models/Veil.model.json", json.dumps({"material": "Materials/Mist", "parts": [
            {"patch": [[-1, 0, -1], [-1, 0, 1], [1, 0, 1], [1, 0, -1]], "facing": [0, 1, 0], "color": "Slate"}]}))
        self.write("Materials/Mist.material.json", '{"like": "Materials/Haze"}')
        self.write("Materials/Haze.material.json", '{"shader": "Shaders/Haze"}')
        self.write("Models/Scenery/Block.template.json", '{"template": "Models/Block", "layer": "Level",} // a comment')
        self.write("Levels/Yard/Level.template.json", json.dumps(LEVEL))

    def write(self, name, text):
        path = self.folder / "sources" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def build(self):
        return build(self.folder / "sources", self.folder / "out", Cache(self.folder / "cache"), 1)

    def picture(self):
        return pixels((self.folder / "out/UI/Minimap/Yard.png").read_bytes())

    def assertNear(self, colour, expected, within=40):
        self.assertTrue(all(abs(a - b) <= within for a, b in zip(colour, expected)), f"{colour} is not {expected}")

    def test_the_grid_is_drawn_from_above_with_north_at_the_top(self):
        report = self.build()
        self.assertEqual(report.errors, [])
        self.assertIn("UI/Minimap/Yard.png", report.written)
        self.assertIn("Levels/Yard/Level.template.json", report.written, "the level itself is still copied")

        width, height, rows = self.picture()
        self.assertEqual((width, height), (64, 64))
        self.assertNear(rows[8][24], RED)
        self.assertNear(rows[56][56], (0x20, 0x30, 0x40), within=20)
        self.assertEqual(rows[40][24], SAND, "open ground in full light")
        self.assertEqual(rows[56][8], SAND, "an inactive object is not drawn")
        self.assertEqual(rows[8][48], SAND)
        # The sun stands at the top left, so the block's shadow falls below it and to its right.
        shadow = rows[18][34]
        self.assertTrue(all(s < g for s, g in zip(shadow, SAND)), shadow)
        self.assertEqual(rows[8][12], SAND, "nothing throws a shadow towards the sun")

    def test_a_change_to_a_model_draws_the_picture_again_alike_every_time(self):
        self.build()
        first = (self.folder / "out/UI/Minimap/Yard.png").read_bytes()
        self.write("Models/Block.model.json", json.dumps({"parts": [{"box": [2, 4, 2], "color": "Slate"}]}))
        self.assertIn("UI/Minimap/Yard.png", self.build().written)
        self.assertNear(self.picture()[2][8][24], (0x20, 0x30, 0x40), within=20)
        self.write("Models/Block.model.json", json.dumps({"parts": [{"box": [2, 4, 2], "color": "Ink"}]}))
        (self.folder / "cache").rename(self.folder / "old cache")
        self.build()
        self.assertEqual((self.folder / "out/UI/Minimap/Yard.png").read_bytes(), first)

    def test_a_picture_in_the_content_takes_the_place_of_the_drawn_one(self):
        self.write("UI/Minimap/Yard.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="3" height="5"/>')
        self.assertEqual(self.build().errors, [])
        png = (self.folder / "out/UI/Minimap/Yard.png").read_bytes()
        self.assertEqual(struct.unpack(">II", png[16:24]), (3, 5))

    def test_a_level_that_cannot_be_drawn_is_named_and_stops_no_other(self):
        self.write("Levels/Yard/Level.template.json", json.dumps({"name": "Level", "children": []}))
        self.write("Levels/Shore/Level.template.json", json.dumps(LEVEL | {"children": LEVEL["children"][-1:]}))
        loop = {"children": [{"template": "Models/Scenery/Loop"}, LEVEL["children"][-1]]}
        self.write("Levels/Loop/Level.template.json", json.dumps(loop))
        self.write("Models/Scenery/Loop.template.json", '{"template": "Models/Scenery/Loop"}')
        errors = dict(self.build().errors)
        self.assertIn("walk grid", errors["Levels/Yard/Level.template.json"])
        self.assertIn("includes itself", errors["Levels/Loop/Level.template.json"])
        self.assertTrue((self.folder / "out/UI/Minimap/Shore.png").exists())


if __name__ == "__main__":
    unittest.main()
