import unittest

import numpy as np

from bake.bakers.sound import recipe, synth


def render(layer, seed=1, **keys):
    return recipe.render({"length": 1, "layers": [layer], **keys}, seed)[0]


class SoundTest(unittest.TestCase):
    def test_notes_are_in_tune_and_in_time(self):
        for wave in ("sine", "triangle", "square", "saw", "modes", "pluck"):
            with self.subTest(wave):
                signal = render({"wave": wave, "notes": "-:0.5 A5:1.5"}, tempo=120)
                spectrum = np.abs(np.fft.rfft(signal))[:1300]
                self.assertAlmostEqual(spectrum.argmax(), 880, delta=3)
                self.assertLess(np.abs(signal[: synth.samples(0.24)]).max(), 0.001)

    def test_a_seed_gives_one_variant_at_the_stated_level(self):
        layer = {"wave": "noise", "lowpass": [4000, 300], "decay": 0.5}
        first, again, other = (render(layer, seed, level=-12) for seed in (1, 1, 2))
        self.assertTrue(np.array_equal(first, again))
        self.assertFalse(np.allclose(first, other))
        self.assertAlmostEqual(np.abs(first).max(), 0.251, places=3)

    def test_what_rings_past_the_end_of_a_loop_comes_round_without_a_click(self):
        signal = render({"wave": "sine", "pitch": 101, "at": 0.9, "decay": 2}, loop=True)
        self.assertGreater(np.abs(signal[:1000]).max(), 0.2)
        self.assertLess(abs(signal[0] - signal[-1]), 0.02)

    def test_mistakes_are_named(self):
        for layer, word in (
            ({"wave": "kazoo"}, "kazoo"),
            ({"wave": "sine", "ptich": 1}, "ptich"),
            ({"wave": "sine", "notes": "H4"}, "H4"),
        ):
            with self.subTest(word), self.assertRaisesRegex(ValueError, word):
                render(layer)
