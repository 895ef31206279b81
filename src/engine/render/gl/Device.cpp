/*
 * Draws a frame in three steps: the cameras draw, the scene texture is copied to the window, and
 * the overlay is painted over it. Blit goes through Fill and Fill through Draw, which looks up the
 * program, then the mesh buffers, then uploads the placements and issues one instanced call. The
 * device makes itself current when constructed, and its scene, scratch and depth textures are kept
 * from frame to frame and resized before use.
 */
#include "engine/render/gl/Device.h"

#include "engine/core/Guard.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/gl/BuiltInShaders.h"
#include "engine/render/gl/CameraPass.h"
#include "engine/render/gl/State.h"
#include "engine/render/gl/TargetPainter.h"
#include "engine/render/gl/ViewValues.h"

namespace engine::gl {
namespace {

const ShaderName TextureName("_MainTex");
const ShaderName TexelSizeName("_MainTex_TexelSize");

// Set by the constructor and cleared by the destructor. Current() dereferences it unchecked, so a
// device has to exist first.
Device* current = nullptr;

Shared<Shader> BuiltIn(const char* name, const char* source)
{
    return MakeShared<Shader>(name, source);
}

GLenum ModeOf(Topology topology)
{
    if (topology == Topology::Triangles)
        return GL_TRIANGLES;
    return topology == Topology::Lines ? GL_LINES : GL_POINTS;
}

bool ClearsColor(const Camera& camera)
{
    return camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor;
}

} // namespace

Device& Device::Current()
{
    return *current;
}

Device::Device()
    : paint(BuiltIn("the painting shader", PaintShader)),
      shadowCaster("the shadow shader", ShadowShader),
      shadowMap(MakeShared<DepthTexture>(DepthTexture::Use::Shadow)),
      filterScratch(MakeShared<RenderTexture>()),
      _copy(BuiltIn("the copying shader", CopyShader)),
      _smooth(BuiltIn("the smoothing shader", SmoothShader)),
      _scene(MakeShared<RenderTexture>()),
      _blitScratch(MakeShared<RenderTexture>()),
      _sceneDepth(MakeShared<DepthTexture>(DepthTexture::Use::Scene))
{
    current = this;
    // Rows of pixels are read without padding. At GL's default of 4, a row of three RGB pixels
    // would be taken as 12 bytes instead of 9.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    MeshBuffers::SetMissingValues();
}

Device::~Device()
{
    DeviceCopy::DropAll();
    current = nullptr;
}

void Device::DrawFrame(const Action<Painter&>& overlay)
{
    statistics = {};
    const Vector2Int sceneSize = Screen::Size() * Quality::Settings().renderScale;
    _scene->Resize(sceneSize.x, sceneSize.y);

    if (DrawCameras()) {
        // A copy from pixel to pixel need not pay for filtering.
        const bool smooths = Quality::Settings().antiAliasing;
        const bool isScaled = _scene->Size() != Screen::Size();
        _scene->SetFilter(smooths || isScaled ? TextureFilter::Linear : TextureFilter::Nearest);
        Blit(_scene, nullptr, smooths ? &_smooth : nullptr);
        // The nearest filter serves this one copy; whoever samples the scene next finds it linear
        // again.
        _scene->SetFilter(TextureFilter::Linear);
    } else {
        MakeTarget(nullptr);
        Clear(Color::Black);
    }

    // Painted straight onto the window after the copy, so the overlay keeps the full resolution
    // whatever the render scale is.
    TargetPainter painter(nullptr, Screen::Size());
    Guarded(nullptr, "painting the overlay", [&] { overlay(painter); });
}

/// Answers whether any of them drew for the screen.
bool Device::DrawCameras()
{
    bool sceneIsDrawn = false;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (!camera || !camera->IsActiveAndEnabled())
            continue;
        if (const Shared<RenderTexture> target = camera->targetTexture) {
            DrawCamera(*camera, target);
            continue;
        }
        // The exchange yields false just once, so only the first camera for the screen can cause
        // this clear. Without it, a first camera that does not clear color would draw over the
        // previous frame. Later cameras are meant to add to what is there.
        if (!std::exchange(sceneIsDrawn, true) && !ClearsColor(*camera)) {
            MakeTarget(_scene.Get());
            Clear(Color::Black);
        }
        DrawCamera(*camera, _scene);
    }
    return sceneIsDrawn;
}

void Device::DrawCamera(Camera& camera, const Shared<RenderTexture>& target)
{
    Guarded(&camera, "drawing", [&] { CameraPass(*this, camera, target).Run(); });
}

