// The game's sound without a sound card: the library's start-up and shutdown, the
// effects the rules ask for, the music loop over the Music folder, and the volumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "audio/game_audio.h"
#include "game/moves.h"
#include "tests/unit/fake_audio_device.h"
#include "tests/unit/main_form_fixture.h"

namespace qs::testing {
namespace {

namespace fs = std::filesystem;
using audio::SoundEffect;

// ---- Effects as the rules ask for them ------------------------------------------

class EffectRequestTest : public MainFormTest {
 public:
  // The worker starts at column 2, the box at column 4 and the place at column 6, so three presses
  // give a walk, a push and a push onto the place.
  void SetUp() override {
    StartWith({{"#######",
                "#@ $ .#",
                "#######"}});
  }
};

TEST_F(EffectRequestTest, WalkPushOntoFloorThenOntoThePlace) {
  // The down arrow walks along the row toward higher columns.
  PressAndSettle(vkDown);
  EXPECT_EQ(state().WorkerCol, 3);
  EXPECT_TRUE(services.effects.empty()) << "a walk without a push requests nothing";
  // The second press pushes the box from column 4 to column 5 and requests exactly one push sound.
  PressAndSettle(vkDown);
  ASSERT_EQ(services.effects.size(), 1u);
  EXPECT_EQ(services.effects[0], SoundEffect::PushSound);
  PressAndSettle(vkDown);  // onto the place: solved
  // The push onto the place requests PlaceSound instead of PushSound, then one victory sound, so
  // three effects in all.
  ASSERT_EQ(services.effects.size(), 3u);
  EXPECT_EQ(services.effects[1], SoundEffect::PlaceSound);
  EXPECT_TRUE(services.effects[2] == SoundEffect::VictorySound1 || services.effects[2] == SoundEffect::VictorySound2 ||
              services.effects[2] == SoundEffect::VictorySound3);
}

TEST_F(EffectRequestTest, NothingIsRequestedWithTheSwitchOff) {
  // Only the requests are gated by the switch; the level is still won, as VictoryPending shows.
  form->FormOpt->bcbEnableSounds.SetChecked(false);
  for (int i = 0; i < 3; ++i) PressAndSettle(vkDown);
  EXPECT_TRUE(state().VictoryPending);
  EXPECT_TRUE(services.effects.empty());
}

TEST_F(EffectRequestTest, OneVictorySoundPerWinAndAllThreeOverManyWins) {
  // A fixed seed makes the choice among the three victory sounds repeatable, so thirty wins are
  // bound to reach all of them.
  form->SeedRandom(7);
  std::set<SoundEffect> heard;
  for (int win = 0; win < 30; ++win) {
    // The same board is loaded again and the effects list emptied, so each round counts only its
    // own win.
    form->labLevelClick();  // the same board again
    services.effects.clear();
    for (int i = 0; i < 3; ++i) PressAndSettle(vkDown);
    ASSERT_TRUE(state().VictoryPending);
    // Anything other than a push or place sound is counted as a victory sound.
    const auto victories = std::count_if(services.effects.begin(), services.effects.end(), [](SoundEffect e) {
      return e != SoundEffect::PushSound && e != SoundEffect::PlaceSound;
    });
    ASSERT_EQ(victories, 1) << "win " << win;
    // The victory sound is the last effect of a win.
    heard.insert(services.effects.back());
  }
  EXPECT_EQ(heard.size(), 3u);
}

// ---- The sound library --------------------------------------------------------

struct Shown {
  std::string caption, text;
};

class AudioTest : public ::testing::Test {
 public:
  // The folder is named from the process id and the test name so runs do not share files; anything
  // left over is removed first.
  AudioTest() : dir(fs::temp_directory_path() / ("qs_audio_" + std::to_string(::getpid()) + "_" + Name())) {
    fs::remove_all(dir);
    fs::create_directories(dir / "sys");
    fs::create_directories(dir / "Music");
  }
  ~AudioTest() override { fs::remove_all(dir); }

