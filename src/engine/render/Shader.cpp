/*
 * Turns a shader file into an asset: it flattens the includes into one text, reads the JSON
 * heading and gathers the keywords that the conditions test. The flattening comes first, since the
 * keywords are sought in its result and so take in those of included files. The constructor
 * compiles nothing; `IsSupported` looks for a program once a device is attached.
 */
#include "engine/render/Shader.h"

#include "engine/assets/AssetNames.h"
#include "engine/assets/Assets.h"
#include "engine/core/Type.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Program.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace engine {
namespace {

constexpr int MaxIncludeDepth = 8;
constexpr std::size_t MaxKeywords = 64;

int maximumLOD = Shader::DefaultMaximumLOD;

// For a blank line `find_first_not_of` gives `npos`, on which `substr` would throw; the `min`
// makes the result empty instead.
std::string_view Indented(std::string_view line)
{
    return line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
}

// The search for the closing text starts after the opening one, so the two may be alike, as quotes
// are. The result points into `text` and must not outlive it.
std::string_view Between(std::string_view text, std::string_view opening, std::string_view closing)
{
    const std::size_t start = text.find(opening);
    const std::size_t end = start == text.npos ? start : text.find(closing, start + opening.size());
    if (end == text.npos)
        throw ContentError(fmt::format("{} is not closed by {}", opening, closing));
    return text.substr(start + opening.size(), end - start - opening.size());
}

/// Keeps the line numbers of each file, so that the compiler's messages can be followed.
std::string WithIncludes(std::string_view source, int depth)
{
    // The shader itself is depth 0, so includes may nest 8 deep; a longer chain fails too, even
    // without a circle.
    if (depth > MaxIncludeDepth)
        throw ContentError("its includes lead in a circle");

    // The second number is the nesting depth, not one per file: in a compiler's message 0 is the
    // shader itself and 1 is whichever file it includes directly.
    std::string code = fmt::format("#line 1 {}\n", depth);
    std::istringstream lines{std::string(source)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (!Indented(line).starts_with("#include")) {
            code += line + '\n';
            continue;
        }
        const std::string_view path = Between(line, "\"", "\"");
        const Shared<ShaderInclude> include = Assets::Load<ShaderInclude>(path);
        if (!include)
            throw ContentError(fmt::format("line {}: there is no \"{}\" to include", number, path));
        code += WithIncludes(include->Source(), depth + 1) + fmt::format("#line {} {}\n", number + 1, depth);
    }
    return code;
}

// `#if defined(_GLOW) && LEVEL > 1` gives "_GLOW" and "LEVEL"; `if`, `defined` and the number fall
// out because a name must begin with an underscore or a capital.
std::vector<std::string> NamesTestedBy(std::string line)
{
    line.resize(std::min(line.find("//"), line.size()));
    std::ranges::replace_if(
        line, [](unsigned char letter) { return !std::isalnum(letter) && letter != '_'; }, ' ');

    std::vector<std::string> names;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        if (word.front() == '_' || std::isupper(static_cast<unsigned char>(word.front())))
            names.push_back(word);
    }
    return names;
}

} // namespace

Shader::Shader(std::string fileName, std::string_view source)
    : _fileName(std::move(fileName)), _code(WithIncludes(source, 0))
{
    ReadHeading(source);
    FindKeywords();
    _readsSceneDepth = _code.find("_CameraDepthTexture") != std::string::npos;
}

void Shader::Describe(Type<Shader>& type)
{
    type.Field("name", &Shader::_title)
        .Field("queue", &Shader::_queue)
        .Field("state", &Shader::_state)
        .Field("values", &Shader::_defaults);
}

void Shader::ReadHeading(std::string_view source)
{
    // The heading must start at the very first character. Without one, the queue, state and values
    // keep their defaults and the title stays empty.
    if (!source.starts_with("/*"))
        return;
    const Json heading = Json::Parse(Between(source, "/*", "*/"));
    AssetNames names;
    FieldReader(heading, names).ReadFields(TypeOf<Shader>(), this);
    SetName(_title);
}

void Shader::FindKeywords()
{
    std::istringstream lines(_code);
    for (std::string line; std::getline(lines, line);) {
        // "#if" matches `#ifdef` and `#ifndef` as well.
        if (!Indented(line).starts_with("#if") && !Indented(line).starts_with("#elif"))
            continue;
        for (const std::string& name : NamesTestedBy(line)) {
            if (!Tests(name))
                _keywords.emplace_back(name);
        }
    }
    if (_keywords.size() > MaxKeywords)
        throw ContentError(fmt::format("it tests more than {} keywords", MaxKeywords));
}

bool Shader::Tests(ShaderName keyword) const
{
    return std::ranges::find(_keywords, keyword) != _keywords.end();
}

bool Shader::IsSupported() const
{
    // Without a device nothing can be tried, so the answer is yes.
    return !Graphics::IsAttached() || gl::Program::Find(*this, {}) != nullptr;
}

ShaderValues& Shader::Globals()
{
    static ShaderValues globals;
    return globals;
}

int Shader::GlobalMaximumLOD()
{
    return maximumLOD;
}

void Shader::SetGlobalMaximumLOD(int level)
{
    maximumLOD = level;
}

} // namespace engine
