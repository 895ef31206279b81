import tempfile
import unittest
from pathlib import Path
from unittest import mock

from bake.build import build
from bake.cache import Cache

PICTURE = '<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"><path d="M0 0h2v2z" fill="palette(Ink)"/></svg>'


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write("Palette.json", '{"Ink": "#102030"}')
        self.write("Icons/Dot.svg", PICTURE)
        self.write("Table.json", "{}")

    def write(self, name, text):
        path = self.folder / "sources" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def build(self, output="out", jobs=1):
        return build(self.folder / "sources", self.folder / output, Cache(self.folder / "cache"), jobs)

    def test_makes_again_only_what_a_change_reaches(self):
        self.assertCountEqual(self.build().written, ["Palette.json", "Icons/Dot.png", "Table.json"])
        self.assertEqual(self.build().written, [])
        before = (self.folder / "out/Icons/Dot.png").read_bytes()

        self.write("Palette.json", '{"Ink":  "#ffffff"}')
        self.assertCountEqual(self.build().written, ["Palette.json", "Icons/Dot.png"])
        self.assertNotEqual((self.folder / "out/Icons/Dot.png").read_bytes(), before)

        (self.folder / "out/Table.json").unlink()
        self.assertEqual(self.build().written, ["Table.json"])

    def test_removes_outputs_whose_source_is_gone_and_nothing_else(self):
        self.build()
        (self.folder / "out/Foreign.txt").write_text("not ours")
        (self.folder / "sources/Icons/Dot.svg").unlink()
        self.assertEqual(self.build().removed, ["Icons/Dot.png"])
        self.assertFalse((self.folder / "out/Icons").exists())
        self.assertTrue((self.folder / "out/Foreign.txt").exists())

    def test_another_checkout_takes_results_from_the_cache(self):
        self.build()
        with mock.patch("bake.bakers.picture.bake", side_effect=AssertionError):
            self.assertEqual(self.build("other").errors, [])
        self.assertTrue((self.folder / "other/Icons/Dot.png").exists())

    def test_a_faulty_source_is_named_every_time_and_stops_no_other(self):
        self.write("Torn.svg", "<svg")
        self.write("Notes.doc", "")
        self.write("Icons/Dot.png", "")
        self.write("Icons/Other.svg", PICTURE)
        for _ in range(2):
            faulty = [source for source, _ in self.build(jobs=2).errors]
            self.assertCountEqual(faulty, ["Torn.svg", "Notes.doc", "Icons/Dot.svg"])
        self.assertTrue((self.folder / "out/Icons/Other.png").exists())
