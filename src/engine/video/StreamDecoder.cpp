/*
 * Reads a film from memory through libavformat and hands out the decoded frames of one chosen
 * stream. The container pulls its bytes through a callback that eats up the front of `_unread`, so
 * reading only goes forwards. `Select` has to succeed before `NextFrame` or `Stream` is used,
 * because it sets the codec and the stream that they rely on.
 */
#include "engine/video/StreamDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <span>

namespace engine {

namespace {

constexpr int ReadSize = 32 * 1024;

void Check(int result)
{
    if (result >= 0)
        return;
    char text[AV_ERROR_MAX_STRING_SIZE];
    throw FilmError(av_make_error_string(text, sizeof text, result));
}

} // namespace

StreamDecoder::StreamDecoder(std::string_view bytes)
    : _unread(bytes),
      _io(avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(ReadSize)), ReadSize, 0, this, ReadBytes, nullptr,
                             nullptr)),
      _packet(av_packet_alloc()),
      _frame(av_frame_alloc())
{
    // This level holds for the whole process, not just for this decoder.
    av_log_set_level(AV_LOG_QUIET);

    // The format is named, so that a file cannot pass itself off as a playlist and have other files opened.
    AVFormatContext* format = avformat_alloc_context();
    format->pb = _io.get();
    // On failure this call frees the format context itself, so `_format` takes ownership only
    // after it has succeeded.
    Check(avformat_open_input(&format, nullptr, av_find_input_format("webm"), nullptr));
    _format.reset(format);
    // An unknown duration is a large negative value in libavformat, so this test catches it as
    // well.
    if (Length() <= 0)
        throw FilmError("the film does not state its length");
}

StreamDecoder::~StreamDecoder() = default;

double StreamDecoder::Length() const
{
    // The duration counts microseconds: 2,500,000 gives 2.5 seconds.
    return static_cast<double>(_format->duration) / AV_TIME_BASE;
}

bool StreamDecoder::Select(Kind kind, int number)
{
    const AVMediaType type = kind == Kind::Picture ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
    for (const AVStream* stream : std::span(_format->streams, _format->nb_streams)) {
        // The number goes down only at streams of the right kind. With a picture and two sounds,
        // sound 1 passes over the picture, drops to 0 at the first sound and matches the second.
        if (stream->codecpar->codec_type == type && number-- == 0) {
            OpenCodec(*stream);
            return true;
        }
    }
    return false;
}

const AVFrame* StreamDecoder::NextFrame()
{
    int result;
    // The codec may need several packets before it gives a frame, and a packet of another stream
    // brings it nothing, so this goes round until there is a frame, the end or an error.
    while ((result = avcodec_receive_frame(_codec.get(), _frame.get())) == AVERROR(EAGAIN))
        FeedCodec();
    if (result == AVERROR_EOF)
        return nullptr;
    Check(result);
    return _frame.get();
}

int StreamDecoder::ReadBytes(void* decoder, std::uint8_t* into, int count)
{
    std::string_view& unread = static_cast<StreamDecoder*>(decoder)->_unread;
    const std::size_t copied = unread.copy(reinterpret_cast<char*>(into), count);
    unread.remove_prefix(copied);
    // A read callback must report the end as `AVERROR_EOF`, not as zero bytes.
    return copied > 0 ? static_cast<int>(copied) : AVERROR_EOF;
}

void StreamDecoder::OpenCodec(const AVStream& stream)
{
    const AVCodec* const codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec)
        throw FilmError("the film's codec is unknown");
    _codec.reset(avcodec_alloc_context3(codec));
    Check(avcodec_parameters_to_context(_codec.get(), stream.codecpar));
    Check(avcodec_open2(_codec.get(), codec, nullptr));
    _stream = &stream;
}

void StreamDecoder::FeedCodec()
{
    av_packet_unref(_packet.get());
    // The null packet tells the codec that no more input comes. It then gives out the frames it
    // still holds, and after them the end.
    if (av_read_frame(_format.get(), _packet.get()) < 0)
        Check(avcodec_send_packet(_codec.get(), nullptr));
    else if (_packet->stream_index == _stream->index)
        Check(avcodec_send_packet(_codec.get(), _packet.get()));
}

void StreamDecoder::Free::operator()(AVIOContext* io) const
{
    // `avio_context_free` leaves the buffer alone. It is taken from the context because
    // libavformat may have replaced the one that was first allocated.
    av_free(io->buffer);
    avio_context_free(&io);
}

void StreamDecoder::Free::operator()(AVFormatContext* format) const
{
    avformat_close_input(&format);
}

void StreamDecoder::Free::operator()(AVCodecContext* codec) const
{
    avcodec_free_context(&codec);
}

void StreamDecoder::Free::operator()(AVPacket* packet) const
{
    av_packet_free(&packet);
}

void StreamDecoder::Free::operator()(AVFrame* frame) const
{
    av_frame_free(&frame);
}

} // namespace engine
