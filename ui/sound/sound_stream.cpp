// SPDX-License-Identifier: MIT
// The sound module: one PulseAudio playback stream that mixes the five channels, driven by a
// thread of its own so that neither a request nor a busy window ever waits for the other. The
// game loads this module after its first frame; nothing else of the game links the sound
// library. Every connection is made by this module itself, so that it is made afresh whenever
// the server has gone: a restarted server is heard at the next request.
#include <type_traits>
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ui/sound/mixer.h"
#include "ui/sound_output.h"


// The library's sample-format record, taken from the stream constructor that reads it.
template <typename R, typename A, typename B, typename C, typename D>
C ThirdParameterOf(R (*)(A, B, C, D));
using SampleFormat = std::remove_cv_t<std::remove_pointer_t<decltype(ThirdParameterOf(&pa_stream_new))>>;

namespace tumbix::ui {
namespace {

// The stream holds about this much; a request is heard that long after the buffer it lands in.
// Every stream asks for it anew, whatever the server granted the one before.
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

// What the window thread and the stream's thread share; the thread holds it too, so that it
// may outlast the output if the server hangs at the end.
struct Shared {
    Mixer mixer;
    std::atomic<bool> audible{false};
    // Set while the stream's thread is busy with sound, so requests post nothing more.
    std::atomic<bool> awake{false};
    std::atomic<bool> quit{false};
    // Under the mutex: a request came while the thread slept, and the thread has ended.
    std::mutex mutex;
    std::condition_variable wake;
    bool woken = false;
    bool done = false;
    std::condition_variable finished;
};

// The connection to the server and the stream, all on the stream's thread. The server's
// library runs its own loop on a thread of its own while connected; every call into it holds
// that loop's lock.
class Stream {
public:
    explicit Stream(Shared& shared) : shared_(shared) {
        // Only to compare the two ways of spending a silence (scripts/idle-activity): keep the
        // stream open and corked instead of closing it.
        const char* idle = std::getenv("TUMBIX_SOUND_IDLE");
        corkWhenSilent_ = idle && std::strcmp(idle, "cork") == 0;
    }
    ~Stream() { Disconnect(); }

    // Connects to the server, if there is one; a game with none stays silent until a request
    // finds one.
    void Connect() { ConnectContext(); }

    // Plays while anything sounds and for a second after; false when the server could not be
    // reached, so that the next request tries again.
    bool Play() {
        if (!OpenStream()) {
            Disconnect();
            return false;
        }
        std::size_t silentFrames = 0;
        const std::size_t silenceLimit = std::size_t(SoundOutputRate) * SilenceMs / 1000;
        for (;;) {
            if (shared_.quit) return true;
            std::size_t frames = 0;
            bool sounded = false;
            if (!Fill(&frames, &sounded)) {
                // The server went away: the next request connects anew.
                Disconnect();
                return false;
            }
            silentFrames = sounded ? 0 : silentFrames + frames;
            if (silentFrames >= silenceLimit && !shared_.mixer.Pending()) {
                Silence();
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(PumpMs));
        }
    }

private:
    static void ContextState(pa_context* context, void* self) {
        auto* stream = static_cast<Stream*>(self);
        const pa_context_state_t state = pa_context_get_state(context);
        if (!PA_CONTEXT_IS_GOOD(state)) stream->shared_.audible = false;
        pa_threaded_mainloop_signal(stream->loop_, 0);
    }

    static void StreamState(pa_stream*, void* self) {
        pa_threaded_mainloop_signal(static_cast<Stream*>(self)->loop_, 0);
    }

    bool ContextReady() const {
        return context_ && pa_context_get_state(context_) == PA_CONTEXT_READY;
    }

