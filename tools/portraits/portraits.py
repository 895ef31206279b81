"""Draws the player's faces, content/Entities/Ava/ava5 to ava39, with their presets.

Every face is one row of FACES: a person chosen by hand (gender, age, skin, hair, beard, clothes and one thing they
wear), drawn from the same few flat planes as the first four faces, so that all of them read as one set. Run it from
the repository's root after changing a row; the results are committed as sources like any other picture.

    python3 tools/portraits/portraits.py
"""

import json
from dataclasses import dataclass
from pathlib import Path

FIRST = 5
OUT = Path("content/Entities/Ava")

# Skin: the lit side and the side turned from the light.
SKINS = {
    "pale": ("SkinPale", "Skin"),
    "fair": ("Skin", "SkinShade"),
    "olive": ("SkinShade", "SkinTan"),
    "tan": ("SkinTan", "Clay"),
    "dark": ("SkinDark", "Leather"),
}
# Hair colour of a preset, and the paint of the picture.
HAIR_PAINT = {
    "Dark": "HairBlack",
    "Brown": "HairBrown",
    "Gray": "HairGrey",
    "Blond": "HairFair",
    "Blond_2": "Sand",
    "Foxy": "HairRed",
    "DarkGray": "Ash",
}
CLOTHES = {
    "teal": ("Teal", "TealDeep"),
    "rust": ("Rust", "RustDark"),
    "ochre": ("Ochre", "OchreDark"),
    "olive": ("Olive", "OliveDark"),
    "denim": ("Denim", "Navy"),
    "leather": ("Leather", "LeatherDark"),
    "canvas": ("Canvas", "CanvasDark"),
    "moss": ("Moss", "PineDark"),
    "clay": ("Clay", "Mud"),
    "steel": ("Steel", "Iron"),
}


@dataclass
class Face:
    gender: str  # Male or Female
    age: str  # young, grown or old
    skin: str
    hair: str  # a member of Character.Hair
    colour: str  # a member of Character.HairColor
    beard: str  # a member of Character.Beard
    clothes: str
    wear: str = ""  # scarf, goggles, cap, hood, earring, scar, band, or nothing
    jaw: int = 0  # wider (+) or narrower (-) than the middle, in picture units
    brow: str = ""  # paint of the brows when it is not the hair's