  static std::string Name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
  // The default content makes a non-empty file; passing an empty string makes an empty one, which
  // the music scan leaves out.
  void File(const fs::path& relative, const std::string& bytes = "MThd") {
    fs::create_directories((dir / relative).parent_path());
    std::ofstream(dir / relative, std::ios::binary) << bytes;
  }
  // Built on first use, so a test can first change the device or the sound font list; the callback
  // records every message box's caption and text.
  audio::GameAudio& Audio() {
    if (!audio) {
      audio = std::make_unique<audio::GameAudio>(
          device, [this](const std::string& c, const std::string& t) { shown.push_back({c, t}); }, dir.string(),
          sound_fonts);
    }
    return *audio;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const Shown& s : shown) t.push_back(s.text);
    return t;
  }

  fs::path dir;
  std::vector<std::string> sound_fonts{"/font.sf2"};
  FakeAudioDevice device;
  std::vector<Shown> shown;
  std::unique_ptr<audio::GameAudio> audio;
};

TEST_F(AudioTest, StartUpLoadsEachEffectOnceAndPlaysTheOneAsked) {
  EXPECT_EQ(Audio().SetUpSound(), audio::SoundSystem::SetUp::Running);
  const std::string sys = dir.string() + "/sys/";
  // The device is opened once, the five effects are loaded from sys in a fixed order, each once,
  // and only then is the sound font set.
  EXPECT_EQ(device.log, (std::vector<std::string>{"open 44100 512", "load effect " + sys + "push1.mp3",
                                                 "load effect " + sys + "push2.mp3", "load effect " + sys + "amazing.mp3",
                                                 "load effect " + sys + "brilliant.mp3",
                                                 "load effect " + sys + "excellent.mp3", "soundfont /font.sf2"}));
  const struct { SoundEffect effect; const char* file; } cases[] = {
      {SoundEffect::PushSound, "push1.mp3"},       {SoundEffect::PlaceSound, "push2.mp3"},
      {SoundEffect::VictorySound1, "amazing.mp3"}, {SoundEffect::VictorySound2, "brilliant.mp3"},
      {SoundEffect::VictorySound3, "excellent.mp3"}};
  for (const auto& c : cases) {
    device.log.clear();
    Audio().Effects().PlayEffect(c.effect);
    Audio().Effects().PlayEffect(c.effect);  // again from its beginning
    // Played reduces the log to bare file names.
    EXPECT_EQ(device.Played(), (std::vector<std::string>{c.file, c.file}));
  }
  EXPECT_TRUE(shown.empty());
}

TEST_F(AudioTest, ShutdownStopsFreesThePushSoundFirstAndClosesOnce) {
  Audio().SetUpSound();
  device.log.clear();
  Audio().ShutDownSound();
  Audio().ShutDownSound();
  ASSERT_GE(device.log.size(), 3u);
  // Effects stop first, then push1.mp3 is freed before anything else.
  EXPECT_EQ(device.log[0], "stop effects");
  EXPECT_EQ(device.log[1], "free " + dir.string() + "/sys/push1.mp3");
  EXPECT_EQ(device.log.back(), "close");
  // The second ShutDownSound adds no second close.
  EXPECT_EQ(std::count(device.log.begin(), device.log.end(), "close"), 1);
  device.log.clear();
  Audio().Effects().PlayEffect(SoundEffect::PushSound);
  EXPECT_TRUE(device.log.empty()) << "nothing reaches the library after shutdown";
}

TEST_F(AudioTest, AnotherLibraryVersionStopsTheProgramWithItsMessage) {
  // Another minor version than the one the message names is refused before anything is opened.
  device.linked = {2, 8, 0};
  EXPECT_EQ(Audio().SetUpSound(), audio::SoundSystem::SetUp::WrongVersion);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"SDL2_mixer version 2.6 was not loaded"}));
  EXPECT_TRUE(device.log.empty()) << "nothing is opened";
  device.linked = {2, 6, 9};
  shown.clear();
  // Resetting makes Audio() build a new GameAudio on the changed device.
  audio.reset();
  EXPECT_EQ(Audio().SetUpSound(), audio::SoundSystem::SetUp::Running) << "another patch level is the same library";
}

