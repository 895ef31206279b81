#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/RenderState.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderValues.h"

#include <map>
#include <optional>

namespace engine {

/// A shader with values for it.
class Material : public Asset, public ShaderValues {
public:
    Material() = default;
    explicit Material(Shared<Shader> shader) : _shader(std::move(shader)) {}

    static void Describe(Type<Material>& type);

    /// A material of the same name that can be changed on its own.
    Shared<Material> Copy() const;

    const Shared<Shader>& GetShader() const { return _shader; }
    void SetShader(Shared<Shader> shader) { _shader = std::move(shader); }

    /// Falls back on the shader's defaults.
    const Value* Find(ShaderName name) const override;

    /// "_Color" and "_MainTex".
    Color MainColor() const;
    void SetMainColor(Color color);
    Shared<Texture> MainTexture() const;
    void SetMainTexture(Shared<Texture> texture);

    /// The shader's, unless one was set.
    int GetRenderQueue() const;
    void SetRenderQueue(int queue) { _queue = queue; }

    /// The shader's, unless one was set. The values "_SrcBlend", "_DstBlend" and "_ZWrite" go over either.
    RenderState State() const;
    void SetState(const RenderState& state) { _state = state; }

    /// Empty when it has none.
    std::string GetTag(const std::string& tag) const;
    void SetOverrideTag(const std::string& tag, std::string value);

private:
    struct AuthoredValues;

    // It would leave the values behind; `Copy` does not.
    using Asset::Duplicate;

    void Assign(const Material& other);
    void CopyFrom(const Shared<Material>& base);
    void AddValues(const AuthoredValues& values);
    void AddState(const AuthoredValues& state);
    void AddKeywords(const std::vector<std::string>& keywords);

    Shared<Shader> _shader;
    int _queue = RenderQueue::FromShader;
    std::optional<RenderState> _state;
    std::map<std::string, std::string> _tags;
};

} // namespace engine