FACES = [
    Face("Male", "young", "tan", "UniqueShort", "Dark", "Shaved", "denim", "earring", jaw=2),
    Face("Female", "grown", "fair", "Girl_PonyTail", "Blond", "Shaved", "teal", "scarf"),
    Face("Male", "old", "pale", "Hairless", "Gray", "BeardAndMustache", "canvas", "cap", jaw=4),
    Face("Female", "young", "dark", "Girl_Braids", "Dark", "Shaved", "ochre", "earring", jaw=-2),
    Face("Male", "grown", "olive", "Facon", "Brown", "ShortBeard", "leather", "scar"),
    Face("Female", "old", "fair", "Girl_Bob", "Gray", "Shaved", "moss", "scarf", jaw=-2),
    Face("Male", "young", "fair", "Businessman", "Foxy", "Whiskers", "rust", "goggles", jaw=-2),
    Face("Female", "grown", "tan", "Girl_Wavy", "Brown", "Shaved", "clay", "band"),
    Face("Male", "grown", "dark", "UniqueShort", "DarkGray", "Mustache", "olive", "", jaw=4),
    Face("Female", "young", "pale", "Girl_HighBangs", "Foxy", "Shaved", "denim", "goggles", jaw=-4),
    Face("Male", "old", "tan", "Tail", "DarkGray", "LongBeardAndMustache", "clay", "hood"),
    Face("Female", "grown", "olive", "Girl_MediumBangs", "Dark", "Shaved", "steel", "scar"),
    Face("Male", "young", "olive", "Tail", "Dark", "Shaved", "teal", "band", jaw=-2),
    Face("Female", "old", "dark", "Girl_Bouffant", "Gray", "Shaved", "rust", "earring"),
    Face("Male", "grown", "pale", "Businessman", "Blond", "ShortBeardAndMustache", "steel", "goggles", jaw=2),
    Face("Female", "young", "fair", "Girl_PartedBangs", "Brown", "Shaved", "canvas", ""),
    Face("Male", "old", "dark", "Hairless", "Gray", "ShortBeardAndMustache", "moss", "scarf", jaw=2),
    Face("Female", "grown", "pale", "Girl_Braids", "Blond_2", "Shaved", "leather", "band", jaw=-2),
    Face("Male", "young", "dark", "Facon", "Dark", "Shaved", "ochre", "earring", jaw=-2),
    Face("Female", "old", "tan", "Girl_PonyTail", "DarkGray", "Shaved", "olive", "hood"),
    Face("Male", "grown", "fair", "Tail", "Foxy", "Beard", "denim", "", jaw=4),
    Face("Female", "young", "olive", "Girl_Wavy", "Dark", "Shaved", "rust", "scarf"),
    Face("Male", "grown", "tan", "Businessman", "Dark", "Mustache", "canvas", "cap"),
    Face("Female", "grown", "dark", "Girl_Bob", "Dark", "Shaved", "teal", "goggles"),
    Face("Male", "old", "fair", "Businessman", "Gray", "Whiskers", "leather", "scar", jaw=-2),
    Face("Female", "young", "tan", "Girl_Bouffant", "Brown", "Shaved", "moss", ""),
    Face("Male", "young", "pale", "Facon", "Blond_2", "Shaved", "steel", "band"),
    Face("Female", "old", "pale", "Girl_MediumBangs", "Gray", "Shaved", "ochre", "earring"),
    Face("Male", "grown", "olive", "Hairless", "Dark", "LongBeardAndMustache", "rust", "goggles", jaw=2),
    Face("Female", "grown", "fair", "Girl_HighBangs", "Foxy", "Shaved", "clay", "scar", jaw=-2),
    Face("Male", "young", "tan", "Tail", "Brown", "ShortBeard", "olive", "scarf"),
    Face("Female", "young", "dark", "Girl_PartedBangs", "Dark", "Shaved", "steel", "band", jaw=-2),
    Face("Male", "old", "olive", "UniqueShort", "Gray", "Mustache", "teal", "hood", jaw=4),
    Face("Female", "grown", "olive", "Girl_Bob", "Foxy", "Shaved", "denim", "earring"),
    Face("Male", "grown", "dark", "Businessman", "Dark", "BeardAndMustache", "canvas", "band"),
]


def poly(points, fill, opacity=None):
    path = "M" + " L".join(f"{x:g} {y:g}" for x, y in points) + " Z"
    extra = f' opacity="{opacity}"' if opacity is not None else ""
    return f'<path d="{path}" fill="palette({fill})"{extra}/>'


def mirror(points):
    return [(240 - x, y) for x, y in points]


def face_outline(f: Face):
    j = f.jaw + (-3 if f.gender == "Female" else 2)
    chin = 180 if f.gender == "Female" else 184
    return [(78 - j / 2, 88), (92, 58), (120, 50), (148, 58), (162 + j / 2, 88), (160 + j / 2, 134), (146 + j, 160),
            (120, chin), (94 - j, 160), (80 - j / 2, 134)]


def shade_half(f: Face):
    o = face_outline(f)
    return [o[2], o[3], o[4], o[5], o[6], o[7], (126, 130), (132, 96)]


