// The clipboard in the main window: the board copied as XSB and the moves as LURD,
// a pasted level played, pasted moves replayed from the level's start up to the first
// that can't be made, the editor's board copied and a pasted one loaded, and text that
// is neither said so.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/level_file.h"
#include "game/lurd.h"
#include "shell/collection_part.h"
#include "tests/unit/main_form_fixture.h"

namespace qs {
namespace {

class ClipboardTest : public testing::MainFormTest {
 protected:
  void SetUp() override {
    StartWith({{"#######", "#@$ . #", "#     #", "#######"},
               {"#######", "#@ $ .#", "#  $ .#", "#     #", "#######"}});
  }
  void Chord(int key, bool ctrl, bool shift) {
    KeyPress press;
    press.virtual_key = key;
    press.shift.ctrl = ctrl;
    press.shift.shift = shift;
    form->FormKeyDown(press);
  }
  void CopyBoard() { Chord('C', true, false); }
  void CopyMoves() { Chord('C', true, true); }
  void Paste(const std::string& text) {
    services.clipboard = text;
    Chord('V', true, false);
  }
  void Play(const std::string& lurd) {
    for (char c : lurd) PressAndSettle(ArrowForLurd(c));
  }
  // Frames until a pasted solution has been played and anything it had to say said.
  void SettleReplay() {
    for (int i = 0; i < 5000 && (session->Collections().ReplayLeft() > 0 || state().Walking || state().BoxMoving); ++i) {
      form->Tick();
    }
    Frames(3);
  }
  std::string Copied() {
    CopyBoard();
    return services.clipboard.value_or("");
  }
};

TEST_F(ClipboardTest, CopyThenPasteGivesTheSameBoardAndTheSameMoves) {
  const std::string board = Copied();
  EXPECT_EQ(board, "#######\n#@$ . #\n#     #\n#######\nTitle: Quarrystep 1\n");
  Play("Rdr");
  const std::string after = Copied();
  CopyMoves();
  ASSERT_EQ(services.clipboard, "Rdr\n");

  Paste(board);
  ASSERT_NE(session->Collections().Collection(), nullptr) << "a pasted level plays as a one-level collection";
  EXPECT_EQ(session->Collections().Collection()->Count(), 1);
  EXPECT_EQ(Copied(), board) << "the same board, with its title";
  EXPECT_NE(form->Caption.find("Quarrystep 1"), std::string::npos) << form->Caption;

  Paste("Rdr\n");
  SettleReplay();
  EXPECT_EQ(state().MoveCount, 3);
  EXPECT_EQ(Copied(), after) << "the moves end where they ended before";
  CopyMoves();
  EXPECT_EQ(services.clipboard, "Rdr\n");
  EXPECT_TRUE(services.messages.empty()) << services.messages.front();
}

TEST_F(ClipboardTest, PastedMovesStopAtTheFirstThatCantBeMadeAndSaySo) {
  struct Case {
    const char* lurd;
    int played;
    const char* says;
  } cases[] = {
      {"rRRR", 3, "Move 4 (R) can't be made: the box would be pushed into a wall"},
      {"rrr", 1, "Move 2 (r) can't be made: the worker would walk into a box"},
      {"dRu", 1, "Move 2 (R) can't be made: there is no box to push"},
      {"l", 0, "Move 1 (l) can't be made: the worker would walk into a wall"},
      {"ddrrUl", 4, "Move 5 (U) can't be made: the box would be pushed into another box"},
  };
  form->fbNextLevelClick();  // level 2: two boxes, one over the other
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lurd);
    Play("dd");  // moves of the player's own, which the replay starts from the level's start without
    services.messages.clear();
    Paste(c.lurd);
    SettleReplay();
    EXPECT_EQ(state().MoveCount, c.played);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].find(c.says), std::string::npos) << services.messages[0];
  }
}

TEST_F(ClipboardTest, TextThatIsNeitherALevelNorASolutionIsSaidSo) {
  const std::string before = Copied();
  struct Case {
    const char* text;
    const char* says;
  } cases[] = {
      {"hello there", "Expected a level as XSB rows"},
      {"", "holds no text"},
      {"###########\n#@$.      #\n###########\n", "10 x 10"},
      {"#####\n#@$.#\n#$..#\n#####\n", "2 boxes"},  // fits no level: fewer boxes than... a box in a corner
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    services.messages.clear();
    services.long_texts.clear();
    Paste(c.text);
    std::string said = services.messages.empty() ? "" : services.messages.front();
    if (!services.long_texts.empty()) said += services.long_texts.front();
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    EXPECT_EQ(session->Collections().Collection(), nullptr);
    EXPECT_EQ(Copied(), before) << "the board in hand stays";
  }
}

TEST_F(ClipboardTest, TheEditorCopiesItsBoardAndLoadsAPastedOneThatFits) {
  std::ofstream(data_dir / "editor.dat", std::ios::binary)
      << EncodeLevelLine(testing::BoardFromRows({"##########", "#   @    #", "##########"}), LineEnd::CrLf);
  form->fbEditMapClick();
  ASSERT_EQ(state().GameMode, gmEditor);
  Paste("#####\n#@$.#\n#####\n");
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(Copied(), "#####\n#@$.#\n#####\n") << "the editor's board, worker and all, without a title";

  services.messages.clear();
  Paste("############\n#@$.#\n############\n");
  ASSERT_EQ(services.messages.size(), 1u) << ::testing::PrintToString(services.messages);
  EXPECT_NE(services.messages[0].find("10 x 10"), std::string::npos) << services.messages[0];
  services.messages.clear();
  Paste("##########\n#@$$$$$$.#\n#.$$$$$..#\n#........#\n##########\n");
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_NE(services.messages[0].find("11 boxes; a board holds at most 10"), std::string::npos);
  EXPECT_EQ(Copied(), "#####\n#@$.#\n#####\n") << "a refused paste leaves the editor's board";
}

}  // namespace
}  // namespace qs
