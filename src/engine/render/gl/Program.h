#pragma once

#include "engine/render/Shader.h"

#include <GLES3/gl3.h>

#include <array>

namespace engine::gl {

/// Where one draw finds its values and keywords.
struct Bindings {
    const ShaderValues::Value* Find(ShaderName name) const;
    bool IsOn(ShaderName keyword) const;

    /// Searched in order, and before the globals. Any may be null.
    std::array<const ShaderValues*, 4> layers{};
    int droppedMipLevels = 0;
};

/// A shader compiled with one mix of its keywords.
class Program {
public:
    /// Null, after one error, for a shader that does not compile.
    static const Program* Find(const Shader& shader, const Bindings& bindings);

    /// Throws the compiler's message.
    Program(const std::string& definitions, const std::string& code);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use(const Bindings& bindings) const;
    bool ReadsSmoothNormals() const { return _readsSmoothNormals; }

private:
    struct Uniform {
        ShaderName name;
        GLint location;
        GLenum type;
        GLint length;
    };

    void ListUniforms();

    GLuint _name;
    std::vector<Uniform> _uniforms;
    bool _readsSmoothNormals = false;
};

} // namespace engine::gl
