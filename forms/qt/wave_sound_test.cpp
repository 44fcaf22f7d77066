/*
 * Tests the wave decoder on files built in memory and the player through a backend. The helpers
 * write RIFF/WAVE bytes field by field, so that a test can ask for header values no ordinary file
 * has. The decoder test needs no device, and the refusal test compares the error messages of the
 * Qt and headless backends. The last test plays a tone, records the sound server's output with
 * external tools and measures its loudness; it is skipped if no server answers.
 */
#include "forms/qt/wave_sound.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "forms/headless_backend.h"
#include "forms/headless_test_fixture.h"
#include "forms/qt/qt_test_fixture.h"
#include "textfiles/exception.h"
#include "textfiles/wave_file.h"

namespace forms::qt {
namespace {

// Writes the low byte first. The masks also suit negative samples: -2 comes out as FE FF, its
// 16-bit two's complement form.
void Put16(std::string& out, int v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
// The parameter is unsigned, so a rate of -1 passed as an int is written as four FF bytes, which
// is how the test gets a rate of 2^32-1.
void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A RIFF/WAVE file of the given format and sample bytes.
std::string WaveFile(int tag, int bits, int channels, int rate, const std::string& samples) {
  std::string fmt;
  Put16(fmt, tag);
  Put16(fmt, channels);
  Put32(fmt, rate);
  // Bytes per second, worked out in unsigned numbers so that extreme rates wrap instead of
  // overflowing a signed int. For 8000 Hz, 2 channels and 16 bits it is 32000, and the frame size
  // below is 4.
  Put32(fmt, static_cast<std::uint32_t>(rate) * static_cast<std::uint32_t>(channels) * bits / 8);
  Put16(fmt, static_cast<std::uint32_t>(channels) * bits / 8);
  Put16(fmt, bits);
  std::string out = "RIFF";
  // Counts everything after this field: 4 for "WAVE", 8 for each of the two chunk headers, the
  // format and the samples. With the 16-byte format written here that is 36 plus the samples.
  Put32(out, static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + samples.size()));
  out += "WAVEfmt ";
  Put32(out, static_cast<std::uint32_t>(fmt.size()));
  out += fmt;
  out += "data";
  Put32(out, static_cast<std::uint32_t>(samples.size()));
  return out + samples;
}

// A 16-bit mono tone of 440 Hz at half the full scale.
std::string Tone(int rate, double seconds) {
  std::string samples;
  // A rate of 8000 for 0.01 seconds gives 80 samples, enough for a valid file in the tests that
  // never listen to it.
  const int count = static_cast<int>(rate * seconds);
  for (int i = 0; i < count; ++i)
    Put16(samples, static_cast<int>(16384 * std::sin(2 * M_PI * 440.0 * i / rate)));
  return WaveFile(1, 16, 1, rate, samples);
}

// A case without a format is one that must be refused. The two cases around the channel limit
// differ by one channel: 32767 channels of 2 bytes make exactly one frame of 65534 bytes and pass,
// while 32768 are refused.
TEST(DecodeWaveTest, IntegerAndFloatSamplesAreDecodedAndOtherFormsAreNot) {
  struct Case {
    int tag;
    int bits;
    int channels;
    std::string samples;
    std::optional<QAudioFormat::SampleFormat> format;
    qsizetype bytes;
  } cases[] = {
      {1, 8, 1, std::string(10, '\x80'), QAudioFormat::UInt8, 10},
      {1, 16, 2, std::string(16, '\0'), QAudioFormat::Int16, 16},
      {1, 16, 2, std::string(15, '\0'), QAudioFormat::Int16, 12},  // whole frames only
      {1, 24, 1, std::string(9, '\1'), QAudioFormat::Int32, 12},
      {1, 32, 1, std::string(8, '\0'), QAudioFormat::Int32, 8},
      {3, 32, 1, std::string(8, '\0'), QAudioFormat::Float, 8},
      {2, 4, 1, std::string(8, '\0'), std::nullopt, 0},  // compressed wave audio
      {1, 12, 1, std::string(8, '\0'), std::nullopt, 0},
      // More channels than the audio format holds would wrap into a negative frame size.
      {1, 16, 32767, std::string(65534, '\0'), QAudioFormat::Int16, 65534},
      {1, 16, 32768, std::string(65536, '\0'), std::nullopt, 0},
      {1, 8, 65535, std::string(65535, '\0'), std::nullopt, 0},
  };
  for (const Case& c : cases) {
    const std::string file = WaveFile(c.tag, c.bits, c.channels, 8000, c.samples);
    const auto data = DecodeWave(QByteArray::fromStdString(file));
    // Asserted and not just expected, because the lines after the skip read both optionals.
    ASSERT_EQ(data.has_value(), c.format.has_value()) << c.tag << "/" << c.bits;
    if (!data) continue;
    EXPECT_EQ(data->format.sampleFormat(), *c.format);
    EXPECT_EQ(data->format.channelCount(), c.channels);
    EXPECT_EQ(data->format.sampleRate(), 8000);
    // The size is that of the decoded samples, so it shows the growth from 24 to 32 bits (9 to 12)
    // and the cut to whole frames (15 to 12).
    EXPECT_EQ(data->samples.size(), c.bytes);
  }
  EXPECT_FALSE(DecodeWave(QByteArray::fromStdString(WaveFile(1, 16, 1, 0, "ab"))).has_value());
  EXPECT_FALSE(DecodeWave(QByteArray::fromStdString(WaveFile(1, 8, 1, -1, "ab"))).has_value()) << "rate 2^32-1";
  EXPECT_FALSE(DecodeWave("RIFF\4\0\0\0WAVE").has_value());
  EXPECT_FALSE(DecodeWave("not a wave file").has_value());
}

class WaveSoundTest : public testing::QtTest {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) { return folder_.Write(name, bytes); }

