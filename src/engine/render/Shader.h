#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/DeviceCopy.h"
#include "engine/render/RenderState.h"
#include "engine/render/ShaderValues.h"

#include <span>

namespace engine {

/// A program in GLSL, with the defaults for its materials. See docs/content/rendering.md.
class Shader : public Asset {
public:
    /// Throws for a faulty heading or a missing include. The code itself is checked when it is first drawn with.
    Shader(std::string fileName, std::string_view source);

    static void Describe(Type<Shader>& type);

    /// Values and keywords for every shader.
    static ShaderValues& Globals();

    static constexpr int DefaultMaximumLOD = 249;

    /// Lower numbers make shaders leave out their finer effects.
    static int GlobalMaximumLOD();
    static void SetGlobalMaximumLOD(int level);

    /// False once it has failed to compile; with a device, this tries it.
    bool IsSupported() const;

    int GetRenderQueue() const { return _queue; }
    const RenderState& State() const { return _state; }
    const ShaderValues& Defaults() const { return _defaults; }

    const std::string& FileName() const { return _fileName; }
    /// The name that its heading gives it, which is then its `Name` too.
    const std::string& Title() const { return _title; }
    /// With its includes put in.
    const std::string& Code() const { return _code; }
    /// The names that its conditions test; each mix of them is a program of its own.
    std::span<const ShaderName> Keywords() const { return _keywords; }
    bool Tests(ShaderName keyword) const;
    bool ReadsSceneDepth() const { return _readsSceneDepth; }
    const DeviceCopy& OnDevice() const { return _onDevice; }

private:
    void ReadHeading(std::string_view source);
    void FindKeywords();

    std::string _fileName;
    std::string _title;
    std::string _code;
    std::vector<ShaderName> _keywords;
    bool _readsSceneDepth = false;
    int _queue = RenderQueue::Geometry;
    RenderState _state;
    ShaderValues _defaults;
    DeviceCopy _onDevice;
};

/// A ".glslinc" file, which shaders name in `#include "path"`.
class ShaderInclude : public Asset {
public:
    explicit ShaderInclude(std::string source) : _source(std::move(source)) {}

    const std::string& Source() const { return _source; }

private:
    std::string _source;
};

} // namespace engine
