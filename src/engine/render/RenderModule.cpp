/*
 * Turns files into render assets and ties the loaders to file suffixes. The loaders lean on each
 * other: a sprite loads its picture as a texture, and a described sprite starts from the
 * whole-picture one. `RegisterRenderClasses` has to run before such assets are loaded, and
 * `ResetRender` puts the shared render state back to its defaults.
 */
#include "engine/render/RenderModule.h"

#include "engine/assets/Assets.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/ImmediateMeshes.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

Shared<Asset> LoadTexture(const AssetFile& file)
{
    std::optional<Picture> picture = Picture::Decode(file.bytes);
    if (!picture)
        throw ContentError("the picture is damaged or too large");
    // Filtering and the smaller mip levels mix neighbouring pixels, so the hidden colours must be
    // replaced before the texture is made.
    picture->BleedIntoTransparency();

    const auto texture = MakeShared<Texture>(*picture);
    texture->SetFilter(TextureFilter::Mipmapped);
    texture->SetWrap(TextureWrap::Repeat);
    return texture;
}

Shared<Sprite> LoadWholeSprite(const AssetFile& file)
{
    const Shared<Texture> texture = Assets::Load<Texture>(file.path);
    if (!texture)
        return nullptr;
    // Replaces the `Repeat` that `LoadTexture` set; with that, filtering at a sprite's border
    // would mix in pixels from the opposite side.
    texture->SetWrap(TextureWrap::Clamp);
    return MakeShared<Sprite>(texture);
}

Shared<Asset> LoadDescribedSprite(const AssetFile& file)
{
    Shared<Sprite> sprite = LoadWholeSprite(file);
    // Having no picture under the file's own path is no error yet, since the fields read next may
    // name a texture.
    if (!sprite)
        sprite = MakeShared<Sprite>();
    file.ReadFields(TypeOf<Sprite>(), sprite.Get());
    if (!sprite->texture)
        throw ContentError("it has no picture");
    return sprite;
}

Shared<Asset> LoadShader(const AssetFile& file)
{
    return MakeShared<Shader>(file.fileName, file.bytes);
}

Shared<Asset> LoadShaderInclude(const AssetFile& file)
{
    return MakeShared<ShaderInclude>(file.bytes);
}

Shared<Asset> LoadMaterial(const AssetFile& file)
{
    const auto material = MakeShared<Material>();
    file.ReadFields(TypeOf<Material>(), material.Get());
    if (!material->GetShader())
        throw ContentError("it has no shader");
    return material;
}

} // namespace

void RegisterRenderClasses()
{
    Types::Register<Camera, Light, MeshRenderer, SkinnedMeshRenderer, SceneLighting, ReflectionProbe, Material,
                    RenderTexture>();

    Assets::RegisterLoader<Sprite>(".sprite.json", LoadDescribedSprite);
    for (const char* suffix : {".png", ".jpg"}) {
        Assets::RegisterLoader<Texture>(suffix, LoadTexture);
        Assets::RegisterLoader<Sprite>(suffix, LoadWholeSprite);
    }
    Assets::RegisterLoader<Shader>(".glsl", LoadShader);
    Assets::RegisterLoader<ShaderInclude>(".glslinc", LoadShaderInclude);
    Assets::RegisterLoader<Material>(".material.json", LoadMaterial);
}

void ResetRender()
{
    ImmediateMeshes::Clear();
    // This also lets go of the sky material and of the colours taken from it.
    RenderSettings::Current() = {};
    Quality::Reset();
    Shader::Globals().Clear();
    Shader::SetGlobalMaximumLOD(Shader::DefaultMaximumLOD);
}

} // namespace engine