 private:
  // Declared before dir, which is a reference into it: members are initialised in the order of
  // declaration, so the folder must come first.
  forms::testing::TestFolder folder_{"forms_qt_"};

 protected:
  const std::filesystem::path& dir = folder_.dir;
};

// The message of the error a backend gives for opening a sound file; empty when it opens.
template <class B>
std::string OpenError(B& backend, const std::string& name) {
  // Only the library's own Exception is turned into text; any other exception leaves the function
  // and fails the test.
  try {
    backend.OpenSound(name);
  } catch (const Exception& error) {
    return error.Message();
  }
  return "";
}

TEST_F(WaveSoundTest, BothBackendsRefuseTheSameFiles) {
  HeadlessBackend headless;
  // The checks after the loop pick names by index (0 missing, 1 plain text, 4 playable), so new
  // files belong at the end.
  const std::string names[] = {
      (dir / "missing.wav").string(),
      Write("text.wav", "just text"),
      Write("short.wav", "RIFF"),
      Write("tone.mp3", Tone(8000, 0.01)),
      Write("tone.wav", Tone(8000, 0.01)),
      Write("compressed.wav", WaveFile(2, 4, 1, 8000, std::string(8, '\0'))),
  };
  for (const std::string& name : names)
    EXPECT_EQ(OpenError(backend, name), OpenError(headless, name)) << name;
  EXPECT_EQ(OpenError(backend, names[0]), names[0] + ": " + std::string(kSoundFileNotFound));
  EXPECT_EQ(OpenError(backend, names[1]), names[1] + ": " + std::string(kSoundFileNotPlayable));
  EXPECT_EQ(OpenError(backend, names[4]), "");
}

bool SoundServerAnswers() {
  QProcess info;
  info.start("pactl", {"info"});
  // Also false when pactl is not installed, since a process that never started does not finish.
  // The wait is limited to three seconds so a server that hangs leads to a skip.
  return info.waitForFinished(3000) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0;
}

// The root mean square of 16-bit little-endian samples.
double Rms(const QByteArray& raw) {
  // Two bytes make a sample, so an odd byte left at the end of a recording is dropped. An empty
  // recording counts as silence and avoids dividing by zero.
  const qsizetype count = raw.size() / 2;
  if (count == 0) return 0;
  double sum = 0;
  for (qsizetype i = 0; i < count; ++i) {
    // The two bytes are joined as an int and then narrowed, so that FF FF becomes -1 and not
    // 65535.
    const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(raw[2 * i]) |
                                                  (static_cast<unsigned char>(raw[2 * i + 1]) << 8));
    sum += static_cast<double>(sample) * sample;
  }
  return std::sqrt(sum / static_cast<double>(count));
}

TEST_F(WaveSoundTest, APlayedToneIsHeardOnTheSoundServer) {
  if (!SoundServerAnswers())
    GTEST_SKIP() << "no PulseAudio server answers (pactl info failed); start one with "
                    "scripts/sound-server";
  QProcess sinks;
  sinks.start("pactl", {"list", "short", "sinks"});
  sinks.waitForFinished(3000);
  const bool null_sink = sinks.readAllStandardOutput().contains("zorvane_null");
  // Listens to the null sink when the server lists it, and to the default output otherwise.
  const QString monitor = null_sink ? "zorvane_null.monitor" : "@DEFAULT_MONITOR@";

  auto sound = backend.OpenSound(Write("tone.wav", Tone(44100, 1.0)));
  // Playing belongs to WaveSound and not to the Sound interface, so the test needs the concrete
  // type.
  auto* wave = dynamic_cast<WaveSound*>(sound.get());
  ASSERT_NE(wave, nullptr);

  QProcess recorder;
  const QString recording = QString::fromStdString((dir / "recorded.raw").string());
  recorder.start("parec", {"-d", monitor, "--raw", "--format=s16le", "--rate=44100", "--channels=1",
                           "--latency-msec=20", recording});
  ASSERT_TRUE(recorder.waitForStarted(3000));
  // Plays once the recording runs (within a few seconds).
  for (int i = 0; i < 250 && QFileInfo(recording).size() < 4410; ++i) Pump(20);
  // At 44100 mono samples of 2 bytes a second, 4410 bytes are a twentieth of a second. The loop
  // above waits up to 250 times 20 ms, about 5 seconds, for them.
  ASSERT_GE(QFileInfo(recording).size(), 4410)
      << "the recorder records nothing: " << recorder.readAllStandardError().toStdString();
  sound->Play();
  EXPECT_TRUE(wave->Playing());
  // Still playing: a second Play lets it go on.
  sound->Play();
  EXPECT_TRUE(wave->Playing());
  // Longer than the one-second tone, so that all of it can pass through the server before the
  // recorder is stopped.
  Pump(1200);
  recorder.terminate();
  recorder.waitForFinished(3000);
  QFile file(recording);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray recorded = file.readAll();
  // Half a second of sound at this rate and format.
  ASSERT_GT(recorded.size(), 44100);
  // A sine with a peak of 16384 has a root mean square of about 11585. The bar of 1000 leaves room
  // for silence around the tone and a lower volume, yet is far above an empty recording.
  EXPECT_GT(Rms(recorded), 1000.0) << "recorded " << recorded.size() << " bytes from "
                                   << monitor.toStdString();

  // Played to its end: the next Play starts it again.
  for (int i = 0; i < 100 && wave->Playing(); ++i) Pump(20);
  EXPECT_FALSE(wave->Playing());
  // The test ends while this second run is playing, so the destructor also has to stop an active
  // sink.
  sound->Play();
  EXPECT_TRUE(wave->Playing());
}

}  // namespace
}  // namespace forms::qt
