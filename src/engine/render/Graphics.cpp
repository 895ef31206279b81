/*
 * Forwards drawing calls to one device that exists between `Attach` and `Detach`; without it they
 * do nothing or return an empty result. `DrawMesh` only queues its mesh, while `Blit` goes
 * straight to the device. The overlay is kept outside the device, so it can be set before `Attach`
 * and survives `Detach`.
 */
#include "engine/render/Graphics.h"

#include "engine/render/ImmediateMeshes.h"
#include "engine/render/gl/Device.h"

namespace engine {
namespace {

/// A plain pointer, since at exit the context is gone and the device must not be taken apart.
gl::Device* device = nullptr;
Action<Painter&> overlay;

} // namespace

void Graphics::Attach()
{
    if (!device)
        device = new gl::Device;
}

void Graphics::Detach()
{
    // The pointer is already null while the destructor runs, so code called from there sees no
    // device.
    delete std::exchange(device, nullptr);
}

bool Graphics::IsAttached()
{
    return device != nullptr;
}

std::string Graphics::DeviceName()
{
    // `glGetString` may return null too, and a string must not be built from a null pointer.
    const GLubyte* name = device ? glGetString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

void Graphics::DrawFrame()
{
    if (device)
        device->DrawFrame(overlay);
}

void Graphics::SetOverlay(Action<Painter&> paint)
{
    overlay = std::move(paint);
}

std::optional<Picture> Graphics::CaptureScreen()
{
    if (!device)
        return std::nullopt;
    Picture picture = gl::ReadPixels(gl::Device::MakeTarget(nullptr));
    picture.MakeOpaque();
    return picture;
}

void Graphics::DrawMesh(Shared<Mesh> mesh, Shared<Material> material, const MeshPlacement& placement)
{
    if (device)
        ImmediateMeshes::Add(std::move(mesh), std::move(material), placement);
}

void Graphics::Blit(const Shared<Texture>& source, const Shared<RenderTexture>& destination,
                    const Shared<Material>& material)
{
    if (device && source && destination)
        device->Blit(source, destination.Get(), material.Get());
}

const DrawStatistics& Graphics::Statistics()
{
    // Static, because the function returns a reference.
    static const DrawStatistics none;
    return device ? device->statistics : none;
}

} // namespace engine