TEST_F(AudioTest, WithNoOutputTheGameSaysSoOnceAndStaysSilent) {
  device.can_open = false;
  File("Music/a.mid");
  EXPECT_EQ(Audio().SetUpSound(), audio::SoundSystem::SetUp::Silent);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Can't initialize digital sound system"}));
  // The message box has an empty caption.
  EXPECT_EQ(shown[0].caption, "");
  device.log.clear();
  Audio().Effects().PlayEffect(SoundEffect::PushSound);
  Audio().ActivateMusic(true);
  Audio().ApplyVolumes(30, 33);
  Audio().Volumes().KeepVolumes();
  Audio().Volumes().RestoreVolumes();
  // None of the effect, music, volume, keep or restore calls reaches the device once the output
  // could not be opened.
  EXPECT_TRUE(device.log.empty());
  EXPECT_EQ(device.effect_volume, 128) << "no output, no volume";
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(AudioTest, AMissingOrBrokenEffectIsNamedOnceAndTheOthersPlay) {
  // Two effects fail to load; one message names both, and the others are still loaded.
  device.bad_files = {"push2.mp3", "brilliant.mp3"};
  Audio().SetUpSound();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].text.find("push2.mp3: bad file"), std::string::npos) << shown[0].text;
  EXPECT_NE(shown[0].text.find("brilliant.mp3"), std::string::npos);
  device.log.clear();
  for (SoundEffect e : {SoundEffect::PushSound, SoundEffect::PlaceSound, SoundEffect::VictorySound2}) {
    Audio().Effects().PlayEffect(e);
  }
  // PlaceSound and VictorySound2 come from the broken files, so only the push sound plays.
  EXPECT_EQ(device.Played(), (std::vector<std::string>{"push1.mp3"}));
}

// ---- Music ---------------------------------------------------------------------

TEST_F(AudioTest, TheScanListsNonEmptyFilesOfAnyNameButNoFolders) {
  File("Music/b.mid");
  File("Music/a.mid");
  File("Music/notes.txt", "not music, still listed");
  File("Music/empty.mid", "");
  File("Music/sub/c.mid");
  fs::create_directories(dir / "Music" / "empty folder");
  // Names are sorted, a before b; the empty file, the subfolder and the files inside it are left
  // out, while the text file stays.
  EXPECT_EQ(audio::ScanMusicFolder(dir.string()), (std::vector<std::string>{"a.mid", "b.mid", "notes.txt"}));
  fs::remove_all(dir / "Music");
  // A missing Music folder gives an empty list.
  EXPECT_TRUE(audio::ScanMusicFolder(dir.string()).empty());
}

class MusicTest : public AudioTest {
 public:
  // The log is cleared after start-up so each music case sees only music traffic.
  void SetUp() override {
    for (const char* name : {"1.mid", "2.mid", "3.mid"}) File(fs::path("Music") / name);
    Audio().SetUpSound();
    device.log.clear();
  }
  audio::MusicPlayer& Music() { return Audio().Music(); }
};

TEST_F(MusicTest, TheLoopPlaysTheFolderInOrderAndWrapsToTheFirst) {
  Audio().ActivateMusic(true);
  EXPECT_EQ(Music().MusicState, audio::MusicPlayer::kStarted);
  for (int i = 0; i < 3; ++i) Audio().SongEnded();
  EXPECT_EQ(device.Played(), (std::vector<std::string>{"1.mid", "2.mid", "3.mid", "1.mid"}));
  // After 1, 2, 3 the third song end wraps to the first song, and SongIndex is back at 0.
  EXPECT_EQ(Music().SongIndex, 0);
  // Each song was closed before the next was opened: never two at once.
  int open = 0;
  // A count rises on each load of music and falls on each free; every load must find it at zero.
  for (const std::string& line : device.log) {
    if (line.rfind("load music", 0) == 0) {
      EXPECT_EQ(++open, 1) << line;
    }
    if (line.rfind("free ", 0) == 0) --open;
  }
}

