// SPDX-License-Identifier: MIT
// The sound channel: its modes and reports here, its sound through the sound output. The end of
// a play is timed from the file's own length, so it does not depend on the device or on whether
// there is one.
#include "ui/wave_channel.h"

#include <QObject>
#include <QTimer>

#include "settings/data_file.h"

namespace tumbix::ui {
namespace {

constexpr std::size_t MaxEffectFrames = std::size_t(MaxEffectSeconds) * SoundOutputRate;

}  // namespace

WaveChannel::WaveChannel(int16_t index, DoneHandler done)
    : index_(index), done_(std::move(done)), context_(std::make_unique<QObject>()) {
    endTimer_ = new QTimer(context_.get());
    endTimer_->setSingleShot(true);
    QObject::connect(endTimer_, &QTimer::timeout, context_.get(), [this] { PlayEnded(); });
}

WaveChannel::~WaveChannel() { Close(); }  // context_ takes the timer and the reports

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
    const std::optional<std::string> bytes =
        DeviceType == "WaveAudio" ? ReadDataFile(FileName) : std::nullopt;
    const std::optional<WaveData> wave = bytes ? ParseWave(*bytes) : std::nullopt;
    const std::optional<int> length = wave ? WaveLengthMs(*wave) : std::nullopt;
    if (!length) {
        // A missing or broken file leaves the channel closed: its plays are silent no-ops.
        Report(NotifyFailure);
        return;
    }
    lengthMs_ = *length;
    position_ = 0;
    mode_ = ModeStopped;
    if (output_) {
        std::vector<int16_t> samples = DecodeWave(*wave, SoundOutputRate, MaxEffectFrames);
        if (!samples.empty()) {
            effect_ = std::make_shared<const std::vector<int16_t>>(std::move(samples));
            output_->SetEffect(index_, effect_);
        }
    }
    Report(NotifySuccessful);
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
