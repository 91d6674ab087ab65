// SPDX-License-Identifier: MIT
// One sound channel: a wave-file player driven by the command strings "Open", "Play", "Stop",
// "Prev" and "Close" on the device type "WaveAudio", with a completion report.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/sound_output.h"
#include "ui/wave_file.h"

class QObject;
class QTimer;

namespace tumbix::ui {

class WaveChannel {
public:
    static constexpr int16_t ModeNotOpen = 524;
    static constexpr int16_t ModeStopped = 525;
    static constexpr int16_t ModePlaying = 526;

    static constexpr int16_t NotifySuccessful = 1;
    static constexpr int16_t NotifySuperseded = 2;
    static constexpr int16_t NotifyAborted = 4;
    static constexpr int16_t NotifyFailure = 8;

    using DoneHandler = std::function<void(int16_t channel, int16_t notifyCode)>;

    WaveChannel(int16_t index, DoneHandler done);
    // Closes the channel, so the output forgets its effect: the output must outlive it.
    ~WaveChannel();
    WaveChannel(const WaveChannel&) = delete;
    WaveChannel& operator=(const WaveChannel&) = delete;

    // Settings read by the next command. Wait and Shareable are kept only because the set-up
    // writes them: every command returns at once and no device is held exclusively.
    bool Notify = false;
    bool Wait = true;
    bool Shareable = true;
    std::string DeviceType;
    std::string FileName;
    int UpdateInterval = 1000;

    // Carries out one command at once; an unknown command is ignored.
    void SetCommand(const std::string& command);
    const std::string& Command() const { return command_; }

    int16_t Mode() const { return mode_; }
    // 0 at the start of the file; its length once a play has reached the end.
    int Position() const { return position_; }
    int LengthMs() const { return lengthMs_; }
    // Where the channel's effect is heard, taken by the next "Open"; without one (or without a
    // device behind it) the channel keeps time silently.
    void SetOutput(SoundOutput* output) { output_ = output; }
    // Whether sound actually reaches a device: the effect has been decoded and handed to an
    // output that has one.
    bool Audible() const { return output_ && effect_ && output_->Audible(); }

private:
    void Open();
    void Play();
    void Halt();
    void Close();
    void PlayEnded();
    void Report(int16_t code);
    void Decode(std::string bytes);
    void CancelDecoding();

    int16_t index_;
    DoneHandler done_;
    std::string command_;
    int16_t mode_ = ModeNotOpen;
    int position_ = 0;
    int lengthMs_ = 0;
    // Owns the queued reports and the timer, so nothing fires once the channel is gone.
    std::unique_ptr<QObject> context_;
    QTimer* endTimer_ = nullptr;
    SoundOutput* output_ = nullptr;
    // Decoded once after "Open", off the window thread; the output mixes it from memory.
    EffectSamples effect_;
    // The decoding under way, if any; a newer "Open" or a "Close" cancels it.
    std::shared_ptr<struct DecodeHandoff> decoding_;
};

}  // namespace tumbix::ui
