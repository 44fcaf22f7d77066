// Wave files through an audio sink.
#include "forms/qt/wave_sound.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <cstdint>

namespace forms::qt {
namespace {

// Puts the bytes together from the highest down, as the file stores the lowest first: 40 1F 00 00
// in hex gives 8000. The cast to unsigned char keeps bytes from 80 up from being sign-extended.
// The caller makes sure that four bytes are there.
std::uint32_t Read32(const QByteArray& bytes, qsizetype at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint16_t Read16(const QByteArray& bytes, qsizetype at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
constexpr std::uint16_t kMaxChannels = 32767;
constexpr std::uint32_t kMaxRate = 2147483647;

}  // namespace

std::optional<WaveData> DecodeWave(const QByteArray& bytes) {
  // The size field at offset 4 is not consulted; the walk below is bounded by the bytes really
  // present.
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return std::nullopt;
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint16_t bits = 0;
  bool have_format = false;
  std::optional<QByteArray> samples;
  qsizetype at = 12;
  while (at + 8 <= bytes.size()) {
    const QByteArray id = bytes.mid(at, 4);
    const qsizetype size = Read32(bytes, at + 4);
    const qsizetype body = at + 8;
    // A chunk that claims more than the file holds is cut to what is left, so a truncated file
    // still gives its samples.
    const qsizetype available = std::min<qsizetype>(size, bytes.size() - body);
    if (id == "fmt " && available >= 16) {
      tag = Read16(bytes, body);
      channels = Read16(bytes, body + 2);
      rate = Read32(bytes, body + 4);
      bits = Read16(bytes, body + 14);
      // In the extensible header the real tag is the first two bytes of the sub-format at offset
      // 24, so 26 bytes must be present to read it.
      if (tag == kExtensible && available >= 26) tag = Read16(bytes, body + 24);
      have_format = true;
    } else if (id == "data") {
      samples = bytes.mid(body, available);
    }
    // No chunk can follow one that is larger than the whole file. Leaving here also keeps such a
    // size out of the sum below.
    if (size > bytes.size()) break;
    // Chunks start at even offsets: after a body of 9 bytes one padding byte is skipped, so the
    // walk moves on by 10.
    at = body + size + (size & 1);
  }
  // The audio format holds the channel count in a short and the rate in an int: larger header values
  // would wrap into a negative frame size.
  if (!have_format || !samples || channels == 0 || channels > kMaxChannels || rate == 0 || rate > kMaxRate)
    return std::nullopt;
  WaveData data;
  data.format.setChannelCount(channels);
  data.format.setSampleRate(static_cast<int>(rate));
  if (tag == kPcm && bits == 8) {
    data.format.setSampleFormat(QAudioFormat::UInt8);
    data.samples = *samples;
  } else if (tag == kPcm && bits == 16) {
    data.format.setSampleFormat(QAudioFormat::Int16);
    data.samples = *samples;
  } else if (tag == kPcm && bits == 32) {
    data.format.setSampleFormat(QAudioFormat::Int32);
    data.samples = *samples;
  } else if (tag == kPcm && bits == 24) {
    // QAudioFormat has no 24-bit form, so each sample goes into the upper three bytes of a 32-bit
    // one with the lowest byte zero, which keeps its sign and relative loudness. Nine bytes make 3
    // samples and 12 bytes.
    data.format.setSampleFormat(QAudioFormat::Int32);
    const qsizetype count = samples->size() / 3;
    data.samples.resize(count * 4);
    for (qsizetype i = 0; i < count; ++i) {
      data.samples[i * 4] = 0;
      data.samples[i * 4 + 1] = (*samples)[i * 3];
      data.samples[i * 4 + 2] = (*samples)[i * 3 + 1];
      data.samples[i * 4 + 3] = (*samples)[i * 3 + 2];
    }
  } else if (tag == kFloat && bits == 32) {
    data.format.setSampleFormat(QAudioFormat::Float);
    data.samples = *samples;
  } else {
    return std::nullopt;
  }
  // Whole frames only.
  const int frame = data.format.bytesPerFrame();
  // Two 16-bit channels make a frame of 4 bytes, so 15 bytes are cut to 12. The frame size is not
  // zero, as the channel count and sample format have been set by now.
  data.samples.truncate(data.samples.size() - data.samples.size() % frame);
  return data;
}

WaveSound::WaveSound(std::optional<WaveData> data) : data_(std::move(data)) {}

WaveSound::~WaveSound() {
  if (sink_ == nullptr) return;
  // Stopped before it goes, and told nothing more on the way: no notification reaches a sound being closed.
  QObject::disconnect(sink_, nullptr, nullptr, nullptr);
  sink_->stop();
  // The sink reads from buffer_, so it is stopped and deleted before the buffer is closed.
  delete sink_.data();
  buffer_.close();
}

bool WaveSound::Playing() const { return sink_ != nullptr && sink_->state() == QAudio::ActiveState; }

void WaveSound::Play() {
  if (!data_ || data_->samples.isEmpty() || Playing()) return;
  // The sink is created at the first Play and kept for later ones. Without a device it stays null,
  // so the next Play looks for an output again.
  if (sink_ == nullptr) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // No audio output: the sound is not heard.
    if (device.isNull()) return;
    sink_ = new QAudioSink(device, data_->format);
    QObject::connect(sink_, &QAudioSink::stateChanged, sink_, [this](QAudio::State state) {
      // Played to its end: stopped, so that the next Play starts it from the beginning.
      if (state == QAudio::IdleState && sink_ != nullptr) sink_->stop();
    });
  }
  // The order matters: the sink must let go of the buffer first, and QBuffer ignores setData while
  // it is open. Opening it again puts the reading position at the start.
  sink_->stop();
  buffer_.close();
  buffer_.setData(data_->samples);
  buffer_.open(QIODevice::ReadOnly);
  sink_->start(&buffer_);
}

}  // namespace forms::qt
