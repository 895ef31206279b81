#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;

namespace engine {

class FilmError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Decodes one stream of a WebM file that lies in memory. Whatever fails throws `FilmError`.
class StreamDecoder {
public:
    enum class Kind { Picture, Sound };

    /// The bytes must outlive the decoder.
    explicit StreamDecoder(std::string_view bytes);
    StreamDecoder(const StreamDecoder&) = delete;
    StreamDecoder& operator=(const StreamDecoder&) = delete;
    ~StreamDecoder();

    /// Of the whole film, in seconds.
    double Length() const;

    /// Picks the stream to decode, counting those of its kind. Answers false when there is no such stream.
    bool Select(Kind kind, int number);
    const AVStream& Stream() const { return *_stream; }

    /// Null at the end. The frame lasts until the next call.
    const AVFrame* NextFrame();

private:
    struct Free {
        void operator()(AVIOContext* io) const;
        void operator()(AVFormatContext* format) const;
        void operator()(AVCodecContext* codec) const;
        void operator()(AVPacket* packet) const;
        void operator()(AVFrame* frame) const;
    };

    static int ReadBytes(void* decoder, std::uint8_t* into, int count);
    void OpenCodec(const AVStream& stream);
    void FeedCodec();

    std::string_view _unread;
    std::unique_ptr<AVIOContext, Free> _io;
    std::unique_ptr<AVFormatContext, Free> _format;
    std::unique_ptr<AVCodecContext, Free> _codec;
    std::unique_ptr<AVPacket, Free> _packet;
    std::unique_ptr<AVFrame, Free> _frame;
    const AVStream* _stream = nullptr;
};

} // namespace engine
