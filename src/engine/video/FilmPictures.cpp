/*
 * Decodes a film's pictures on demand and keeps the current one in a single texture. At pulls
 * frames until one lasts beyond the time asked for, and Show converts that one to RGBA. Frames are
 * only read forwards, so an earlier time gets the picture already shown.
 */
#include "engine/video/FilmPictures.h"

#include "engine/render/Texture.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace engine {

namespace {

constexpr double UsualFrameRate = 24;
/// The sound may outlast the pictures by this many seconds; more than that, and the file has lost its end.
constexpr double LongestTail = 1;
/// The converter writes whole runs of this many pixels.
constexpr int PixelRun = 16;

} // namespace

FilmPictures::FilmPictures(std::string_view bytes) : _decoder(bytes)
{
    if (!_decoder.Select(StreamDecoder::Kind::Picture, 0))
        throw FilmError("the film has no pictures");

    const AVStream& stream = _decoder.Stream();
    const int width = stream.codecpar->width;
    const int height = stream.codecpar->height;
    if (std::min(width, height) <= 0 || std::max(width, height) > Picture::MaxSide)
        throw FilmError("the film has no usable size");

    _frameRate = stream.avg_frame_rate.num > 0 ? av_q2d(stream.avg_frame_rate) : UsualFrameRate;
    // A width of 1918 becomes 1920. Show stretches the picture over the full texture, so no empty
    // edge remains.
    _texture = MakeShared<Texture>(FFALIGN(width, PixelRun), height);
    At(0);
}

FilmPictures::~FilmPictures()
{
    sws_freeContext(_converter);
}

const Shared<Texture>& FilmPictures::At(double time)
{
    while (_shownUntil <= time) {
        const AVFrame* const frame = _decoder.NextFrame();
        if (!frame) {
            // For a film of 60 seconds, frames that end at 58.5 raise the error, while at 59.2 the
            // last picture stays.
            if (_shownUntil < Length() - LongestTail)
                throw FilmError("the film is cut short");
            break;
        }
        // At 25 frames a second, a frame stamped 2 s is shown until 2.04 s.
        _shownUntil = frame->best_effort_timestamp * av_q2d(_decoder.Stream().time_base) + 1 / _frameRate;
        // Frames that are already over are decoded but not converted, which makes catching up
        // cheaper.
        if (_shownUntil > time)
            Show(*frame);
    }
    return _texture;
}

void FilmPictures::Show(const AVFrame& frame)
{
    // Reuses the converter while the formats and sizes stay the same and otherwise replaces it, so
    // the old pointer must not be kept.
    _converter = sws_getCachedContext(_converter, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                      _texture->Width(), _texture->Height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr,
                                      nullptr, nullptr);
    if (!_converter)
        throw FilmError("the film's colours cannot be converted");

    std::uint8_t* const planes[4] = {_texture->EditBytes().data()};
    const int strides[4] = {_texture->Width() * _texture->BytesPerPixel()};
    sws_scale(_converter, frame.data, frame.linesize, 0, frame.height, planes, strides);
}

} // namespace engine
