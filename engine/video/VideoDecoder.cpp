/*
 * Wraps FFmpeg to give the picture for a requested time as RGBA. Open builds the demuxer and codec
 * and reads the timing. FrameAt then compares the request with the time of the last decoded
 * picture, rewinds if it lies earlier, decodes forward until it is reached and converts just the
 * final picture. The position lives in Impl, so calls depend on the ones before them, and requests
 * that move forward are the cheap case.
 */
#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace engine {

namespace {
// FFmpeg's close and free calls take the address of the pointer and null it; here that is the
// deleter's own copy.
struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleFreer {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

std::string AvError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}
}  // namespace

// Members are destroyed in reverse order, so the codec goes before the demuxer it was fed from.
struct VideoDecoder::Impl {
    std::unique_ptr<AVFormatContext, FormatCloser> format;
    std::unique_ptr<AVCodecContext, CodecFreer> codec;
    std::unique_ptr<AVFrame, FrameFreer> frame{av_frame_alloc()};
    std::unique_ptr<AVPacket, PacketFreer> packet{av_packet_alloc()};
    std::unique_ptr<SwsContext, ScaleFreer> scale;
    int stream = -1;
    // Seconds per timestamp tick: at 1/90000, a timestamp of 180000 is 2.0 seconds.
    double timeBase = 0.0;
    // Kept when the stream states no average rate, so the frame length 1 / frameRate stays finite.
    double frameRate = 25.0;
    double duration = 0.0;
    // Presentation time of the picture last decoded; negative before the first.
    double shown = -1.0;
    // Set once the file has no more packets; the codec may still hold pictures, and `ended`
    // follows when those are out too.
    bool draining = false;
    bool ended = false;

    bool Rewind() {
        if (av_seek_frame(format.get(), stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
        // The codec still holds pictures from the old position, and after draining it accepts no
        // packets until flushed.
        avcodec_flush_buffers(codec.get());
        shown = -1.0;
        draining = ended = false;
        return true;
    }

    // Decodes the next picture into `frame`; false at the end of the stream.
    bool DecodeNext() {
        while (!ended) {
            // Asks for a picture before feeding a packet, since one packet may yield none or
            // several.
            int got = avcodec_receive_frame(codec.get(), frame.get());
            if (got == 0) {
                const int64_t pts = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : 0;
                shown = static_cast<double>(pts) * timeBase;
                return true;
            }
            if (got == AVERROR_EOF) {
                ended = true;
                break;
            }
            if (draining) continue;
            int read = av_read_frame(format.get(), packet.get());
            if (read < 0) {
                draining = true;
                // A null packet tells the codec that input is over, so it hands out the pictures
                // it was holding back for reordering.
                avcodec_send_packet(codec.get(), nullptr);
                continue;
            }
            if (packet->stream_index == stream) avcodec_send_packet(codec.get(), packet.get());
            // Each packet read holds a reference that must be dropped, also for packets of other
            // streams such as audio.
            av_packet_unref(packet.get());
        }
        return false;
    }

    void Convert(ImageFrame& out) {
        const int w = codec->width, h = codec->height;
        // Reuses the context while size and format stay the same, else frees it and makes another,
        // so ownership is released to the call and taken back from its result.
        scale.reset(sws_getCachedContext(scale.release(), w, h, static_cast<AVPixelFormat>(frame->format), w, h,
                                         AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scale) return;
        out.width = w;
        out.height = h;
        out.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        uint8_t* planes[1] = {out.rgba.data()};
        // Rows are packed without padding: a 1920 wide picture has 7680 bytes a row.
        int strides[1] = {w * 4};
        sws_scale(scale.get(), frame->data, frame->linesize, 0, h, planes, strides);
        out.version++;
    }
};

VideoDecoder::VideoDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& file, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<VideoDecoder> {
        if (error) *error = file + ": " + why;
        return nullptr;
    };
    av_log_set_level(AV_LOG_ERROR);
    auto impl = std::make_unique<Impl>();
    AVFormatContext* raw = nullptr;
    if (int rc = avformat_open_input(&raw, file.c_str(), nullptr, nullptr); rc < 0) return fail(AvError(rc));
    // Owned from here on, so each later failure closes the file by destroying impl.
    impl->format.reset(raw);
    if (int rc = avformat_find_stream_info(raw, nullptr); rc < 0) return fail(AvError(rc));
    const AVCodec* decoder = nullptr;
    impl->stream = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (impl->stream < 0 || !decoder) return fail("no video stream");
    AVStream* s = raw->streams[impl->stream];
    impl->codec.reset(avcodec_alloc_context3(decoder));
    if (!impl->codec) return fail("out of memory");
    avcodec_parameters_to_context(impl->codec.get(), s->codecpar);
    if (int rc = avcodec_open2(impl->codec.get(), decoder, nullptr); rc < 0) return fail(AvError(rc));
    if (impl->codec->width <= 0 || impl->codec->height <= 0) return fail("no picture size");
    impl->timeBase = av_q2d(s->time_base);
    if (s->avg_frame_rate.num > 0 && s->avg_frame_rate.den > 0) impl->frameRate = av_q2d(s->avg_frame_rate);
    // The stream's length counts in its own time base, the container's in microseconds: 12500000
    // is 12.5 seconds. With neither, the duration stays 0, meaning unknown.
    if (s->duration != AV_NOPTS_VALUE && s->duration > 0)
        impl->duration = static_cast<double>(s->duration) * impl->timeBase;
    else if (raw->duration > 0)
        impl->duration = static_cast<double>(raw->duration) / AV_TIME_BASE;
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(impl)));
}

double VideoDecoder::duration() const { return impl_->duration; }
double VideoDecoder::frameRate() const { return impl_->frameRate; }
int VideoDecoder::width() const { return impl_->codec->width; }
int VideoDecoder::height() const { return impl_->codec->height; }

bool VideoDecoder::FrameAt(double seconds, ImageFrame& out) {
    Impl& d = *impl_;
    const double frame = 1.0 / d.frameRate;
    // Half a frame of slack so rounding in the timestamps never shows a picture twice.
    if (d.shown >= 0.0 && seconds + frame * 0.5 < d.shown && !d.Rewind()) return false;
    bool decoded = false;
    // At 25 frames a second with 0.40 shown, a request for 0.41 keeps the picture, 0.43 decodes
    // the next, and one below 0.38 has already rewound.
    while (d.shown < 0.0 || d.shown + frame <= seconds + frame * 0.5) {
        if (!d.DecodeNext()) break;
        decoded = true;
    }
    if (decoded) d.Convert(out);
    // Past the end nothing is decoded and `out` keeps its last picture, which still counts as
    // success.
    return out.width > 0;
}

}  // namespace engine