TEST_F(MusicTest, ActivationStartsTheFirstSongOfAFreshScanOnlyWithMusicOn) {
  Audio().ActivateMusic(false);
  EXPECT_TRUE(device.Played().empty());
  // Activation with music off only moves the state to kActivated.
  EXPECT_EQ(Music().MusicState, audio::MusicPlayer::kActivated);
  Audio().SongEnded();
  EXPECT_EQ(device.Played(), (std::vector<std::string>{"2.mid"})) << "state 0: a notification still moves on";
  Audio().SongEnded();
  // 0.mid sorts before 1.mid, so the fresh scan on the next activation makes it the first song.
  File("Music/0.mid");
  device.log.clear();
  Audio().ActivateMusic(true);  // after a dialog closed
  EXPECT_EQ(device.Played(), (std::vector<std::string>{"0.mid"}));
}

TEST_F(MusicTest, SwitchingOffStopsAtOnceAndOnStartsTheStoredSong) {
  Audio().ActivateMusic(true);
  device.log.clear();
  Music().bcbEnableMusicClick(false);
  // Switching off halts the music and frees the current song's file right away.
  EXPECT_EQ(device.log, (std::vector<std::string>{"halt music", "free " + dir.string() + "/Music/1.mid"}));
  EXPECT_EQ(Music().MusicState, audio::MusicPlayer::kSwitchedOff);
  Audio().SongEnded();
  EXPECT_TRUE(device.Played().empty()) << "no further song while off";

  // The stored value is a zero-based index into the song list: 2 plays 3.mid and 1 plays 2.mid,
  // while 7 and -4 lie outside the three songs and start the first.
  const struct { int stored; const char* plays; } cases[] = {{2, "3.mid"}, {1, "2.mid"}, {7, "1.mid"}, {-4, "1.mid"}};
  for (const auto& c : cases) {
    Music().bcbEnableMusicClick(false);
    Music().SetStoredSong(c.stored);
    device.log.clear();
    Music().bcbEnableMusicClick(true);
    EXPECT_EQ(device.Played(), (std::vector<std::string>{c.plays})) << "stored " << c.stored;
    EXPECT_EQ(Music().MusicState, audio::MusicPlayer::kStarted);
  }
}

TEST_F(MusicTest, AnEmptyFolderPlaysNothingAndSaysNothing) {
  // The only file left is empty, so the scan finds no songs.
  fs::remove_all(dir / "Music");
  fs::create_directories(dir / "Music");
  File("Music/empty.mid", "");
  Audio().ActivateMusic(true);
  Music().bcbEnableMusicClick(true);
  Audio().SongEnded();
  EXPECT_TRUE(device.Played().empty());
  EXPECT_TRUE(shown.empty());
}

TEST_F(MusicTest, ABrokenSongIsNamedOnceInAnInformationBoxAndPassedOver) {
  device.bad_files = {"1.mid"};
  // Each activation starts over at 1.mid, passes over it and plays 2.mid, but the broken file is
  // named only on the first try.
  for (int activation = 0; activation < 3; ++activation) Audio().ActivateMusic(true);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Information");
  EXPECT_NE(shown[0].text.find("1.mid"), std::string::npos) << shown[0].text;
  EXPECT_EQ(device.Played(), (std::vector<std::string>{"2.mid", "2.mid", "2.mid"}));
  device.bad_files = {"1.mid", "2.mid", "3.mid"};
  device.log.clear();
  Audio().SongEnded();  // every song broken: one round, then silence
  EXPECT_TRUE(device.Played().empty());
  // With every song broken, each of the three is tried once on the song end and then the loop
  // stops.
  EXPECT_EQ(std::count_if(device.log.begin(), device.log.end(),
                          [](const std::string& l) { return l.rfind("load music", 0) == 0; }),
            3);
}

TEST_F(AudioTest, EachOpenOfASongMayShowItsOwnBox) {
  Audio().SetUpSound();
  device.bad_files = {"a.mid", "b.mid"};
  audio::SeqControl& seq = Audio().Seq();
  const std::string music = dir.string() + "/Music/";
  // Opened directly through the sequencer, each failing open shows its own box.
  EXPECT_FALSE(seq.SeqOpen(audio::kMainWindowNotify, music + "a.mid", audio::kSequencerDevice));
  // A play with nothing open fails without a box.
  EXPECT_FALSE(seq.SeqPlay()) << "nothing open";
  EXPECT_FALSE(seq.SeqOpen(audio::kMainWindowNotify, music + "b.mid", audio::kSequencerDevice));
  ASSERT_EQ(shown.size(), 2u) << "one box for each song that failed, none for the play after it";
  EXPECT_EQ(shown[0].caption, "Information");
  EXPECT_NE(shown[0].text.find("a.mid"), std::string::npos) << shown[0].text;
  EXPECT_NE(shown[1].text.find("b.mid"), std::string::npos) << shown[1].text;
}