    bool ConnectContext() {
        if (loop_) {
            pa_threaded_mainloop_lock(loop_);
            const bool ready = ContextReady();
            pa_threaded_mainloop_unlock(loop_);
            if (ready) return true;
            Disconnect();  // a server that went away: nothing of it is used again
        }
        loop_ = pa_threaded_mainloop_new();
        if (!loop_) return false;
        if (pa_threaded_mainloop_start(loop_) < 0) {
            pa_threaded_mainloop_free(loop_);
            loop_ = nullptr;
            return false;
        }
        pa_threaded_mainloop_lock(loop_);
        context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Tumbix");
        bool ready = false;
        if (context_) {
            pa_context_set_state_callback(context_, ContextState, this);
            if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) >= 0) {
                for (;;) {
                    const pa_context_state_t state = pa_context_get_state(context_);
                    if (state == PA_CONTEXT_READY) ready = true;
                    if (state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state)) break;
                    pa_threaded_mainloop_wait(loop_);
                }
            }
        }
        pa_threaded_mainloop_unlock(loop_);
        if (!ready) {
            Disconnect();
            return false;
        }
        shared_.audible = true;
        return true;
    }

    // A stream as it was first asked for: about 30 ms of buffer, every time it opens.
    bool OpenStream() {
        if (stream_ && corked_) {
            pa_threaded_mainloop_lock(loop_);
            const bool ready = ContextReady() && pa_stream_get_state(stream_) == PA_STREAM_READY;
            if (ready) {
                // Whatever it held before the silence is dropped: the buffer starts empty.
                Finish(pa_stream_flush(stream_, nullptr, nullptr));
                Finish(pa_stream_cork(stream_, 0, nullptr, nullptr));
            }
            pa_threaded_mainloop_unlock(loop_);
            if (!ready) return false;
            corked_ = false;
            StartTiming();
            return true;
        }
        if (!ConnectContext()) return false;
        pa_threaded_mainloop_lock(loop_);
        SampleFormat samples{};
        samples.format = PA_SAMPLE_S16LE;
        samples.rate = SoundOutputRate;
        samples.channels = 1;
        stream_ = pa_stream_new(context_, "Sound effects", &samples, nullptr);
        bool ready = false;
        if (stream_) {
            pa_stream_set_state_callback(stream_, StreamState, this);
            pa_buffer_attr attr{};
            attr.maxlength = uint32_t(-1);
            attr.tlength = uint32_t(pa_usec_to_bytes(BufferMs * 1000, &samples));
            attr.prebuf = uint32_t(-1);
            attr.minreq = uint32_t(-1);
            attr.fragsize = uint32_t(-1);
            if (pa_stream_connect_playback(stream_, nullptr, &attr, PA_STREAM_ADJUST_LATENCY,
                                           nullptr, nullptr) >= 0) {
                for (;;) {
                    const pa_stream_state_t state = pa_stream_get_state(stream_);
                    if (state == PA_STREAM_READY) ready = true;
                    if (state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state)) break;
                    pa_threaded_mainloop_wait(loop_);
                }
            }
        }
        pa_threaded_mainloop_unlock(loop_);
        if (!ready) return false;
        StartTiming();
        return true;
    }

    // The stream is empty: its first frame goes out now.
    void StartTiming() {
        written_ = 0;
        frameZeroNs_ = NowNs();
    }

    // Mixes as much as the stream has room for; false when the stream or the server failed.
    bool Fill(std::size_t* frames, bool* sounded) {
        pa_threaded_mainloop_lock(loop_);
        bool ok = ContextReady() && pa_stream_get_state(stream_) == PA_STREAM_READY;
        const std::size_t room = ok ? pa_stream_writable_size(stream_) : 0;
        if (room == std::size_t(-1)) ok = false;
        if (ok && room >= 2) {
            *frames = room / 2;
            buffer_.resize(*frames);
            *sounded = shared_.mixer.Mix(buffer_.data(), *frames, Timing());
            ok = pa_stream_write(stream_, buffer_.data(), *frames * 2, nullptr, 0,
                                 PA_SEEK_RELATIVE) >= 0;
            written_ += int64_t(*frames);
        }
        pa_threaded_mainloop_unlock(loop_);
        return ok;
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

    // A second of silence: the stream closes (or, to compare, is corked), and the connection
    // stays, idle, for the next sound.
    void Silence() {
        pa_threaded_mainloop_lock(loop_);
        if (corkWhenSilent_) {
            Finish(pa_stream_cork(stream_, 1, nullptr, nullptr));
            corked_ = true;
        } else {
            CloseStream();
        }
        pa_threaded_mainloop_unlock(loop_);
    }

    static void Finish(pa_operation* operation) {
        if (operation) pa_operation_unref(operation);
    }

    // With the loop's lock held.
    void CloseStream() {
        if (!stream_) return;
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
        corked_ = false;
    }

    void Disconnect() {
        if (!loop_) return;
        pa_threaded_mainloop_lock(loop_);
        CloseStream();
        if (context_) {
            pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_context_disconnect(context_);
            pa_context_unref(context_);
            context_ = nullptr;
        }
        pa_threaded_mainloop_unlock(loop_);
        pa_threaded_mainloop_stop(loop_);
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
        shared_.audible = false;
    }

    Shared& shared_;
    bool corkWhenSilent_ = false;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    bool corked_ = false;
    std::vector<int16_t> buffer_;
    int64_t written_ = 0;      // frames written since the stream opened
    int64_t frameZeroNs_ = 0;  // when the first of them went out
};

