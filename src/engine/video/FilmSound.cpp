/*
 * Decodes one sound track of a film in full, ahead of playing, into a single clip of interleaved
 * 16-bit stereo. The decoder hands out frames one after another, and each is converted and added
 * to the end of one growing buffer. That buffer moves into the clip once the decoder has no more
 * frames.
 */
#include "engine/video/FilmSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/video/StreamDecoder.h"

extern "C" {
#include <libswresample/swresample.h>
}

namespace engine {

namespace {

constexpr int Channels = 2;

struct FreeResampler {
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

struct FreeFrame {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

void Append(SoundSamples& samples, const AVFrame& frame, SwrContext& resampler)
{
    const std::unique_ptr<AVFrame, FreeFrame> plain(av_frame_alloc());
    av_channel_layout_default(&plain->ch_layout, Channels);
    plain->format = AV_SAMPLE_FMT_S16;
    plain->sample_rate = samples.rate = frame.sample_rate;
    // The output has the frame's own rate, so only the layout and the sample format change. The
    // resampler starts without settings and takes them from the two frames on its first call, so
    // these must be filled in before.
    if (swr_convert_frame(&resampler, plain.get(), &frame) < 0)
        throw FilmError("the film's sound cannot be converted");

    const auto* const values = reinterpret_cast<const std::int16_t*>(plain->data[0]);
    // `nb_samples` counts for one channel: 1024 samples are 2048 values here.
    samples.values.insert(samples.values.end(), values,
                          values + static_cast<std::ptrdiff_t>(plain->nb_samples) * Channels);
}

} // namespace

Shared<AudioClip> DecodeFilmSound(std::string_view bytes, int track)
{
    StreamDecoder decoder(bytes);
    if (!decoder.Select(StreamDecoder::Kind::Sound, track) && !decoder.Select(StreamDecoder::Kind::Sound, 0))
        return nullptr;

    const std::unique_ptr<SwrContext, FreeResampler> resampler(swr_alloc());
    SoundSamples samples{.channels = Channels};
    while (const AVFrame* frame = decoder.NextFrame())
        Append(samples, *frame, *resampler);
    return MakeShared<AudioClip>(std::move(samples));
}

} // namespace engine
