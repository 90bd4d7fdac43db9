// Starting where the player left off: the record's text, and the headless session
// written at shutdown and started again, with the switch on and off.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/level_file.h"
#include "game/resume_file.h"
#include "tests/unit/main_form_fixture.h"

namespace qs {
namespace {

namespace fs = std::filesystem;
using testing::BoardFromRows;
using testing::LevelTextFromRows;
using testing::MainFormTest;

TEST(ResumeFile, ARecordReadsBackAndAnythingElseIsNoRecord) {
  const ResumePoint point{7, 0x0123456789abcdefULL, {vkUp, vkLeft, vkDown, vkRight, vkRight}, ""};
  const std::string text = EncodeResume(point);
  EXPECT_EQ(text, "quarrystep-resume 1\nlevel 7\nboard 0123456789abcdef\nsteps ULDRR\n");
  EXPECT_EQ(ParseResume(text), point);
  EXPECT_EQ(ParseResume("quarrystep-resume 1\r\nlevel 3\r\nboard 0000000000000001\r\nsteps \r\n"),
            (ResumePoint{3, 1, {}, ""})) << "CR LF line ends and no steps";
  const char* bad[] = {
      "",
      "quarrystep-resume 2\nlevel 7\nboard 0123456789abcdef\nsteps U\n",
      "quarrystep-resume 1\nlevel 0\nboard 0123456789abcdef\nsteps U\n",
      "quarrystep-resume 1\nlevel -3\nboard 0123456789abcdef\nsteps U\n",
      "quarrystep-resume 1\nlevel 99999999999\nboard 0123456789abcdef\nsteps U\n",
      "quarrystep-resume 1\nlevel 7\nboard 0123456789ABCDEF\nsteps U\n",
      "quarrystep-resume 1\nlevel 7\nboard 12345\nsteps U\n",
      "quarrystep-resume 1\nlevel 7\nboard 0123456789abcdef\nsteps UX\n",
      "quarrystep-resume 1\nlevel 7\nboard 0123456789abcdef\n",
  };
  for (const char* text_case : bad) EXPECT_FALSE(ParseResume(text_case).has_value()) << text_case;
  ResumePoint in_collection = point;
  in_collection.collection = "/home/p/Sokoban/Micro Cosmos.sok";
  EXPECT_EQ(EncodeResume(in_collection), text + "collection /home/p/Sokoban/Micro Cosmos.sok\n")
      << "the first four lines stay as a reader without collections reads them";
  EXPECT_EQ(ParseResume(EncodeResume(in_collection)), in_collection);
  in_collection.collection = "/tmp/two\nlines.xsb";
  EXPECT_EQ(EncodeResume(in_collection), text) << "a path with a line end is not kept";
  EXPECT_EQ(ResumeFilePath("/home/p/.local/share/quarrystep", "origin.dat"),
            "/home/p/.local/share/quarrystep/origin.resume");
}

const std::vector<std::string> kResumeRoom = {
    "##########",
    "#        #",
    "# @  $ . #",
    "#        #",
    "#        #",
    "#        #",
    "##########",
};

class ResumeTest : public MainFormTest {
 protected:
  void SetUp() override {
    progress_dir = fs::temp_directory_path() / ("qs_resume_" + std::to_string(::getpid()));
    fs::remove_all(progress_dir);
    services.progress_folder = progress_dir.string();
  }
  void TearDown() override { fs::remove_all(progress_dir); }
  void Switch(bool on) {
    // The sound is on, so a replayed push would be heard.
    std::ofstream(data_dir / "qst.ini") << "[Options]\nEnableSound=1\n[More]\nResumeLastSession="
                                        << (on ? 1 : 0) << "\n";
  }
  // Shuts the session down and starts it again in the same folders.
  void Restart() {
    session->Shutdown();
    session.reset();
    services = testing::FakeServices{};
    services.progress_folder = progress_dir.string();
    StartInFolder(data_dir.string());
  }
  // Level 2 with steps that walk and push the box once, not yet onto its place.
  void PlaySomeSteps() {
    form->fbNextLevelClick();
    ASSERT_EQ(state().CurrentLevel, 2);
    // The view is turned: Down walks along the row, Left and Right across it.
    const int keys[] = {vkDown, vkDown, vkLeft, vkRight, vkDown};
    for (int key : keys) PressAndSettle(key);
    ASSERT_GT(state().MoveCount, 3);
  }
  struct Seen {
    int32_t level, row, col, moves;
    BoardMatrix matrix;
    bool operator==(const Seen&) const = default;
  };
  Seen Now() { return {state().CurrentLevel, state().WorkerRow, state().WorkerCol, state().MoveCount, state().Matrix}; }
  fs::path progress_dir;
};

TEST_F(ResumeTest, WithTheSwitchOnARestartPlaysOnFromTheSamePositionSilently) {
  StartWith({kResumeRoom, kResumeRoom, kResumeRoom});
  Switch(true);
  form->FormActivate();  // the switch is read as the window becomes active
  PlaySomeSteps();
  const Seen before = Now();
  const int pushes = session->ExtrasPart().Extras().Pushes();
  ASSERT_EQ(pushes, 1) << "the steps push the box once";
  const std::vector<int> done = session->ExtrasPart().Extras().History().DoneKeys();
  ASSERT_EQ(static_cast<int>(done.size()), before.moves) << "every step is kept";
  session->Shutdown();
  const std::optional<ResumePoint> written = ReadResume((progress_dir / "origin.resume").string());
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(written->level, 2);
  EXPECT_EQ(written->keys, done);
  Restart();
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(session->ExtrasPart().Extras().Pushes(), pushes);
  EXPECT_TRUE(services.effects.empty()) << "the replayed push made no sound";
  EXPECT_FALSE(state().Walking);
  EXPECT_FALSE(state().VictoryPending);
  // The steps can be taken back as if they had just been made.
  form->FormKeyDown(vkBack);
  EXPECT_EQ(state().MoveCount, before.moves - 1);
  // The record is rewritten at each shutdown: after a restart of the level, level 2 and no steps.
  form->labLevelClick();
  Restart();
  EXPECT_EQ(state().CurrentLevel, 2);
  EXPECT_EQ(state().MoveCount, 0);
}

TEST_F(ResumeTest, WithTheSwitchOffNothingIsWrittenAndLevelOneOpens) {
  StartWith({kResumeRoom, kResumeRoom, kResumeRoom});
  PlaySomeSteps();
  Restart();
  EXPECT_FALSE(fs::exists(progress_dir / "origin.resume"));
  EXPECT_EQ(state().CurrentLevel, 1);
  EXPECT_EQ(state().MoveCount, 0);
}

TEST_F(ResumeTest, StepsMadeOnAnotherBoardAreNotReplayed) {
  StartWith({kResumeRoom, kResumeRoom, kResumeRoom});
  Switch(true);
  form->FormActivate();
  PlaySomeSteps();
  session->Shutdown();
  // The set changes meanwhile: level 2 is another board.
  std::vector<std::string> other = kResumeRoom;
  other[4] = "#  #     #";
  std::ofstream(data_dir / "origin.dat", std::ios::binary) << LevelTextFromRows({kResumeRoom, other, kResumeRoom});
  Restart();
  EXPECT_EQ(state().CurrentLevel, 2);
  EXPECT_EQ(state().MoveCount, 0);
  EXPECT_EQ(state().WorkerRow, 3) << "the worker at the level's start";
  EXPECT_EQ(state().WorkerCol, 3);
}

// A collection file of three levels: the second is the room with its box one cell
// further from the worker.
const char* const kCollectionText =
    "; Resume Set\n\n"
    "##########\n#        #\n# @  $ . #\n#        #\n##########\n; One\n\n"
    "##########\n#        #\n# @ $  . #\n#        #\n##########\n; Two\n\n"
    "##########\n#        #\n#  @ $ . #\n#        #\n##########\n; Three\n";

TEST_F(ResumeTest, AnOpenCollectionIsOpenedAgainAtTheSameLevelAndPosition) {
  StartWith({kResumeRoom, kResumeRoom, kResumeRoom});
  Switch(true);
  form->FormActivate();
  const fs::path collection = progress_dir / "Resume Set.xsb";
  fs::create_directories(progress_dir);
  std::ofstream(collection, std::ios::binary) << kCollectionText;
  ASSERT_TRUE(session->Collections().OpenCollection(collection.string()));
  form->fbNextLevelClick();
  ASSERT_EQ(state().CurrentLevel, 2);
  PressAndSettle(vkDown);  // one step along the row
  const Seen before = Now();
  ASSERT_EQ(before.moves, 1);
  Restart();
  ASSERT_NE(session->Collections().Collection(), nullptr) << "the collection was not opened again";
  EXPECT_EQ(session->Collections().Collection()->Collection().path, fs::absolute(collection).string());
  EXPECT_EQ(Now(), before) << "its level 2, with the step made";

  // The collection changed meanwhile: its level 2 is played from its start.
  session->Shutdown();
  std::string changed = kCollectionText;
  changed.replace(changed.find("# @ $  . #"), 10, "#  @$  . #");
  std::ofstream(collection, std::ios::binary) << changed;
  Restart();
  ASSERT_NE(session->Collections().Collection(), nullptr);
  EXPECT_EQ(state().CurrentLevel, 2);
  EXPECT_EQ(state().MoveCount, 0);

  // The file is gone: the shipped levels, with no message.
  session->Shutdown();
  fs::remove(collection);
  Restart();
  EXPECT_EQ(session->Collections().Collection(), nullptr);
  EXPECT_EQ(state().CurrentLevel, 1) << "the shipped levels from their usual start";
  EXPECT_EQ(state().MoveCount, 0);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_TRUE(services.long_texts.empty());
}

}  // namespace
}  // namespace qs
