#pragma once

#include "engine/core/Shared.h"
#include "engine/video/StreamDecoder.h"

#include <limits>

struct SwsContext;

namespace engine {

class Texture;

/// The pictures of a film, decoded only as far as they are asked for. Whatever fails throws `FilmError`.
class FilmPictures {
public:
    /// The bytes must outlive it.
    explicit FilmPictures(std::string_view bytes);
    ~FilmPictures();

    double Length() const { return _decoder.Length(); }
    double FrameRate() const { return _frameRate; }

    /// Time must not run backwards. The texture's rows run from the top down.
    const Shared<Texture>& At(double time);

private:
    void Show(const AVFrame& frame);

    StreamDecoder _decoder;
    double _frameRate = 0;
    double _shownUntil = -std::numeric_limits<double>::infinity();
    SwsContext* _converter = nullptr;
    Shared<Texture> _texture;
};

} // namespace engine
