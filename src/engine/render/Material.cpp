/*
 * Layers a material's own values, render state, queue and tags over what its shader provides.
 * Lookups try the material first and then the shader, and they also work without a shader. Three
 * named values can override parts of the render state, so `State` works it out at each call. The
 * authored keys `values`, `keywords` and `state` build on what the material holds by then.
 */
#include "engine/render/Material.h"

#include "engine/core/Type.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

const ShaderName ColorName("_Color");
const ShaderName TextureName("_MainTex");
const ShaderName SourceBlendName("_SrcBlend");
const ShaderName DestinationBlendName("_DstBlend");
const ShaderName DepthWriteName("_ZWrite");

BlendFactor ToBlendFactor(int number)
{
    // A value may hold a number that names no factor. One above `OneMinusSrcAlpha` becomes that
    // factor, a negative one becomes factor 0.
    return static_cast<BlendFactor>(Clamp(number, 0, static_cast<int>(BlendFactor::OneMinusSrcAlpha)));
}

} // namespace

/// A key whose members go over what the material has so far.
struct Material::AuthoredValues {
    // Keeps only the address, so the reader must outlive this object. `AddValues` and `AddState`
    // follow it without a check.
    void Read(const FieldReader& source) { reader = &source; }

    const FieldReader* reader = nullptr;
};

void Material::Describe(Type<Material>& type)
{
    type.Shorthand("like", &Material::CopyFrom)
        .Field("shader", &Material::_shader)
        .Shorthand("values", &Material::AddValues)
        .Shorthand("keywords", &Material::AddKeywords)
        .Shorthand("state", &Material::AddState)
        .Field("queue", &Material::_queue)
        .Field("tags", &Material::_tags);
}

Shared<Material> Material::Copy() const
{
    auto copy = MakeShared<Material>();
    copy->Assign(*this);
    // `Assign` leaves the name out, so it is copied separately.
    copy->SetName(Name());
    return copy;
}

const ShaderValues::Value* Material::Find(ShaderName name) const
{
    // The class name is needed here: a plain `Find` would call this override again without end.
    const Value* own = ShaderValues::Find(name);
    return own || !_shader ? own : _shader->Defaults().Find(name);
}

Color Material::MainColor() const
{
    return HasProperty(ColorName) ? GetColor(ColorName) : Color::White;
}

void Material::SetMainColor(Color color)
{
    SetColor(ColorName, color);
}

Shared<Texture> Material::MainTexture() const
{
    return GetTexture(TextureName);
}

void Material::SetMainTexture(Shared<Texture> texture)
{
    SetTexture(TextureName, std::move(texture));
}

int Material::GetRenderQueue() const
{
    // `FromShader` marks a queue that was not set, so setting it again gives the choice back to
    // the shader.
    if (_queue != RenderQueue::FromShader)
        return _queue;
    return _shader ? _shader->GetRenderQueue() : RenderQueue::Geometry;
}

RenderState Material::State() const
{
    // A state set on the material replaces the shader's as a whole. The values below then change
    // single members of this copy: a "_ZWrite" of 0 turns depth writing off even where the set
    // state has it on.
    RenderState state = _state.value_or(_shader ? _shader->State() : RenderState());
    if (HasProperty(SourceBlendName))
        state.sourceBlend = ToBlendFactor(GetInt(SourceBlendName));
    if (HasProperty(DestinationBlendName))
        state.destinationBlend = ToBlendFactor(GetInt(DestinationBlendName));
    if (HasProperty(DepthWriteName))
        state.depthWrite = GetInt(DepthWriteName) != 0;
    return state;
}

std::string Material::GetTag(const std::string& tag) const
{
    const auto found = _tags.find(tag);
    return found == _tags.end() ? "" : found->second;
}

void Material::SetOverrideTag(const std::string& tag, std::string value)
{
    _tags[tag] = std::move(value);
}

void Material::Assign(const Material& other)
{
    ShaderValues::operator=(other);
    _shader = other._shader;
    _queue = other._queue;
    _state = other._state;
    _tags = other._tags;
}

// Replaces the values, shader, queue, state and tags, so it has to be applied before the other
// keys or their effect is lost. A null base changes nothing.
void Material::CopyFrom(const Shared<Material>& base)
{
    if (base)
        Assign(*base);
}

void Material::AddValues(const AuthoredValues& values)
{
    ShaderValues::Read(*values.reader);
}

void Material::AddState(const AuthoredValues& state)
{
    // Starts from the state in effect, so members that the key leaves out keep what they had. From
    // then on a change of shader no longer alters the state.
    _state = State();
    state.reader->ReadFields(TypeOf<RenderState>(), &*_state);
}

void Material::AddKeywords(const std::vector<std::string>& keywords)
{
    for (const std::string& keyword : keywords)
        EnableKeyword(keyword);
}

} // namespace engine
