// The sound channel over Qt Multimedia. The end of a play is timed from the file's own length,
// since an effect with no audio device never tells us that it has finished.
#include "ui/wave_channel.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <sstream>
#include <vector>

#include <QAudioDevice>
#include <QDir>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include "settings/data_file.h"

namespace tumbix::ui {
namespace {

// Ten minutes: longer than any effect, and far inside the timer's int milliseconds.
constexpr uint64_t MaxWaveLengthMs = 10 * 60 * 1000;

uint32_t Le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t Le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

// Where a PCM wave file keeps its format and its samples; the sample count is what the file
// really holds, whatever its header claims.
struct WaveLayout {
    std::streamoff fmtAt = 0;
    uint32_t fmtSize = 0;
    std::streamoff dataAt = 0;
    uint64_t dataBytes = 0;
    uint32_t byteRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
};

std::optional<WaveLayout> ReadWaveLayout(std::istream& in) {
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;

    WaveLayout layout;
    // Walk the chunks until the samples; a chunk of odd size is followed by one pad byte.
    for (int chunks = 0; chunks < 64; ++chunks) {
        std::array<unsigned char, 8> head{};
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
        const uint32_t size = Le32(head.data() + 4);
        if (std::memcmp(head.data(), "fmt ", 4) == 0) {
            if (size < 16) return std::nullopt;
            layout.fmtAt = in.tellg();
            layout.fmtSize = size;
            std::array<unsigned char, 16> fmt{};
            if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) return std::nullopt;
            if (Le16(fmt.data()) != 1) return std::nullopt;  // PCM only
            layout.byteRate = Le32(fmt.data() + 8);
            layout.blockAlign = Le16(fmt.data() + 12);
            layout.bitsPerSample = Le16(fmt.data() + 14);
            if (layout.byteRate == 0) return std::nullopt;
            in.seekg(std::streamoff(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(head.data(), "data", 4) == 0) {
            if (layout.byteRate == 0) return std::nullopt;
            // A header may claim more samples than the file holds: only what is there plays.
            layout.dataAt = in.tellg();
            in.seekg(0, std::ios::end);
            const std::streamoff end = in.tellg();
            if (layout.dataAt < 0 || end < layout.dataAt) return std::nullopt;
            layout.dataBytes = std::min<uint64_t>(size, uint64_t(end - layout.dataAt));
            return layout;
        } else {
            in.seekg(std::streamoff(size) + (size & 1), std::ios::cur);
        }
        if (!in) return std::nullopt;
    }
    return std::nullopt;
}

// Qt's sound effect on PulseAudio drops what the stream still holds when the samples run out,
// which cuts off the last tenth of a second or more of a short effect. A copy of the file with
// half a second of silence after the samples lets the effect itself play whole. Null when no
// copy can be made; the caller then plays the file as it is.
QTemporaryFile* PaddedCopy(const std::string& path, QObject* owner) {
    const std::optional<std::string> bytes = ReadDataFile(path);
    if (!bytes) return nullptr;
    std::istringstream in(*bytes);
    const std::optional<WaveLayout> layout = ReadWaveLayout(in);
    constexpr uint64_t MaxCopiedBytes = 64u << 20;
    if (!layout || layout->dataBytes > MaxCopiedBytes || layout->fmtSize > 1024) return nullptr;
    const uint32_t align = std::max<uint16_t>(layout->blockAlign, 1);
    const uint64_t pad = uint64_t(layout->byteRate) / 2 / align * align;
    const uint64_t data = layout->dataBytes + (layout->dataBytes & 1);

    std::vector<char> out;
    auto put32 = [&out](uint64_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(char(v >> (8 * i)));
    };
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    put32(4 + 8 + layout->fmtSize + (layout->fmtSize & 1) + 8 + data + pad);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(layout->fmtSize);
    const std::size_t fmtStart = out.size();
    out.resize(fmtStart + layout->fmtSize + (layout->fmtSize & 1), 0);
    in.clear();
    in.seekg(layout->fmtAt);
    if (!in.read(out.data() + fmtStart, layout->fmtSize)) return nullptr;
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(layout->dataBytes + pad);
    const std::size_t dataStart = out.size();
    out.resize(dataStart + layout->dataBytes, 0);
    in.seekg(layout->dataAt);
    if (!in.read(out.data() + dataStart, std::streamsize(layout->dataBytes))) return nullptr;
    // Silence is 128 for unsigned 8-bit samples and 0 for the signed wider ones.
    out.resize(out.size() + pad, char(layout->bitsPerSample == 8 ? 128 : 0));
    if (layout->dataBytes & 1) out.push_back(0);

    auto* copy = new QTemporaryFile(QDir::tempPath() + "/tumbix-fx-XXXXXX.wav", owner);
    if (!copy->open() || copy->write(out.data(), qint64(out.size())) != qint64(out.size()) ||
        !copy->flush()) {
        delete copy;
        return nullptr;
    }
    return copy;
}

}  // namespace

std::optional<int> WaveLengthMs(const std::string& path) {
    // Read whole and without blocking: a pipe or a device in the file's place is no wave file.
    const std::optional<std::string> bytes = ReadDataFile(path);
    if (!bytes) return std::nullopt;
    std::istringstream in(*bytes);
    const std::optional<WaveLayout> layout = ReadWaveLayout(in);
    if (!layout) return std::nullopt;
    const uint64_t ms = (layout->dataBytes * 1000 + layout->byteRate - 1) / layout->byteRate;
    // A tiny byte rate still gives an absurd length; no effect runs that long.
    if (ms == 0) return std::nullopt;
    return static_cast<int>(std::min<uint64_t>(ms, MaxWaveLengthMs));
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
        QTemporaryFile* copy = PaddedCopy(FileName, effect_);  // goes with the effect
        effect_->setSource(QUrl::fromLocalFile(copy ? copy->fileName()
                                                    : QString::fromStdString(FileName)));
        if (copy) {
            // Once loaded the effect plays from memory: the copy need not outlive the loading,
            // so an end without the unload (a fatal report) leaves nothing behind.
            QSoundEffect* effect = effect_;
            QObject::connect(effect, &QSoundEffect::statusChanged, copy, [effect, copy] {
                if (effect->status() == QSoundEffect::Ready ||
                    effect->status() == QSoundEffect::Error) {
                    copy->remove();
                }
            });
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