def hair_back(f: Face, paint):
    h = f.hair
    if h in ("Tail",):
        return [poly([(66, 92), (74, 60), (120, 40), (166, 60), (176, 96), (186, 170), (174, 178), (164, 150), (76, 150),
                      (66, 178), (56, 170)], paint)]
    if h == "Girl_Bob":
        return [poly([(66, 92), (74, 60), (120, 40), (166, 60), (174, 92), (176, 170), (150, 176), (90, 176), (64, 170)],
                     paint)]
    if h == "Girl_Braids":
        return [poly([(66, 92), (74, 60), (120, 40), (166, 60), (174, 92), (176, 150), (64, 150)], paint),
                poly([(62, 140), (78, 140), (76, 214), (70, 226), (64, 214)], paint),
                poly([(156, 140), (172, 140), (170, 214), (164, 226), (158, 214)], paint)]
    if h == "Girl_Wavy":
        return [poly([(64, 92), (72, 58), (120, 38), (168, 58), (178, 92), (184, 150), (176, 172), (186, 196), (170, 214),
                      (156, 200), (84, 200), (70, 214), (54, 196), (64, 172), (56, 150)], paint)]
    if h == "Girl_Bouffant":
        return [poly([(58, 96), (62, 52), (94, 28), (146, 28), (178, 52), (182, 96), (178, 140), (62, 140)], paint)]
    if h == "Girl_PonyTail":
        return [poly([(70, 92), (76, 60), (120, 42), (164, 60), (170, 92), (170, 120), (70, 120)], paint),
                poly([(160, 66), (190, 84), (196, 150), (186, 196), (176, 150), (168, 104)], paint)]
    if h in ("Girl_HighBangs", "Girl_MediumBangs", "Girl_PartedBangs"):
        length = {"Girl_HighBangs": 196, "Girl_MediumBangs": 176, "Girl_PartedBangs": 210}[h]
        return [poly([(64, 92), (72, 58), (120, 40), (168, 58), (176, 92), (180, length - 10), (168, length), (72, length),
                      (60, length - 10)], paint)]
    return []


def hair_front(f: Face, paint):
    h = f.hair
    if h == "Hairless":
        return [poly([(80, 84), (92, 58), (120, 50), (148, 58), (160, 84), (148, 66), (120, 60), (92, 66)], "Charcoal",
                     0.12)]
    if h == "UniqueShort":
        return [poly([(78, 96), (80, 70), (96, 52), (120, 46), (144, 52), (160, 70), (162, 96), (154, 76), (120, 64),
                      (86, 76)], paint)]
    if h == "Businessman":
        return [poly([(76, 96), (78, 70), (96, 50), (124, 44), (150, 52), (164, 72), (164, 96), (156, 78), (138, 66),
                      (112, 68), (88, 78)], paint)]
    if h == "Facon":
        return [poly([(80, 92), (84, 72), (104, 58), (106, 36), (120, 28), (134, 36), (136, 58), (156, 72), (160, 92),
                      (150, 76), (134, 68), (120, 72), (106, 68), (90, 76)], paint),
                poly([(80, 92), (84, 72), (104, 58), (136, 58), (156, 72), (160, 92)], "Charcoal", 0.10)]
    if h == "Tail":
        return [poly([(74, 110), (76, 72), (98, 50), (124, 46), (150, 54), (166, 74), (166, 110), (156, 82), (130, 70),
                      (120, 78), (104, 70), (84, 84)], paint)]
    if h == "Girl_Bob":
        return [poly([(74, 110), (76, 72), (98, 50), (124, 46), (150, 54), (166, 74), (166, 110), (156, 82), (128, 70),
                      (120, 80), (104, 70), (84, 84)], paint)]
    if h == "Girl_Braids":
        return [poly([(76, 104), (80, 68), (100, 50), (120, 46), (140, 50), (160, 68), (164, 104), (152, 74), (122, 62),
                      (92, 72)], paint)]
    if h == "Girl_Wavy":
        return [poly([(72, 120), (74, 70), (98, 48), (126, 44), (152, 52), (168, 74), (168, 120), (160, 92), (148, 74),
                      (118, 66), (96, 74), (82, 92)], paint)]
    if h == "Girl_Bouffant":
        return [poly([(72, 100), (70, 66), (92, 42), (120, 36), (150, 42), (170, 66), (168, 100), (158, 78), (132, 66),
                      (104, 66), (82, 78)], paint)]
    if h == "Girl_PonyTail":
        return [poly([(78, 96), (80, 70), (98, 52), (120, 46), (142, 52), (160, 70), (162, 96), (150, 74), (120, 62),
                      (90, 74)], paint)]
    if h == "Girl_HighBangs":
        return [poly([(72, 118), (74, 70), (98, 48), (124, 44), (150, 52), (168, 72), (168, 118), (160, 84), (150, 68),
                      (90, 68), (80, 84)], paint)]
    if h == "Girl_MediumBangs":
        return [poly([(72, 118), (74, 70), (98, 48), (124, 44), (150, 52), (168, 72), (168, 118), (160, 96), (148, 92),
                      (132, 88), (108, 90), (92, 92), (80, 96)], paint)]
    if h == "Girl_PartedBangs":
        return [poly([(72, 124), (74, 70), (98, 48), (124, 44), (150, 52), (168, 72), (168, 124), (158, 90), (140, 72),
                      (122, 62), (118, 62), (100, 72), (82, 90)], paint)]
    return []


