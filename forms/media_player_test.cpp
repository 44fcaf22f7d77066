/*
 * Runs media players on a form against the headless backend, with small wave files written for
 * each test. The form's players open their files as the form is created, and the tests then read
 * the backend's record of plays, error boxes and closings. Time passes only when a test advances
 * it, so whether a sound is still playing is decided exactly.
 */
#include "forms/media_player.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/headless_test_fixture.h"
#include "textfiles/exception.h"
#include "textfiles/wave_file.h"

namespace forms {
namespace {

class SoundForm : public Form {
 public:
  // The players are members, so they already exist when this body sets their files; opening waits
  // until the form is loaded. MP1 is declared first and therefore opens first.
  SoundForm(Application& app, const std::string& first, const std::string& second) : Form(app) {
    MP1.SetFileName(first);
    MP1.SetAutoOpen(true);
    MP2.SetFileName(second);
    MP2.SetAutoOpen(true);
    OnCreate = [this] { created = true; };
  }
  bool created = false;
  MediaPlayer MP1{this};
  MediaPlayer MP2{this};
};

class MediaPlayerTest : public testing::HeadlessFileTest {
 protected:
  void SetUp() override {
    HeadlessFileTest::SetUp();
    // The explicit length 16 keeps the zero bytes inside the header; without it the string would
    // end at the first one. With 24 more zeros the file has 40 bytes.
    wave = Write("KeyBoard.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(24, '\0'));
    not_wave = Write("Broken.wav", "not a sound");
    // The same header cut at 12 bytes, before any "fmt " chunk, which the check refuses as not
    // playable.
    other_device = Write("Music.mp3", std::string("RIFF\x24\0\0\0WAVE", 12));
  }
  std::string wave, not_wave, other_device;
};

TEST_F(MediaPlayerTest, FilesThatCannotBeOpenedAreReportedWithTheSoundSystemsText) {
  struct Case {
    std::string file;
    std::string_view message;
  } cases[] = {
      {(dir / "Close.wav").string(), kSoundFileNotFound},
      {not_wave, kSoundFileNotPlayable},
      {other_device, kSoundFileNotPlayable},
  };
  for (const auto& c : cases) {
    try {
      CheckWaveFile(c.file);
      // Reached only when no exception came; without it a file wrongly accepted would pass
      // unnoticed.
      ADD_FAILURE() << c.file;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.file + ": " + std::string(c.message));
    }
  }
  EXPECT_NO_THROW(CheckWaveFile(wave));
}

TEST_F(MediaPlayerTest, AMissingSoundStopsTheStartWithExitCodeOne) {
  const std::string missing = (dir / "Close.wav").string();
  // The first player's file is good and the second's is missing, so creation fails after one sound
  // has opened.
  const int code = app.Start([&] { app.CreateForm<SoundForm>(wave, missing); });
  EXPECT_EQ(code, 1);
  EXPECT_EQ(app.MainForm(), nullptr);
  EXPECT_EQ(backend.LoopRuns(), 0);
  ASSERT_EQ(backend.ErrorBoxes().size(), 1u);
  EXPECT_EQ(backend.ErrorBoxes()[0].text, missing + ": " + std::string(kSoundFileNotFound));
}

TEST_F(MediaPlayerTest, PlayersOpenBeforeTheCreateHandler) {
  auto& form = app.CreateForm<SoundForm>(wave, wave);
  EXPECT_TRUE(form.MP1.IsOpen());
  EXPECT_TRUE(form.MP2.IsOpen());
  EXPECT_TRUE(form.created);
}

TEST_F(MediaPlayerTest, PlayDoesNotRestartASoundStillPlaying) {
  auto& form = app.CreateForm<SoundForm>(wave, wave);
  // With length 300, the second Play comes at 100 and starts nothing; the third comes at 400,
  // after the end, and starts the sound again. That makes three plays but two starts.
  backend.SetSoundLength(wave, 300);
  form.MP1.Play();
  backend.Advance(100);
  form.MP1.Play();  // still playing
  backend.Advance(300);
  form.MP1.Play();  // ended: from the beginning
  ASSERT_EQ(backend.SoundPlays().size(), 3u);
  EXPECT_TRUE(backend.SoundPlays()[0].started);
  EXPECT_FALSE(backend.SoundPlays()[1].started);
  EXPECT_TRUE(backend.SoundPlays()[2].started);
  EXPECT_EQ(backend.SoundStarts(wave), 2);
}

TEST_F(MediaPlayerTest, APlayerThatIsNotOpenPlaysNothing) {
  // AutoOpen is on, but an empty file name makes Loaded skip Open, so creating the form does not
  // throw.
  auto& form = app.CreateForm<SoundForm>("", "");
  form.MP1.Play();
  EXPECT_TRUE(backend.SoundPlays().empty());
}

// When the run ends, every sound stops and is closed, the last opened first, and the sound output is told,
// all before the forms and the application object go away.
TEST_F(MediaPlayerTest, TheEndOfTheRunClosesEverySoundInOrderBeforeTheFormsGo) {
  const std::string second = Write("Close.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(24, '\0'));
  SoundForm* form = nullptr;
  const int code = app.Start([&] {
    form = &app.CreateForm<SoundForm>(wave, second);
    // The run ends at once: the loop returns as a real one does after Terminate.
    app.Terminate();
  });
  EXPECT_EQ(code, 0);
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->MP1.IsOpen());
  EXPECT_FALSE(form->MP2.IsOpen());
  // wave was opened by MP1 and second by MP2, so second is closed first. The two files have
  // different names to make this order visible.
  EXPECT_EQ(backend.SoundShutdown(), (std::vector<std::string>{"close " + second, "close " + wave, "output closed"}));
}

// A run that has not ended keeps its sounds open (headless, the loop is still to be driven).
TEST_F(MediaPlayerTest, ARunThatGoesOnKeepsItsSounds) {
  SoundForm* form = nullptr;
  EXPECT_EQ(app.Start([&] { form = &app.CreateForm<SoundForm>(wave, wave); }), 0);
  EXPECT_TRUE(form->MP1.IsOpen());
  EXPECT_TRUE(backend.SoundShutdown().empty());
}

}  // namespace
}  // namespace forms
