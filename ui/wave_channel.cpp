// The sound channel over Qt Multimedia. The end of a play is timed from the file's own length,
// since an effect with no audio device never tells us that it has finished.
#include "ui/wave_channel.h"

#include <array>
#include <cstring>
#include <fstream>

#include <QAudioDevice>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace tumbix::ui {
namespace {

uint32_t Le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t Le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

}  // namespace

std::optional<int> WaveLengthMs(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;

    uint32_t byteRate = 0;
    // Walk the chunks until the samples; a chunk of odd size is followed by one pad byte.
    for (int chunks = 0; chunks < 64; ++chunks) {
        std::array<unsigned char, 8> head{};
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
        const uint32_t size = Le32(head.data() + 4);
        if (std::memcmp(head.data(), "fmt ", 4) == 0) {
            if (size < 16) return std::nullopt;
            std::array<unsigned char, 16> fmt{};
            if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) return std::nullopt;
            if (Le16(fmt.data()) != 1) return std::nullopt;  // PCM only
            byteRate = Le32(fmt.data() + 8);
            if (byteRate == 0) return std::nullopt;
            in.seekg(std::streamoff(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(head.data(), "data", 4) == 0) {
            if (byteRate == 0) return std::nullopt;
            return static_cast<int>((uint64_t(size) * 1000 + byteRate - 1) / byteRate);
        } else {
            in.seekg(std::streamoff(size) + (size & 1), std::ios::cur);
        }
        if (!in) return std::nullopt;
    }
    return std::nullopt;
}

WaveChannel::WaveChannel(int16_t index, DoneHandler done)
    : index_(index), done_(std::move(done)), context_(std::make_unique<QObject>()) {
    endTimer_ = new QTimer(context_.get());
    endTimer_->setSingleShot(true);
    QObject::connect(endTimer_, &QTimer::timeout, context_.get(), [this] { PlayEnded(); });
}

WaveChannel::~WaveChannel() = default;  // context_ takes the timer, the effect and the reports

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
    const std::optional<int> length = DeviceType == "WaveAudio" ? WaveLengthMs(FileName)
                                                                : std::nullopt;
    if (!length) {
        // A missing or broken file leaves the channel closed: its plays are silent no-ops.
        Report(NotifyFailure);
        return;
    }
    lengthMs_ = *length;
    position_ = 0;
    mode_ = ModeStopped;
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        effect_ = new QSoundEffect(context_.get());
        effect_->setSource(QUrl::fromLocalFile(QString::fromStdString(FileName)));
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
    if (effect_) {
        effect_->stop();
        effect_->play();
    }
    endTimer_->start(lengthMs_);
}

void WaveChannel::Halt() {
    if (mode_ != ModePlaying) return;
    endTimer_->stop();
    if (effect_) effect_->stop();
    mode_ = ModeStopped;
}

void WaveChannel::Close() {
    endTimer_->stop();
    if (effect_) {
        effect_->stop();
        delete effect_;
        effect_ = nullptr;
    }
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