def beard(f: Face, paint):
    b = f.beard
    o = face_outline(f)
    jaw_l, chin, jaw_r = o[9], o[7], o[5]
    mouth = 150
    parts = []
    if b in ("Whiskers",):
        parts += [poly([(80, 104), (86, 104), (88, 138), (82, 134)], paint),
                  poly(mirror([(80, 104), (86, 104), (88, 138), (82, 134)]), paint)]
    if b in ("Mustache", "BeardAndMustache", "ShortBeardAndMustache", "LongBeardAndMustache"):
        parts.append(poly([(102, 150), (120, 142), (138, 150), (136, 156), (120, 150), (104, 156)], paint))
    if b in ("Beard", "BeardAndMustache"):
        parts.append(poly([jaw_l, (94, 150), (106, 160), (120, 166), (134, 160), (146, 150), jaw_r, o[6],
                           (120, chin[1] + 10), o[8]], paint))
    if b in ("ShortBeard", "ShortBeardAndMustache"):
        parts.append(poly([jaw_l, (96, 148), (120, 160), (144, 148), jaw_r, o[6], chin, o[8]], paint, 0.55))
    if b == "LongBeardAndMustache":
        parts.append(poly([jaw_l, (94, 150), (106, 160), (120, 164), (134, 160), (146, 150), jaw_r, (156, 176),
                           (136, 214), (120, 228), (104, 214), (84, 176)], paint))
    del mouth
    return parts


def age_lines(f: Face):
    if f.age == "young":
        return []
    lines = [poly([(94, 84), (112, 81), (112, 83), (94, 86)], "Charcoal", 0.22),
             poly([(128, 81), (146, 84), (146, 86), (128, 83)], "Charcoal", 0.22)]
    if f.age == "old":
        lines += [poly([(104, 138), (108, 136), (102, 152), (99, 152)], "Charcoal", 0.25),
                  poly(mirror([(104, 138), (108, 136), (102, 152), (99, 152)]), "Charcoal", 0.25),
                  poly([(92, 118), (100, 120), (92, 122)], "Charcoal", 0.25),
                  poly(mirror([(92, 118), (100, 120), (92, 122)]), "Charcoal", 0.25),
                  poly([(96, 76), (144, 76), (144, 78), (96, 78)], "Charcoal", 0.16)]
    return lines


def wear_under(f: Face):
    if f.wear == "scarf":
        return [poly([(86, 196), (120, 214), (154, 196), (166, 214), (120, 238), (74, 214)], "Bone"),
                poly([(120, 214), (154, 196), (166, 214), (120, 238)], "SaltShade")]
    if f.wear == "hood":
        return [poly([(56, 110), (62, 60), (92, 30), (148, 30), (178, 60), (184, 110), (196, 220), (44, 220)],
                     CLOTHES[f.clothes][1])]
    return []


