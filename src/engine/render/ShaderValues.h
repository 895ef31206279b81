#pragma once

#include "engine/core/Color.h"
#include "engine/core/Shared.h"
#include "engine/core/TypeFwd.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

/// The name of a shader's value or keyword, as a number that is quick to compare. Keep those that are used often.
class ShaderName {
public:
    ShaderName(std::string_view text);
    ShaderName(const char* text) : ShaderName(std::string_view(text)) {}
    ShaderName(const std::string& text) : ShaderName(std::string_view(text)) {}

    const std::string& Text() const;

    auto operator<=>(const ShaderName&) const = default;

private:
    int _id;
};

/// Named values for a shader's uniforms, and the keywords that are on. A value that was never set reads as zero.
/// A uniform is looked for in the renderer's block, the material, the shader's defaults and the globals, in that order.
class ShaderValues {
public:
    struct Value {
        ShaderName name;
        std::vector<float> numbers;
        Shared<Texture> texture;
    };

    virtual ~ShaderValues() = default;

    void SetFloat(ShaderName name, float value);
    void SetInt(ShaderName name, int value);
    void SetVector(ShaderName name, Vector4 value);
    void SetVector(ShaderName name, Vector3 value);
    void SetColor(ShaderName name, Color value);
    void SetMatrix(ShaderName name, const Matrix4& value);
    void SetVectors(ShaderName name, std::span<const Vector4> values);
    void SetMatrices(ShaderName name, std::span<const Matrix4> values);
    void SetTexture(ShaderName name, Shared<Texture> texture);

    float GetFloat(ShaderName name) const;
    int GetInt(ShaderName name) const;
    Vector4 GetVector(ShaderName name) const;
    Color GetColor(ShaderName name) const;
    Shared<Texture> GetTexture(ShaderName name) const;

    bool HasProperty(ShaderName name) const { return Find(name) != nullptr; }
    virtual const Value* Find(ShaderName name) const;

    void SetKeyword(ShaderName keyword, bool on);
    void EnableKeyword(ShaderName keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(ShaderName keyword) { SetKeyword(keyword, false); }
    bool IsKeywordEnabled(ShaderName keyword) const;

    bool IsEmpty() const { return _values.empty() && _keywords.empty(); }
    void Clear();

    /// Adds the members of an object: numbers, lists of numbers, colours, and {"texture": path}.
    void Read(const FieldReader& reader);

private:
    Value& Slot(ShaderName name);
    void SetNumbers(ShaderName name, const float* numbers, std::size_t count);

    /// Sorted by name.
    std::vector<Value> _values;
    std::vector<ShaderName> _keywords;
};

/// Values that one renderer puts over those of its materials.
using PropertyBlock = ShaderValues;

} // namespace engine