TEST_F(MusicTest, ASongThatStopsAtOnceIsNamedOnceAndNeverRestartedAndNoneLeftIsSilence) {
  Audio().ActivateMusic(true);
  device.song_seconds = 0.05;  // 1.mid: the synthesiser gave up on it
  // 1.mid ends after 0.05 seconds, so it is named once, and the loop wraps past it from 3.mid to
  // 2.mid.
  Audio().SongEnded();
  device.song_seconds = 180;
  Audio().SongEnded();
  Audio().SongEnded();
  EXPECT_EQ(device.Played(), (std::vector<std::string>{"1.mid", "2.mid", "3.mid", "2.mid"}));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Information");
  EXPECT_NE(shown[0].text.find((dir / "Music/1.mid").string()), std::string::npos) << shown[0].text;
  Audio().ActivateMusic(true);  // a fresh scan still passes it over
  EXPECT_EQ(device.Played().back(), "2.mid");

  device.song_seconds = 0.99;
  // 0.99 seconds still counts as stopping at once: 2.mid and then 3.mid end that way, none are
  // left, and the remaining song ends start nothing.
  for (int i = 0; i < 5; ++i) Audio().SongEnded();
  EXPECT_EQ(device.Played(), (std::vector<std::string>{"1.mid", "2.mid", "3.mid", "2.mid", "2.mid", "3.mid"}))
      << "each broken song once; with none left the loop stops";
  EXPECT_EQ(shown.size(), 3u) << "one box per song";
  device.log.clear();
  Audio().ActivateMusic(true);
  Music().bcbEnableMusicClick(true);
  EXPECT_TRUE(device.log.empty()) << "no song is even opened";
}

TEST_F(MusicTest, ASongThePlayerRefusesIsPassedOverForGood) {
  // The player refuses 2.mid; it is logged as refused once and skipped on every later round,
  // giving 1, 3, 1, 3.
  device.unplayable = {"2.mid"};
  Audio().ActivateMusic(true);
  for (int i = 0; i < 3; ++i) Audio().SongEnded();
  EXPECT_EQ(device.Played(), (std::vector<std::string>{"1.mid", "3.mid", "1.mid", "3.mid"}));
  EXPECT_EQ(std::count_if(device.log.begin(), device.log.end(),
                          [](const std::string& l) { return l.rfind("refused", 0) == 0; }),
            1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].text.find("2.mid"), std::string::npos) << shown[0].text;
}

TEST_F(AudioTest, EitherSoundFontPlaysTheMusicTheFirstInOrderWhenBothAreThere) {
  sound_fonts = {"/first.sf2", "/second.sf2"};
  File("Music/1.mid");
  const struct {
    std::set<std::string> there;
    const char* used;  // nullptr: none
  } cases[] = {{{"/second.sf2"}, "/second.sf2"}, {{"/first.sf2", "/second.sf2"}, "/first.sf2"}, {{"/x.sf2"}, nullptr}};
  for (const auto& c : cases) {
    audio.reset();
    shown.clear();
    device.log.clear();
    device.sound_fonts = c.there;
    Audio().SetUpSound();
    Audio().ActivateMusic(true);
    std::vector<std::string> asked;
    for (const std::string& line : device.log) {
      if (line.rfind("soundfont ", 0) == 0) asked.push_back(line.substr(10));
    }
    if (c.used == nullptr) {
      EXPECT_TRUE(device.Played().empty());
      ASSERT_EQ(shown.size(), 1u);
      // With neither font present, the one message names both paths joined by " or ".
      EXPECT_NE(shown[0].text.find("/first.sf2 or /second.sf2"), std::string::npos) << shown[0].text;
      continue;
    }
    EXPECT_EQ(asked.back(), c.used);
    // The first listed font is always asked for first, even when the second is the one used.
    EXPECT_EQ(asked.front(), "/first.sf2") << "the fixed order";
    EXPECT_EQ(device.Played(), (std::vector<std::string>{"1.mid"})) << c.used;
    EXPECT_TRUE(shown.empty());
  }
}