def wear_over(f: Face):
    w = f.wear
    if w == "goggles":
        return [poly([(74, 74), (166, 74), (166, 84), (74, 84)], "Gunmetal"),
                poly([(90, 66), (112, 66), (114, 88), (88, 88)], "Iron"),
                poly([(128, 66), (150, 66), (152, 88), (126, 88)], "Iron"),
                poly([(94, 70), (108, 70), (110, 84), (92, 84)], "Glass"),
                poly([(132, 70), (146, 70), (148, 84), (130, 84)], "Glass")]
    if w == "cap":
        return [poly([(72, 80), (84, 52), (120, 42), (156, 52), (168, 80)], "CanvasDark"),
                poly([(64, 84), (176, 84), (196, 92), (60, 90)], "Canvas")]
    if w == "band":
        return [poly([(76, 76), (164, 76), (166, 86), (74, 86)], "Rust"),
                poly([(160, 78), (184, 92), (178, 100), (162, 86)], "RustDark")]
    if w == "earring":
        return [poly([(70, 132), (74, 130), (76, 136), (72, 140), (68, 136)], "Brass")]
    if w == "scar":
        return [poly([(138, 100), (142, 98), (152, 130), (148, 132)], "Lips", 0.8)]
    if w == "hood":
        return [poly([(62, 100), (70, 58), (120, 34), (170, 58), (178, 100), (166, 72), (120, 52), (74, 72)],
                     CLOTHES[f.clothes][0])]
    return []


def draw(f: Face) -> str:
    lit, shade = SKINS[f.skin]
    hair = HAIR_PAINT[f.colour]
    brow = f.brow or ("HairGrey" if f.age == "old" else hair)
    cloth, cloth_dark = CLOTHES[f.clothes]
    outline = face_outline(f)
    parts = [
        '<rect width="240" height="280" fill="palette(PanelLight)"/>',
        poly([(0, 150), (90, 120), (170, 138), (240, 112), (240, 280), (0, 280)], "Panel"),
        poly([(0, 190), (120, 172), (240, 186), (240, 280), (0, 280)], "Panel", 0.6),
    ]
    parts += wear_under(f) if f.wear == "hood" else []
    parts += hair_back(f, hair)
    shoulders = 34 if f.gender == "Male" else 42
    parts += [poly([(20, 280), (shoulders, 226), (86, 204), (120, 214), (154, 204), (240 - shoulders, 226), (220, 280)],
                   cloth),
              poly([(120, 214), (154, 204), (240 - shoulders, 226), (220, 280), (140, 280)], cloth_dark)]
    neck = 6 if f.gender == "Male" else 0
    parts.append(poly([(98 - neck, 176), (142 + neck, 176), (146 + neck, 212), (120, 224), (94 - neck, 212)], shade))
    parts += wear_under(f) if f.wear == "scarf" else []
    parts += [poly(outline, lit), poly(shade_half(f), shade),
              poly([(78, 104), (70, 110), (74, 130), (82, 132)], shade),
              poly([(162, 104), (170, 110), (166, 130), (158, 132)], shade),
              poly([(92, 100), (112, 96), (112, 101), (93, 104)], brow),
              poly([(128, 96), (148, 100), (147, 104), (128, 101)], brow),
              poly([(96, 112), (104, 108), (111, 112), (104, 115)], "Charcoal"),
              poly([(129, 112), (136, 108), (144, 112), (136, 115)], "Charcoal"),
              poly([(120, 112), (126, 138), (116, 140)], shade)]
    parts.append(poly([(106, 152), (120, 148), (134, 152), (120, 157)], "Lips" if f.gender == "Female" else shade))
    parts += age_lines(f)
    parts += beard(f, hair)
    parts += hair_front(f, hair)
    parts += [p for p in wear_over(f)]
    body = "\n".join(parts)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="480" height="560" viewBox="0 0 240 280">\n'
            f"{body}\n</svg>\n")


def preset(f: Face) -> str:
    record = {"class": "AvaProto", "hairColor": f.colour, "hair": f.hair, "beard": f.beard, "gender": f.gender}
    return json.dumps(record, indent=4) + "\n"


def main():
    for number, f in enumerate(FACES, FIRST):
        (OUT / f"ava{number}.svg").write_text(draw(f), encoding="utf-8")
        (OUT / f"ava{number}.asset.json").write_text(preset(f), encoding="utf-8")


if __name__ == "__main__":
    main()
