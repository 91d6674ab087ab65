// SPDX-License-Identifier: MIT
// The sound module: one Qt Multimedia output stream that mixes the five channels, run on a thread
// of its own so that neither a request nor a busy window ever waits for the other. The game
// loads this module after its first frame; nothing else of the game links Qt Multimedia.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QObject>
#include <QThread>
#include <QTimer>

#include "ui/sound/mixer.h"
#include "ui/sound_output.h"

namespace tumbix::ui {
namespace {

// The stream holds about this much; a request is heard that long after the buffer it lands in.
constexpr int BufferMs = 30;
// How often the stream's thread tops the buffer up while sound plays: the most a start waits
// for its buffer.
constexpr int PumpMs = 5;
// After this long without a sound the stream closes, so an idle game wakes nobody.
constexpr int SilenceMs = 1000;

int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Lives on the stream's thread: finds the device, opens the stream on the first request, keeps
// its buffer full while anything plays and closes it after a second of silence.
class Pump : public QObject {
public:
    Pump(Mixer& mixer, std::atomic<bool>& audible, std::atomic<bool>& awake)
        : mixer_(mixer), audible_(audible), awake_(awake) {}

    void Open() {
        // Asking for the device connects to the sound server, which takes milliseconds: this is
        // why it happens here and not on the window thread.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        QAudioFormat format;
        format.setSampleRate(SoundOutputRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (device.isNull() || !device.isFormatSupported(format)) return;  // silent for good
        sink_ = new QAudioSink(device, format, this);
        sink_->setBufferSize(format.bytesForDuration(BufferMs * 1000));
        timer_ = new QTimer(this);
        timer_->setTimerType(Qt::PreciseTimer);
        timer_->setInterval(PumpMs);
        connect(timer_, &QTimer::timeout, this, [this] { Fill(); });
        audible_ = true;
    }

    // A start or a wake came while the stream slept. One made before the stream was ready was
    // posted after Open, so it plays as soon as the stream is.
    void Run() {
        if (!sink_) return;  // no device: `awake_` stays set, so requests post nothing more
        if (!io_) {
            io_ = sink_->start();
            if (!io_ || Failed()) {
                // The server went away; the next request tries again.
                sink_->stop();
                io_ = nullptr;
                awake_ = false;
                return;
            }
            silentFrames_ = 0;
            // The stream is empty: its first frame goes out now.
            written_ = 0;
            frameZeroNs_ = NowNs();
            timer_->start();
        }
        Fill();
    }

    // On the stream's own thread, before it ends: its timers belong to it.
    void Close() {
        delete timer_;
        timer_ = nullptr;
        delete sink_;
        sink_ = nullptr;
        io_ = nullptr;
    }

private:
    bool Failed() const {
        return sink_->error() == QAudio::OpenError || sink_->error() == QAudio::IOError ||
               sink_->error() == QAudio::FatalError;
    }

    // Mixes as much as the stream has room for. In push mode we decide when that is: Qt's pull
    // mode refills only in whole 20 ms periods, which leaves a 30 ms buffer nearly empty before
    // each refill and puts every start on a 20 ms grid.
    void Fill() {
        if (!io_) return;
        const std::size_t frames = std::size_t(std::max<qsizetype>(sink_->bytesFree(), 0)) / 2;
        if (frames > 0) {
            buffer_.resize(frames);
            const bool sounded = mixer_.Mix(buffer_.data(), frames, Timing());
            io_->write(reinterpret_cast<const char*>(buffer_.data()), qint64(frames * 2));
            written_ += int64_t(frames);
            silentFrames_ = sounded ? 0 : silentFrames_ + frames;
        }
        if (Failed() ||
            (silentFrames_ >= std::size_t(SoundOutputRate) * SilenceMs / 1000 && !mixer_.Pending()))
            Sleep();
    }

    // Where the next buffer lies in the stream. The stream plays its frames at the output rate
    // from frame 0 on, so a frame's time follows from its number; the sound server takes them
    // a little ahead of that, by a few milliseconds that vary from one write to the next. When
    // the frames written fall a whole buffer behind the time (the stream ran dry, or the first
    // writes waited for a new stream) or run far ahead of it (the device's clock is slower than
    // ours), frame 0's time moves so that they match again, and later starts keep their spacing.
    MixTiming Timing() {
        const int64_t now = NowNs();
        const int64_t held = written_ - (now - frameZeroNs_) * SoundOutputRate / 1000000000;
        const int64_t bufferFrames = int64_t(SoundOutputRate) * BufferMs / 1000;
        const int64_t pumpFrames = int64_t(SoundOutputRate) * PumpMs / 1000;
        if (held < -bufferFrames || held > bufferFrames + 2 * pumpFrames) {
            const int64_t keep = held < 0 ? 0 : bufferFrames;
            frameZeroNs_ = now - (written_ - keep) * 1000000000 / SoundOutputRate;
        }
        // A request is placed a full buffer and a pump after it was made: the buffer that time
        // falls in has not been mixed yet, however the pump's wakeups fall.
        return {written_, frameZeroNs_, SoundOutputRate, bufferFrames + pumpFrames};
    }

    void Sleep() {
        timer_->stop();
        sink_->stop();
        io_ = nullptr;
        awake_ = false;
        // A start that came just before `awake_` fell would otherwise wait for the next one.
        if (mixer_.Pending() && !awake_.exchange(true)) Run();
    }

    Mixer& mixer_;
    std::atomic<bool>& audible_;
    std::atomic<bool>& awake_;
    QAudioSink* sink_ = nullptr;
    QIODevice* io_ = nullptr;
    QTimer* timer_ = nullptr;
    std::vector<int16_t> buffer_;
    std::size_t silentFrames_ = 0;
    int64_t written_ = 0;      // frames written since the stream opened
    int64_t frameZeroNs_ = 0;  // when the first of them went out
};

class StreamOutput final : public SoundOutput {
public:
    StreamOutput() : pump_(new Pump(mixer_, audible_, awake_)) {
        thread_.setObjectName("tumbix-sound");
        pump_->moveToThread(&thread_);
        thread_.start();
        QMetaObject::invokeMethod(pump_, [pump = pump_] { pump->Open(); }, Qt::QueuedConnection);
    }

    ~StreamOutput() override {
        QMetaObject::invokeMethod(pump_, [pump = pump_] { pump->Close(); },
                                  Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
        delete pump_;  // its thread has ended and it holds nothing more
    }

    void SetEffect(int channel, EffectSamples samples) override {
        mixer_.SetEffect(channel, std::move(samples));
    }

    void Start(int channel) override {
        mixer_.Start(channel, NowNs());
        Wake();
    }

    // One posted event when the stream sleeps; nothing at all while it plays.
    void Wake() override {
        if (!awake_.exchange(true)) {
            QMetaObject::invokeMethod(pump_, [pump = pump_] { pump->Run(); }, Qt::QueuedConnection);
        }
    }

    // A sleeping stream plays nothing, and a playing one sees the stop in its next buffer.
    void Stop(int channel) override { mixer_.Stop(channel); }

    bool Audible() const override { return audible_; }

private:
    Mixer mixer_;
    std::atomic<bool> audible_{false};
    std::atomic<bool> awake_{false};
    QThread thread_;
    Pump* pump_;
};

}  // namespace
}  // namespace tumbix::ui

extern "C" Q_DECL_EXPORT tumbix::ui::SoundOutput* tumbix_create_sound_output() {
    return new tumbix::ui::StreamOutput;
}
