#pragma once

// The GLSL that the engine needs whatever the content is.
namespace engine::gl {

/// Every shader starts with the common prelude and that of its stage.
extern const char* const CommonPrelude;
extern const char* const VertexPrelude;
extern const char* const FragmentPrelude;

/// Vertex colours times a texture.
extern const char* const PaintShader;
extern const char* const CopyShader;
/// A copy that smooths jagged edges.
extern const char* const SmoothShader;
extern const char* const ShadowShader;

} // namespace engine::gl
