/*
 * Resolves the file names in a font asset to open faces. On load, each name is looked up in a
 * table of the installed fonts, and the faces found make up the family that texts draw from. A
 * missing regular face refuses the font, while other missing faces are only logged.
 */
#include "engine/ui/text/Font.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/ui/text/FontFace.h"

#include <filesystem>
#include <map>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view DefaultFont = "UI/Fonts/Sans";
constexpr std::string_view FontFolders[] = {"/usr/local/share/fonts", "/usr/share/fonts"};

/// By file name, as every system sorts its fonts into folders of its own.
std::map<std::string, fs::path> FindInstalledFonts()
{
    std::map<std::string, fs::path> files;
    // The order matters: emplace keeps the first path for a name, so a file in
    // /usr/local/share/fonts wins over its namesake in /usr/share/fonts.
    for (const std::string_view folder : FontFolders) {
        std::error_code error;
        fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
        // A folder that cannot be opened is skipped, and an error on the way ends that folder's
        // search but keeps what was found.
        for (; !error && entry != fs::end(entry); entry.increment(error))
            files.emplace(entry->path().filename().string(), entry->path());
    }
    return files;
}

const FontFace* FindFace(const std::string& fileName)
{
    // Searched once, at the first lookup; fonts installed later are not seen until the process
    // restarts.
    static const std::map<std::string, fs::path> installed = FindInstalledFonts();
    const auto file = installed.find(fileName);
    return file == installed.end() ? nullptr : &FontFace::Open(file->second);
}

/// The text can still be read without these, so a missing one does not refuse the font.
const FontFace* FindOptionalFace(const std::string& fileName)
{
    const FontFace* face = FindFace(fileName);
    // An empty name means that the asset sets no such face, which deserves no warning.
    if (!face && !fileName.empty())
        Log::WarningOnce("The font file \"{}\" is not installed", fileName);
    return face;
}

} // namespace

void Font::Describe(Type<Font>& type)
{
    type.Field("regular", &Font::_regular)
        .Field("bold", &Font::_bold)
        .Field("italic", &Font::_italic)
        .Field("boldItalic", &Font::_boldItalic)
        .Field("fallbacks", &Font::_fallbacks);
}

Shared<Font> Font::Default()
{
    Shared<Font> font = Assets::Load<Font>(DefaultFont);
    if (!font)
        throw ContentError(fmt::format("the default font \"{}\" is missing", DefaultFont));
    return font;
}

void Font::OnLoaded()
{
    // Styles not found stay null, and this assignment also empties the fallbacks.
    _family = {FindFace(_regular), FindOptionalFace(_bold), FindOptionalFace(_italic), FindOptionalFace(_boldItalic)};
    if (!_family.regular)
        throw ContentError(fmt::format("regular: the font file \"{}\" is not installed", _regular));
    for (const std::string& fileName : _fallbacks) {
        // Nulls must stay out of this list, as FaceFor calls its entries unchecked.
        if (const FontFace* face = FindOptionalFace(fileName))
            _family.fallbacks.push_back(face);
    }
}

} // namespace engine
