/*
 * Stores values for shaders under names, as plain lists of floats or as textures, along with the
 * enabled keywords. Each text gets its id once, in a table shared by the whole program. The value
 * setters lead to `Slot`, which keeps `_values` sorted by name, and the getters rely on that order
 * through the binary search in `Find`. The kind of a number isn't remembered, so what was set as a
 * colour can be read as a float.
 */
#include "engine/render/ShaderValues.h"

#include "engine/core/Fields.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace engine {
namespace {

struct NameTable {
    /// A deque keeps the texts where the keys of `ids` point.
    std::deque<std::string> texts;
    // The keys point into `texts`, so a text must not be removed or changed while its id is here.
    std::unordered_map<std::string_view, int> ids;
};

NameTable& Names()
{
    static NameTable names;
    return names;
}

template<class T>
const float* NumbersOf(const T* values)
{
    return reinterpret_cast<const float*>(values);
}

} // namespace

ShaderName::ShaderName(std::string_view text)
{
    auto& [texts, ids] = Names();
    if (const auto known = ids.find(text); known != ids.end()) {
        _id = known->second;
        return;
    }
    // The id is the index that the text is about to get, so the first name is 0 and `Text` can
    // index straight into the table.
    _id = static_cast<int>(texts.size());
    // The key has to view the stored text, not the caller's, which may soon be gone.
    ids.emplace(texts.emplace_back(text), _id);
}

const std::string& ShaderName::Text() const
{
    return Names().texts[_id];
}

void ShaderValues::SetFloat(ShaderName name, float value)
{
    SetNumbers(name, &value, 1);
}

void ShaderValues::SetInt(ShaderName name, int value)
{
    // A float holds every whole number only up to 16777216; 16777217 is stored as 16777216.
    SetFloat(name, static_cast<float>(value));
}

void ShaderValues::SetVector(ShaderName name, Vector4 value)
{
    SetVectors(name, {&value, 1});
}

void ShaderValues::SetVector(ShaderName name, Vector3 value)
{
    SetVector(name, Vector4(value, 0));
}

void ShaderValues::SetColor(ShaderName name, Color value)
{
    SetVector(name, value.ToVector());
}

void ShaderValues::SetMatrix(ShaderName name, const Matrix4& value)
{
    SetMatrices(name, {&value, 1});
}

void ShaderValues::SetVectors(ShaderName name, std::span<const Vector4> values)
{
    SetNumbers(name, NumbersOf(values.data()), values.size_bytes() / sizeof(float));
}

void ShaderValues::SetMatrices(ShaderName name, std::span<const Matrix4> values)
{
    SetNumbers(name, NumbersOf(values.data()), values.size_bytes() / sizeof(float));
}

void ShaderValues::SetTexture(ShaderName name, Shared<Texture> texture)
{
    // Numbers under the same name stay; a slot can hold both.
    Slot(name).texture = std::move(texture);
}

float ShaderValues::GetFloat(ShaderName name) const
{
    return GetVector(name).x;
}

int ShaderValues::GetInt(ShaderName name) const
{
    return ToInt(GetFloat(name));
}

Vector4 ShaderValues::GetVector(ShaderName name) const
{
    // Missing numbers read as 0: an unknown name gives four zeros, and a lone 0.5 gives (0.5, 0,
    // 0, 0). Of a longer value, such as a matrix, only the first four are read.
    Vector4 vector(0);
    if (const Value* value = Find(name))
        std::copy_n(value->numbers.begin(), std::min<std::size_t>(value->numbers.size(), 4), &vector.x);
    return vector;
}

Color ShaderValues::GetColor(ShaderName name) const
{
    const Vector4 vector = GetVector(name);
    return {vector.r, vector.g, vector.b, vector.a};
}

Shared<Texture> ShaderValues::GetTexture(ShaderName name) const
{
    const Value* value = Find(name);
    return value ? value->texture : nullptr;
}

const ShaderValues::Value* ShaderValues::Find(ShaderName name) const
{
    const auto found = std::ranges::lower_bound(_values, name, {}, &Value::name);
    return found != _values.end() && found->name == name ? &*found : nullptr;
}

void ShaderValues::SetKeyword(ShaderName keyword, bool on)
{
    if (!on)
        std::erase(_keywords, keyword);
    else if (!IsKeywordEnabled(keyword))
        _keywords.push_back(keyword);
}

bool ShaderValues::IsKeywordEnabled(ShaderName keyword) const
{
    return std::ranges::find(_keywords, keyword) != _keywords.end();
}

void ShaderValues::Clear()
{
    _values.clear();
    _keywords.clear();
}

void ShaderValues::Read(const FieldReader& reader)
{
    for (const std::string& name : reader.MemberNames()) {
        const FieldReader value = reader.Member(name);
        try {
            if (value.Value().IsObject())
                SetTexture(name, value.Member("texture").As<Shared<Texture>>());
            else if (value.Value().IsArray())
                Slot(name).numbers = value.As<std::vector<float>>();
            else if (value.Value().IsString())
                SetColor(name, value.ReadColor());
            else
                SetFloat(name, value.As<float>());
        } catch (const ContentError& error) {
            // Members before the faulty one have been set by then and stay so.
            throw ContentError(name + ": " + error.what());
        }
    }
}

// Inserting at the lower bound keeps the order that `Find` needs. It may also move the other
// entries, so a reference from here or a pointer from `Find` holds only until the next new name.
ShaderValues::Value& ShaderValues::Slot(ShaderName name)
{
    const auto found = std::ranges::lower_bound(_values, name, {}, &Value::name);
    return found != _values.end() && found->name == name ? *found : *_values.insert(found, Value{name});
}

void ShaderValues::SetNumbers(ShaderName name, const float* numbers, std::size_t count)
{
    // The old numbers go, whatever their count: a float set over a vector leaves one number.
    Slot(name).numbers.assign(numbers, numbers + count);
}

} // namespace engine