TEST_F(AudioTest, WithoutTheSoundFontTheMusicIsSilentAndSaidOnce) {
  device.has_sound_font = false;
  File("Music/1.mid");
  Audio().SetUpSound();
  Audio().ActivateMusic(true);
  // A second activation adds no second SoundFont message.
  Audio().ActivateMusic(true);
  EXPECT_TRUE(device.Played().empty());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].text.find("SoundFont"), std::string::npos);
  Audio().Effects().PlayEffect(SoundEffect::PushSound);
  EXPECT_EQ(device.Played(), (std::vector<std::string>{"push1.mp3"})) << "effects still play";
}

// ---- Volumes ---------------------------------------------------------------------

// The main window with its options dialog, on an in-memory audio output.
class SoundWindowTest : public MainFormTest {
 public:
  void SetUp() override {
    // The window is given the fake device before StartWith, so its start-up opens that output.
    services.audio_output = &device;
    StartWith({{"#######",
                "#@ $ .#",
                "#######"}});
    // The songs are written after StartWith into the window's data folder, so they are found by
    // the next scan.
    fs::create_directories(data_dir / "Music");
    for (const char* name : {"1.mid", "2.mid", "3.mid"}) std::ofstream(data_dir / "Music" / name) << "MThd";
  }
  ~SoundWindowTest() override {  // the window goes before its output
    // The device is a member of this derived fixture and would be destroyed before the session and
    // form it inherits, so they are shut down and dropped here first.
    if (session) session->Shutdown();
    form = nullptr;
    session.reset();
  }
  // Turns a bar position into the library's volume; Level(30) is 59.
  static int Level(int bar) { return audio::MixerVolumes::LibraryVolume(audio::VolumeFromPosition(bar)); }
  shell::TFormOpt& Options() { return *form->FormOpt; }
  FakeAudioDevice device;
};

TEST_F(SoundWindowTest, VolumeButtonsStepTheirBarWithinItsEndsAndSetTheirOutput) {
  struct Case {
    void (shell::TFormOpt::*press)();
    int presses;
    int bar;
    bool music;
  };
  // Bars start at 30 and each press moves one by 3: one sound-up gives 33, ten would give 60, and
  // 25 sound-downs stop at 0; ProgressBar1 is the music bar, ProgressBar2 the effects bar.
  const Case cases[] = {{&shell::TFormOpt::btSoundHighClick, 1, 33, false},
                        {&shell::TFormOpt::btSoundHighClick, 10, 60, false},
                        {&shell::TFormOpt::btSoundLowClick, 25, 0, false},
                        {&shell::TFormOpt::btMusicLowClick, 1, 27, true},
                        {&shell::TFormOpt::btMusicLowClick, 12, 0, true},
                        {&shell::TFormOpt::btMusicHighClick, 30, 60, true}};
  for (const Case& c : cases) {
    Options().ProgressBar1.Position = Options().ProgressBar2.Position = 30;
    for (int i = 0; i < c.presses; ++i) (Options().*c.press)();
    EXPECT_EQ((c.music ? Options().ProgressBar1 : Options().ProgressBar2).Position, c.bar);
    EXPECT_EQ(c.music ? device.music_volume : device.effect_volume, Level(c.bar));
  }
  // A position of 60 packs 60000 into both 16-bit halves.
  EXPECT_EQ(audio::VolumeFromPosition(60), 60000u | (60000u << 16));
  EXPECT_EQ(audio::VolumeFromPosition(0), 0u);
  EXPECT_EQ(Level(0), 0);
  EXPECT_EQ(Level(30), 59);
  // A full value in both halves gives the library's top volume of 128.
  EXPECT_EQ(audio::MixerVolumes::LibraryVolume(0xFFFFFFFFu), 128);
}