// The stream's thread: connects at once, then sleeps until a request and plays until the
// silence after it.
void RunStream(std::shared_ptr<Shared> shared) {
    {
        Stream stream(*shared);
        stream.Connect();
        std::unique_lock lock(shared->mutex);
        for (;;) {
            shared->wake.wait(lock, [&] { return shared->woken || shared->quit; });
            if (shared->quit) break;
            shared->woken = false;
            lock.unlock();
            for (;;) {
                const bool played = stream.Play();
                shared->awake = false;
                // With no server the request is lost, and the next one tries again; an old one
                // is not played when a server comes back.
                if (!played) shared->mixer.Drop();
                if (!played || shared->quit) break;
                // A start that came just before `awake` fell would otherwise wait for the next.
                if (!shared->mixer.Pending() || shared->awake.exchange(true)) break;
            }
            lock.lock();
        }
    }
    std::lock_guard lock(shared->mutex);
    shared->done = true;
    shared->finished.notify_all();
}

class StreamOutput final : public SoundOutput {
public:
    StreamOutput() : shared_(std::make_shared<Shared>()) {
        thread_ = std::thread(RunStream, shared_);
    }

    ~StreamOutput() override {
        std::unique_lock lock(shared_->mutex);
        shared_->quit = true;
        shared_->wake.notify_all();  // under the mutex, so the sleeping thread cannot miss it
        // A server that stopped answering may hold the thread: the game ends all the same.
        const auto ended = [&] { return shared_->done; };
        if (shared_->finished.wait_for(lock, std::chrono::seconds(2), ended)) {
            lock.unlock();
            thread_.join();
        } else {
            lock.unlock();
            thread_.detach();
        }
    }

    void SetEffect(int channel, EffectSamples samples) override {
        shared_->mixer.SetEffect(channel, std::move(samples));
    }

    void Start(int channel) override {
        shared_->mixer.Start(channel, NowNs());
        Wake();
    }

    // One notification when the stream sleeps; nothing at all while it plays.
    void Wake() override {
        if (shared_->awake.exchange(true)) return;
        std::lock_guard lock(shared_->mutex);
        shared_->woken = true;
        shared_->wake.notify_all();
    }

    // A sleeping stream plays nothing, and a playing one sees the stop in its next buffer.
    void Stop(int channel) override { shared_->mixer.Stop(channel); }

    bool Audible() const override { return shared_->audible; }

private:
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace
}  // namespace tumbix::ui

extern "C" __attribute__((visibility("default"))) tumbix::ui::SoundOutput*
tumbix_create_sound_output() {
    return new tumbix::ui::StreamOutput;
}