void Device::Draw(const DrawCall& call)
{
    const SubMesh& part = call.mesh.Data().subMeshes.at(call.subMesh);
    // Keeps the range inside the sub-mesh. With 36 indices, a start of 30 and a count of 12, 6
    // remain and 6 are drawn; a negative count takes all that remain. A start past the end leaves
    // 0, and the draw ends before any program is looked up.
    const int first = Clamp(call.firstIndex, 0, std::ssize(part.indices));
    const int remaining = static_cast<int>(part.indices.size()) - first;
    const int count = call.indexCount < 0 ? remaining : std::min(call.indexCount, remaining);

    const Program* program = count > 0 ? Program::Find(call.shader, call.bindings) : nullptr;
    const MeshBuffers* buffers =
        program ? MeshBuffers::Bind(call.mesh, _instanceBuffer, program->ReadsSmoothNormals()) : nullptr;
    if (!buffers)
        return;

    _instances.clear();
    for (const Matrix4& placement : call.placements) {
        // GLM stores columns, so after transposing, the first three columns are the rows of the
        // matrix. The fourth row of an affine matrix is 0, 0, 0, 1 and is not sent.
        const Matrix4 rows = glm::transpose(placement);
        _instances.push_back({rows[0], rows[1], rows[2]});
    }
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // Replaces the whole store, whose size follows the number of placements. Vertex arrays refer
    // to the buffer object and not to its store, so their layouts stay valid.
    glBufferData(GL_ARRAY_BUFFER, _instances.size() * sizeof(Instance), _instances.data(), GL_STREAM_DRAW);

    program->Use(call.bindings);
    // The first placement speaks for all of them, as one call has one winding. There must be at
    // least one.
    Apply(call.state, IsMirrored(call.placements.front()));
    // In bytes: a sub-mesh that starts at index 36, drawn from its index 6, gives 42 * 4 = 168.
    const std::size_t offset = (buffers->FirstIndex(call.subMesh) + first) * sizeof(GLuint);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset in a pointer
    glDrawElementsInstanced(ModeOf(part.topology), count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset),
                            _instances.size());

    ++statistics.drawCalls;
    if (part.topology == Topology::Triangles)
        statistics.triangles += count / 3 * _instances.size();
}

void Device::Fill(const Material& material, const ShaderValues& values, const RenderState& state)
{
    // Clip space runs from -1 to 1, so a quad one unit wide has to be doubled to span it.
    static const Matrix4 acrossClipSpace = Compose({}, NoRotation, {2, 2, 1});
    Draw({*Mesh::Of(MeshShape::Quad), *material.GetShader(), {{&values, &material}}, state, {&acrossClipSpace, 1}});
}

void Device::Blit(const Shared<Texture>& source, const RenderTexture* destination, const Material* material)
{
    // GL leaves the result undefined when a texture is read while being drawn into. The material
    // is therefore applied on the way into the scratch texture, and a plain copy brings the result
    // back.
    if (source.Get() == destination) {
        _blitScratch->Resize(source->Width(), source->Height());
        Blit(source, _blitScratch.Get(), material);
        Blit(_blitScratch, destination, nullptr);
        return;
    }
    if (!material || !material->GetShader() || !material->GetShader()->IsSupported())
        material = &_copy;

    // A copy, so that the projection and the source texture set below do not leak into the
    // camera's own values.
    ShaderValues values = filterValues ? *filterValues : ShaderValues();
    // MakeTarget also binds the destination here, which must happen before Fill draws.
    SetProjection(values, Matrix4(1), MakeTarget(destination));
    values.SetTexture(TextureName, source);
    // A source of 200 by 100 gives (0.005, 0.01, 200, 100).
    values.SetVector(TexelSizeName, Vector4(1.0f / source->Size(), source->Size()));
    Fill(*material, values, Flattened(material->State()));
}

Vector2Int Device::MakeTarget(const RenderTexture* target)
{
    if (target) {
        Surface::Of(*target).MakeTarget();
        return target->Size();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
    return Screen::Size();
}

const Shared<DepthTexture>& Device::CopyDepth(const RenderTexture& target)
{
    const int width = target.Width();
    const int height = target.Height();
    _sceneDepth->Resize(width, height);
    const GLuint from = Surface::Of(target).GetFramebuffer();
    MakeTarget(_sceneDepth.Get());
    // Comes after MakeTarget, because binding GL_FRAMEBUFFER replaces the read binding along with
    // the draw binding.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                      GL_NEAREST);
    // Hands the target back, so the caller can go on drawing into it.
    MakeTarget(&target);
    return _sceneDepth;
}

bool IsMirrored(const Matrix4& matrix)
{
    // The triple product is the determinant of the upper 3x3 part. A scale of (-1, 1, 1) gives -1
    // and is mirrored; (-1, -1, 1) gives 1 and is not.
    return Dot(Vector3(matrix[0]), Cross(matrix[1], matrix[2])) < 0;
}

} // namespace engine::gl
