/*
 * Opens font files, shapes text with HarfBuzz and draws glyphs with FreeType. Open keeps one face
 * per path in a static table. Each face reads its file with both libraries, so the glyph ids that
 * Shape returns are the ones Rasterize takes. Shape answers in ems, free of any size, while
 * Rasterize sets a pixel size on the face for each glyph. Both change state behind a const face,
 * so calls must not overlap between threads.
 */
#include "engine/ui/text/FontFace.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace engine {
namespace {

// Makes a deleter from a C release function; unique_ptr does not call it for null.
template<auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

// T is the record that a C handle points to, not the handle type itself.
template<class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

using Library = Handle<FT_LibraryRec_, FT_Done_FreeType>;
using Glyph = Handle<FT_GlyphRec, FT_Done_Glyph>;

Library StartFreeType()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("FreeType did not start");
    return Library(library);
}

/// The faces are declared last, so that they close before their library does.
struct OpenFaces {
    Library library = StartFreeType();
    std::map<std::filesystem::path, std::unique_ptr<FontFace>> faces;
};

OpenFaces& Opened()
{
    static OpenFaces opened;
    return opened;
}

// FreeType measures in 64ths of a pixel: 1.5 pixels become 96.
FT_Pos ToFixed(float pixels)
{
    constexpr float UnitsPerPixel = 64;
    return std::lround(pixels * UnitsPerPixel);
}

/// FreeType converts a glyph by swapping it for a new one, and keeps the old one when it fails.
bool Convert(Glyph& glyph, auto conversion)
{
    // Ownership is given up first, because a successful conversion destroys the old glyph and the
    // handle would free it again.
    FT_Glyph converted = glyph.release();
    const FT_Error error = conversion(&converted);
    glyph.reset(converted);
    return error == 0;
}

bool Thicken(Glyph& glyph, float pixels)
{
    FT_Stroker created = nullptr;
    if (FT_Stroker_New(Opened().library.get(), &created) != 0)
        return false;
    const Handle<FT_StrokerRec_, FT_Stroker_Done> stroker(created);
    FT_Stroker_Set(created, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The flags ask for the outer border, which makes the filled shape grow by the radius, and for
    // the old glyph to be destroyed.
    return Convert(glyph, [&](FT_Glyph* shape) { return FT_Glyph_StrokeBorder(shape, created, false, true); });
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph)
{
    const FT_Bitmap& source = glyph.bitmap;
    const int height = static_cast<int>(source.rows);
    // FreeType gives the top edge above the baseline. A top of 10 and a height of 12 put the
    // bottom at -2.
    GlyphBitmap bitmap{static_cast<int>(source.width), height, glyph.left, glyph.top - height};
    bitmap.coverage.reserve(size_t{source.width} * source.rows);
    // Reads from the last row up to get the bottom row first. Rows are pitch bytes apart, which
    // may be more than the width, so they are copied one at a time.
    for (int row = height - 1; row >= 0; --row) {
        const uint8_t* start = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}

} // namespace

struct FontFace::Backend {
    Handle<FT_FaceRec, FT_Done_Face> face;
    Handle<hb_font_t, hb_font_destroy> shaper;
    // Scratch space that each Shape call clears and fills again.
    Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};

    // Serves FreeType's metrics and HarfBuzz's advances alike, as a HarfBuzz font left at its
    // default scale answers in font units. At 2048 units per em, 1024 gives 0.5.
    float ToEms(int fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }
};

const FontFace& FontFace::Open(const std::filesystem::path& file)
{
    // The lookup adds a null entry. When the constructor throws, the entry stays null and the next
    // call tries again.
    std::unique_ptr<FontFace>& face = Opened().faces[file];
    if (!face)
        face.reset(new FontFace(file));
    return *face;
}

FontFace::FontFace(const std::filesystem::path& file) : _backend(std::make_unique<Backend>())
{
    FT_Face face = nullptr;
    const FT_Error error = FT_New_Face(Opened().library.get(), file.c_str(), 0, &face);
    // Stored before the check, so that a face that opened but is not scalable is closed when the
    // exception leaves.
    _backend->face.reset(face);
    if (error != 0 || !FT_IS_SCALABLE(face))
        throw std::runtime_error(fmt::format("\"{}\" is not a scalable font", file.string()));

    // HarfBuzz counts references: the font keeps the face and the face keeps the bytes, so both
    // local handles may go at the end.
    const Handle<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.c_str()));
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), 0));
    _backend->shaper.reset(hb_font_create(tables.get()));
}

// Defined here because destroying the pointer needs the complete Backend.
FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const
{
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_backend->shaper.get(), character, &glyph);
}

float FontFace::Ascent() const
{
    return _backend->ToEms(_backend->face->ascender);
}

float FontFace::Descent() const
{
    // FreeType's descender is normally negative, below the baseline, so the sign is turned.
    return -_backend->ToEms(_backend->face->descender);
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view run) const
{
    // A ligature would leave no place for the caret, and would stand out in letter-spaced text.
    static constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                              HB_FEATURE_GLOBAL_END};

    hb_buffer_t* buffer = _backend->buffer.get();
    const int length = static_cast<int>(run.size());
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(run.data()), length, 0, length);
    // The guess below fills in only what is unset. It takes the script from the text, while the
    // direction stays left to right and the language does not follow the process's locale.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_backend->shaper.get(), buffer, &NoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph id rather than a character, and cluster holds an
        // index into the run.
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, _backend->ToEms(places[i].x_advance),
                     _backend->ToEms(places[i].x_offset), _backend->ToEms(places[i].y_offset)};
    }
    return glyphs;
}

GlyphBitmap FontFace::Rasterize(uint32_t id, const GlyphRaster& raster) const
{
    // Light hinting snaps heights to pixels and leaves widths alone, so one layout serves every scale.
    FT_Face face = _backend->face.get();
    FT_Glyph loaded = nullptr;
    // A zero width repeats the height, and a zero resolution means 72 dots per inch, so that the
    // size in points equals pixels. A failure gives the same empty bitmap as a glyph without ink.
    if (FT_Set_Char_Size(face, 0, ToFixed(raster.size), 0, 0) != 0 ||
        FT_Load_Glyph(face, id, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &loaded) != 0)
        return {};

    Glyph glyph(loaded);
    if (raster.outline > 0 && !Thicken(glyph, raster.outline))
        return {};

    // Moves the outline before it is drawn: a shift of 0.25 becomes 16 64ths, which changes the
    // coverage along the edges.
    FT_Vector pen{ToFixed(raster.shift), 0};
    if (!Convert(glyph, [&](FT_Glyph* shape) { return FT_Glyph_To_Bitmap(shape, FT_RENDER_MODE_LIGHT, &pen, true); }))
        return {};
    // The cast holds only because the conversion above succeeded and left a bitmap glyph.
    return CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph.get()));
}

} // namespace engine
