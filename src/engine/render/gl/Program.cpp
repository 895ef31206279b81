/*
 * Compiles shaders into programs, one for each mix of keywords that is asked for, and feeds them
 * their uniforms. Program::Find turns the keywords that are on into a bit mask, looks for a
 * program under it and compiles one if there is none. Use then walks the uniforms listed after
 * linking and resolves each through the bindings: layers in order, then the globals. A compile or
 * link failure marks the whole shader as failed, so later draws skip it without another attempt.
 */
#include "engine/render/gl/Program.h"

#include "engine/core/Log.h"
#include "engine/render/gl/BuiltInShaders.h"
#include "engine/render/gl/Surface.h"

#include <map>

namespace engine::gl {
namespace {

constexpr GLsizei MaxTextLength = 1024;

/// The keyword "HAS_MainTex" is on while "_MainTex" holds a texture.
constexpr std::string_view TextureTest = "HAS";

// Find hands out pointers into the map, which stay valid because a std::map does not move its
// elements when others are added.
struct Variants : DeviceCopy::Resource {
    std::map<std::uint64_t, Program> programs;
    bool failed = false;
};

std::uint64_t KeywordsOn(const Shader& shader, const Bindings& bindings)
{
    std::uint64_t mask = 0;
    // Keyword i takes bit i, so a shader can have at most 64. With the first and third of three
    // on, the mask is 1 + 4 = 5, and Definitions turns the same bits back into #define lines.
    for (std::size_t i = 0; i < shader.Keywords().size(); ++i)
        mask |= std::uint64_t{bindings.IsOn(shader.Keywords()[i])} << i;
    return mask;
}

std::string Definitions(const Shader& shader, std::uint64_t mask)
{
    std::string text;
    for (std::size_t i = 0; i < shader.Keywords().size(); ++i) {
        if (mask >> i & 1)
            text += "#define " + shader.Keywords()[i].Text() + " 1\n";
    }
    return text;
}

template<class Getter>
std::string FirstLineOfLog(GLuint object, Getter getLog)
{
    // Starts out empty, so the text is valid even if GL writes no log.
    char log[MaxTextLength] = "";
    getLog(object, MaxTextLength, nullptr, log);
    const std::string text = log;
    return text.substr(0, text.find('\n'));
}

/// Answers what went wrong, or nothing.
std::string AttachStage(GLuint program, GLenum stage, const std::string& definitions, const std::string& code)
{
    const GLuint shader = glCreateShader(stage);
    const char* parts[] = {CommonPrelude, stage == GL_VERTEX_SHADER ? VertexPrelude : FragmentPrelude,
                           definitions.c_str(), code.c_str()};
    // GL joins the parts in this order, so the definitions come before the code that tests them.
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion while it is attached, so its status and log can still be
    // read below, and it goes away with the program.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    return compiled ? "" : FirstLineOfLog(shader, glGetShaderInfoLog);
}

std::string Link(GLuint program, const std::string& definitions, const std::string& code)
{
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        if (std::string fault = AttachStage(program, stage, definitions, code); !fault.empty())
            return fault;
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked ? "" : "linking: " + FirstLineOfLog(program, glGetProgramInfoLog);
}

int NumbersIn(GLenum type)
{
    switch (type) {
    case GL_FLOAT_VEC2:
        return 2;
    case GL_FLOAT_VEC3:
        return 3;
    case GL_FLOAT_VEC4:
        return 4;
    case GL_FLOAT_MAT4:
        return 16;
    default:
        return 1;
    }
}

void SetNumbers(GLint location, GLenum type, GLint length, const float* numbers)
{
    switch (type) {
    case GL_FLOAT:
        return glUniform1fv(location, length, numbers);
    case GL_FLOAT_VEC2:
        return glUniform2fv(location, length, numbers);
    case GL_FLOAT_VEC3:
        return glUniform3fv(location, length, numbers);
    case GL_FLOAT_VEC4:
        return glUniform4fv(location, length, numbers);
    case GL_FLOAT_MAT4:
        return glUniformMatrix4fv(location, length, GL_FALSE, numbers);
    case GL_INT:
    case GL_BOOL:
        // Values are kept as floats, so integers and booleans are converted here.
        return glUniform1i(location, ToInt(*numbers));
    }
}

// A program keeps its uniforms between draws, so a missing value must be sent as zeros or the last
// draw's would remain. Three numbers for a vec4 get a fourth of 0. The padded list is shared, so
// the pointer holds only until the next call.
const float* PaddedWithZeros(const ShaderValues::Value* value, std::size_t count)
{
    if (value && value->numbers.size() >= count)
        return value->numbers.data();

    static std::vector<float> padded;
    padded.clear();
    if (value)
        padded = value->numbers;
    padded.resize(count);
    return padded.data();
}

} // namespace

const ShaderValues::Value* Bindings::Find(ShaderName name) const
{
    // The first layer that knows the name wins, even if its value holds no texture.
    for (const ShaderValues* layer : layers) {
        if (const ShaderValues::Value* value = layer ? layer->Find(name) : nullptr)
            return value;
    }
    return Shader::Globals().Find(name);
}

bool Bindings::IsOn(ShaderName keyword) const
{
    // "HAS_MainTex" loses its first three letters and leaves "_MainTex". Without a texture there,
    // the keyword can still be enabled by hand below.
    if (const std::string_view text = keyword.Text(); text.starts_with(TextureTest)) {
        if (const ShaderValues::Value* value = Find(text.substr(TextureTest.size())); value && value->texture)
            return true;
    }
    for (const ShaderValues* layer : layers) {
        if (layer && layer->IsKeywordEnabled(keyword))
            return true;
    }
    return Shader::Globals().IsKeywordEnabled(keyword);
}

const Program* Program::Find(const Shader& shader, const Bindings& bindings)
{
    auto& variants = shader.OnDevice().Get<Variants>();
    if (variants.failed)
        return nullptr;

    const std::uint64_t mask = KeywordsOn(shader, bindings);
    if (const auto known = variants.programs.find(mask); known != variants.programs.end())
        return &known->second;

    try {
        // Builds the program in place, as it cannot be copied. If the constructor throws, nothing
        // is added to the map.
        return &variants.programs.try_emplace(mask, Definitions(shader, mask), shader.Code()).first->second;
    } catch (const std::runtime_error& error) {
        variants.failed = true;
        Log::Error("{}: {}", shader.FileName(), error.what());
        return nullptr;
    }
}

Program::Program(const std::string& definitions, const std::string& code) : _name(glCreateProgram())
{
    if (const std::string fault = Link(_name, definitions, code); !fault.empty()) {
        // The destructor does not run when a constructor throws, so the name has to be deleted
        // here.
        glDeleteProgram(_name);
        throw std::runtime_error(fault);
    }
    ListUniforms();
    // GL answers -1 if the linked program does not use the input, which spares its meshes the work
    // of smoothing normals.
    _readsSmoothNormals = glGetAttribLocation(_name, "aSmoothNormal") >= 0;
}

Program::~Program()
{
    glDeleteProgram(_name);
}

void Program::ListUniforms()
{
    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[MaxTextLength] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, i, MaxTextLength, nullptr, &length, &type, name);
        const std::string_view text = name;
        // GL reports an array as "name[0]" with its element count as the length. Values are stored
        // under the bare name, so the bracket is cut off for the lookup, while the location is
        // asked for with the full name.
        _uniforms.push_back({text.substr(0, text.find('[')), glGetUniformLocation(_name, name), type, length});
    }
}

void Program::Use(const Bindings& bindings) const
{
    glUseProgram(_name);
    GLint unit = 0;
    for (const auto& [name, location, type, length] : _uniforms) {
        const ShaderValues::Value* value = bindings.Find(name);
        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW) {
            glActiveTexture(GL_TEXTURE0 + unit);
            // Called for its effect on the active texture unit, so glActiveTexture must come
            // first. A missing texture becomes white, which leaves a color multiplied by it
            // unchanged.
            Surface::Of(value && value->texture ? *value->texture : *Texture::White(), bindings.droppedMipLevels);
            // Units are counted over samplers alone: two samplers get 0 and 1, whatever uniforms
            // lie between them.
            glUniform1i(location, unit++);
        } else {
            SetNumbers(location, type, length,
                       PaddedWithZeros(value, static_cast<std::size_t>(length) * NumbersIn(type)));
        }
    }
}

} // namespace engine::gl
