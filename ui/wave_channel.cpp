// SPDX-License-Identifier: MIT
// The sound channel: its modes and reports here, its sound through the sound output. The end of
// a play is timed from the file's own length, so it does not depend on the device or on whether
// there is one.
#include "ui/wave_channel.h"

#include <QObject>
#include <QTimer>

#include <mutex>
#include <thread>

#include "settings/data_file.h"

namespace tumbix::ui {

// Carries a decoded effect from its decoding thread back to the channel on the window thread.
// The channel clears `context` (under the lock) before it closes or opens again, so a decoding
// that ends later posts nothing; one posted before is dropped with the channel's context.
struct DecodeHandoff {
    std::mutex mutex;
    QObject* context = nullptr;
};

WaveChannel::WaveChannel(int16_t index, DoneHandler done)
    : index_(index), done_(std::move(done)), context_(std::make_unique<QObject>()) {
    endTimer_ = new QTimer(context_.get());
    endTimer_->setSingleShot(true);
    QObject::connect(endTimer_, &QTimer::timeout, context_.get(), [this] { PlayEnded(); });
}

WaveChannel::~WaveChannel() { Close(); }  // context_ takes the timer, the reports, the effect

void WaveChannel::SetCommand(const std::string& command) {
    command_ = command;
    if (command == "Open") Open();
    else if (command == "Play") Play();
    else if (command == "Stop") Halt();
    else if (command == "Prev") {
        Halt();
        position_ = 0;
    } else if (command == "Close") Close();
}

void WaveChannel::Open() {
    Close();
    // Read whole and without blocking: a pipe or a device in the file's place is no wave file.
    std::optional<std::string> bytes =
        DeviceType == "WaveAudio" ? ReadDataFile(FileName) : std::nullopt;
    const std::optional<WaveData> wave = bytes ? ParseWave(*bytes) : std::nullopt;
    // The length of the samples it decodes to, known from the header without decoding.
    const std::optional<int> length = wave ? WaveLengthMs(*wave) : std::nullopt;
    if (!length) {
        // A missing or broken file leaves the channel closed: its plays are silent no-ops.
        Report(NotifyFailure);
        return;
    }
    lengthMs_ = *length;
    position_ = 0;
    mode_ = ModeStopped;
    if (output_) Decode(std::move(*bytes));
    Report(NotifySuccessful);
}

void WaveChannel::Decode(std::string bytes) {
    // Decoding is bounded but may take a long file tens of milliseconds: never on the window
    // thread. A play before it ends keeps its time silently. The thread ends with the decoding
    // (a pool's would linger and wake the idle game later) and reaches the channel only
    // through the handoff, as an event on the window thread.
    decoding_ = std::make_shared<DecodeHandoff>();
    decoding_->context = context_.get();
    std::thread([handoff = decoding_, bytes = std::move(bytes), this] {
        const std::optional<WaveData> wave = ParseWave(bytes);
        std::vector<int16_t> samples;
        if (wave) samples = DecodeWave(*wave, SoundOutputRate);
        if (samples.empty()) return;
        auto effect = std::make_shared<const std::vector<int16_t>>(std::move(samples));
        std::lock_guard lock(handoff->mutex);
        if (!handoff->context) return;
        QMetaObject::invokeMethod(handoff->context, [this, handoff, effect] {
            if (handoff != decoding_) return;
            decoding_.reset();
            effect_ = effect;
            if (output_) output_->SetEffect(index_, effect_);
        }, Qt::QueuedConnection);
    }).detach();
}

void WaveChannel::CancelDecoding() {
    const std::shared_ptr<DecodeHandoff> handoff = std::move(decoding_);
    if (!handoff) return;
    std::lock_guard lock(handoff->mutex);
    handoff->context = nullptr;
}

void WaveChannel::Play() {
    if (mode_ == ModeNotOpen) return;
    // A repeated request restarts the effect from its start; the cut play reports nothing.
    if (mode_ == ModePlaying) position_ = 0;
    if (position_ >= lengthMs_ && lengthMs_ > 0) {
        // Nothing left to play until the channel is rewound.
        Report(NotifySuccessful);
        return;
    }
    mode_ = ModePlaying;
    // Only marks the channel: the output starts it from its first sample at its next buffer.
    if (output_ && effect_) output_->Start(index_);
    endTimer_->start(lengthMs_);
}

void WaveChannel::Halt() {
    if (mode_ != ModePlaying) return;
    endTimer_->stop();
    if (output_ && effect_) output_->Stop(index_);
    mode_ = ModeStopped;
}

void WaveChannel::Close() {
    Halt();
    CancelDecoding();
    if (output_ && effect_) output_->SetEffect(index_, nullptr);
    effect_.reset();
    mode_ = ModeNotOpen;
    position_ = 0;
}

void WaveChannel::PlayEnded() {
    mode_ = ModeStopped;
    position_ = lengthMs_;
    Report(NotifySuccessful);
}

void WaveChannel::Report(int16_t code) {
    if (!Notify || !done_) return;
    // Reports arrive as events between other events, never inside the command that caused them.
    QTimer::singleShot(0, context_.get(), [this, code] { done_(index_, code); });
}

}  // namespace tumbix::ui
