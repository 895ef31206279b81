/*
 * Measures how fast a camp scene is drawn off screen at several quality levels, and how many draw
 * calls and triangles it takes. It then sets the engine's drawing against a floor: the same
 * visible triangles, moved to clip space beforehand and drawn by a single call. The bare copy is
 * made from the live renderers and the camp's camera, so the device and the camp must exist before
 * it. Timed drawing ends with glFinish, since GL may otherwise return before the work is done.
 */
#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Handle.h"
#include "support/Camp.h"
#include "support/DrawingTest.h"
#include "support/Goal.h"

using namespace engine;
using bench::Goal;
using bench::Measure;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;

/// The triangles that a camera sees, ready in clip space and drawn by one call with the plainest of shaders.
class BareDraw {
public:
    explicit BareDraw(const Camera& camera)
    {
        DrawList list;
        // Renderers whose bounds lie outside the camera's view are left out, so the bare draw
        // isn't charged for what the camera can't see.
        const Frustum view = camera.GetFrustum();
        Renderer::Active().ForEach([&](Renderer& renderer) {
            if (view.Intersects(renderer.GetBounds()))
                renderer.Submit(list, camera);
        });
        // The product applies from right to left: mesh to world, world to camera, camera to clip
        // space. Doing it here, once, leaves the vertex shader nothing but to pass values on.
        for (const DrawList::Entry& entry : list.Entries())
            Add(entry.item, camera.Projection() * camera.WorldToCamera() * entry.item.matrix);
        Upload();
        Compile();
    }

    void Draw() const
    {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        // glClear leaves the depth buffer as it is while depth writes are off, so the mask must be
        // set before the clear.
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LEQUAL);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glUseProgram(_program);
        glBindVertexArray(_layout);
        glDrawArrays(GL_TRIANGLES, 0, _vertices.size());
        glFinish();
    }

private:
    // Upload relies on this order: input 0 is read at offset 0 and input 1 right after one
    // Vector4.
    struct Vertex {
        Vector4 place;
        Color color;
    };

    // Writes a vertex for every index, repeating those that triangles share, because glDrawArrays
    // reads the buffer straight through with no index buffer.
    void Add(const DrawItem& item, const Matrix4& toClip)
    {
        const MeshData& mesh = item.mesh->Data();
        for (const std::uint32_t index : mesh.subMeshes[item.subMesh].indices)
            _vertices.push_back({toClip * Vector4(mesh.positions[index], 1), mesh.colors.at(index)});
    }

    void Upload()
    {
        // Both are bound before the loop: glVertexAttribPointer records the buffer bound at that
        // moment in the vertex array bound at that moment. Draw then needs to bind the vertex
        // array alone.
        glBindVertexArray(_layout);
        glBindBuffer(GL_ARRAY_BUFFER, _buffer);
        glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(Vertex), _vertices.data(), GL_STATIC_DRAW);
        for (const GLuint input : {0, 1}) {
            glEnableVertexAttribArray(input);
            glVertexAttribPointer(input, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset in a pointer
                                  reinterpret_cast<const void*>(input * sizeof(Vector4)));
        }

        // Attach works on whichever framebuffer is bound, so this comes before the two calls.
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        Attach(_colors, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        Attach(_depths, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    }

    // Both attachments get the size that the off-screen device is made with, so the bare draw
    // covers as many pixels.
    static void Attach(GLuint renderbuffer, GLenum format, GLenum attachment)
    {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, Width, Height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    }

    void Compile()
    {
        AddStage(GL_VERTEX_SHADER, R"(#version 300 es
            layout(location = 0) in vec4 place;
            layout(location = 1) in vec4 color;
            out vec4 shade;
            void main() { gl_Position = place; shade = color; })");
        AddStage(GL_FRAGMENT_SHADER, R"(#version 300 es
            precision highp float;
            in vec4 shade;
            out vec4 pixel;
            void main() { pixel = shade; })");
        glLinkProgram(_program);
    }

    void AddStage(GLenum stage, const char* source) const
    {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(_program, shader);
    }

    std::vector<Vertex> _vertices;
    gl::VertexArray _layout;
    gl::Buffer _buffer;
    gl::Framebuffer _framebuffer;
    gl::Renderbuffer _colors;
    gl::Renderbuffer _depths;
    // Made as the object is constructed, before the constructor's body links it, so a GL context
    // must already be current.
    GLuint _program = glCreateProgram();
};

// Waits for GL to finish, so that a measured frame includes the drawing and not just the issuing
// of its commands.
void RunDrawnFrame()
{
    RunFrame(test::FreshEngine::FrameSeconds, Drawing::Draw);
    glFinish();
}

// Leaves the level set when it returns. One frame is drawn before the timing, to keep the one-time
// costs of a new level out of it. The seconds of a frame are then inverted: 0.02 s gives 50
// frames/s.
double FramesASecondAt(int level)
{
    Quality::SetLevel(level);
    RunDrawnFrame();
    return 1 / Measure(RunDrawnFrame);
}

} // namespace

GOALS(DrawingTheCamp)
{
    const test::FreshEngine fresh;
    const test::OffScreenDevice device(Width, Height);
    const test::Camp camp;

    const double fastest = FramesASecondAt(0);
    const double finest = FramesASecondAt(5);
    Goal("The camp at quality 0").Count(fastest, "frames/s").Beside("quality 5", finest).AtLeast(30);
    Goal("The camp at quality 3").Count(FramesASecondAt(3), "frames/s").Beside("quality 5", finest).AtLeast(20);
    // Quality 3 was measured last, so these are that level's figures; moving the line up would
    // change what the limit of 150 applies to.
    const DrawStatistics drawn = Graphics::Statistics();
    Goal("Its draw calls").Count(drawn.drawCalls).Beside("those of its shadows", drawn.shadowDrawCalls).AtMost(150);
    Goal("Its triangles, shadows included").Count(Graphics::Statistics().triangles).Show();

    // This level draws each triangle once and at full size, as the bare draw does.
    Quality::SetLevel(1);
    // Drawn before the copy is taken, so that BareDraw collects the scene as this level leaves it.
    RunDrawnFrame();
    const BareDraw bare(*camp.camera);
    bare.Draw();
    // Calls DrawFrame directly, without RunFrame, so that the comparison is of drawing with
    // drawing.
    const bench::Comparison drawing = bench::MeasureByTurns(
        [] {
            Graphics::DrawFrame();
            glFinish();
        },
        [&] { bare.Draw(); });
    Goal("Drawing it at quality 1").Seconds(drawing.figure).AtMostTimes(2, "a bare draw", drawing.baseline);
}