TEST_F(SoundWindowTest, ActivationAppliesTheBarsAndShutdownPutsBackWhatTheDialogKept) {
  // Before any press, both outputs already follow the bars at 30.
  EXPECT_EQ(device.music_volume, Level(30)) << "the first activation sets both outputs from the bars";
  EXPECT_EQ(device.effect_volume, Level(30));
  // Music goes to 33 before the dialog keeps the volumes, so 33 is what is restored later.
  Options().btMusicHighClick();
  Options().FormActivate();  // the dialog is shown: the volumes in effect are kept
  Options().btSoundLowClick();
  Options().btMusicHighClick();
  form->FormActivate();  // the dialog closed: the bars hold
  EXPECT_EQ(device.music_volume, Level(36));
  EXPECT_EQ(device.effect_volume, Level(27));
  device.log.clear();
  // Closing puts back the kept 33 and 30, not the bars' 36 and 27.
  form->FormClose();
  EXPECT_EQ(device.music_volume, Level(33));
  EXPECT_EQ(device.effect_volume, Level(30));
  // The library stops first; then the kept volumes go back, wave before MIDI.
  ASSERT_GE(device.log.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(device.log.end() - 3, device.log.end()),
            (std::vector<std::string>{"close", "effect volume " + std::to_string(Level(30)),
                                      "music volume " + std::to_string(Level(33))}));
}

// The main window on a sound library of another version: it says so and closes at once.
class WrongLibraryWindowTest : public MainFormTest {
 public:
  ~WrongLibraryWindowTest() override {  // the window goes before its output
    if (session) session->Shutdown();
    form = nullptr;
    session.reset();
  }
  FakeAudioDevice device;
};

TEST_F(WrongLibraryWindowTest, TheMainWindowClosesWithNoLaterStartUpStep) {
  // The library reports 2.8.0 before the window starts, so the version test fails during start-up.
  device.linked = {2, 8, 0};
  services.audio_output = &device;
  StartWith({{"#####", "#@$.#", "#####"}});
  EXPECT_TRUE(form->EndedAtStartUp()) << "the program skips its shutdown steps";
  EXPECT_EQ(services.close_requests, 1);
  EXPECT_EQ(services.errors, std::vector<std::string>{"SDL2_mixer version 2.6 was not loaded"});
  EXPECT_FALSE(state().BoardBuilt) << "no level is read after the version test";
  EXPECT_TRUE(device.log.empty()) << "nothing is opened";
}

TEST_F(SoundWindowTest, WithoutAShowingOfTheOptionsShutdownLeavesTheVolumes) {
  // The options dialog was never shown, so nothing was kept and close leaves the effect volume at
  // 33.
  Options().btSoundHighClick();
  form->FormClose();
  EXPECT_EQ(device.effect_volume, Level(33));
}

TEST_F(SoundWindowTest, TheMusicFollowsActivationTheSwitchAndTheSongsEnd) {
  // With music on, activation plays 1.mid and the song end moves to 2.mid.
  Options().bcbEnableMusic.SetChecked(true);
  device.log.clear();
  form->FormActivate();
  form->SongEnded();
  EXPECT_EQ(device.Played(), (std::vector<std::string>{"1.mid", "2.mid"}));
  Options().bcbEnableMusic.Click();  // off
  form->SongEnded();
  EXPECT_EQ(device.Played().size(), 2u);
  form->SongIndex = 2;  // as the settings file's "Song" sets it
  Options().bcbEnableMusic.Click();  // on again
  EXPECT_EQ(device.Played().back(), "3.mid");
  form->fbExitClick();
  EXPECT_EQ(settings->Read().Song, 3) << "Exit stores the position plus one";
}

TEST_F(SoundWindowTest, EffectsReachTheOutputOnlyWithTheSwitchOn) {
  device.log.clear();
  // With the switch on, the three presses reach the device as the push, the place and a victory
  // sound.
  for (int i = 0; i < 3; ++i) PressAndSettle(vkDown);
  ASSERT_EQ(device.Played().size(), 3u);
  EXPECT_EQ(device.Played()[0], "push1.mp3");
  EXPECT_EQ(device.Played()[1], "push2.mp3");
  form->labLevelClick();
  Options().bcbEnableSounds.SetChecked(false);
  device.log.clear();
  for (int i = 0; i < 3; ++i) PressAndSettle(vkDown);
  EXPECT_TRUE(device.Played().empty());
}

}  // namespace
}  // namespace qs::testing
