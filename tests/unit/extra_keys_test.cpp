// The "Keys" section's extra keys, the game pad's mapping, and the optimal-pushes table.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "game/key_bindings.h"
#include "game/moves.h"
#include "game/optimal_pushes.h"
#include "game/pad_input.h"
#include "solver/level_set.h"
#include "tests/unit/board_fixtures.h"

namespace qs {
namespace {

KeyBindings FromSection(const std::map<std::string, std::string>& section, std::vector<std::string>* problems = nullptr) {
  return ReadKeyBindings(
      [&](const char* key) -> std::optional<std::string> {
        auto it = section.find(key);
        if (it == section.end()) return std::nullopt;
        return it->second;
      },
      problems);
}

// Ctrl and Shift default to false, so Key('Z') and Key('Z', true) are different chords and map to
// different actions below.
KeyChord Key(int key, bool ctrl = false, bool shift = false) { return {key, ctrl, shift}; }

TEST(ExtraKeys, DefaultsAreWasdUndoRedoRestartAndHelp) {
  // An empty section asks the reader for nothing it can find, so every action gets its default.
  const KeyBindings b = FromSection({});
  struct Case {
    KeyChord chord;
    KeyAction action;
  } cases[] = {
      {Key('W'), KeyAction::Up},
      {Key('A'), KeyAction::Left},
      {Key('S'), KeyAction::Down},
      {Key('D'), KeyAction::Right},
      {Key(vkBack), KeyAction::UndoMove},
      {Key('Z', true), KeyAction::UndoMove},
      {Key('Y', true), KeyAction::RedoMove},
      {Key(vkBack, false, true), KeyAction::RedoMove},
      {Key('R'), KeyAction::Restart},
      {Key(vkF1), KeyAction::Help},
      {Key('Z'), KeyAction::None},         // Z alone is not Ctrl+Z
      {Key('W', true), KeyAction::None},   // nor Ctrl+W a step
      {Key('H'), KeyAction::None},         // left to the hint
      {Key(vkReturn), KeyAction::None},    // Enter keeps its own meaning
      {Key(vkLeft), KeyAction::None},
  };
  // The chord's printed name tells which case failed.
  for (const Case& c : cases) EXPECT_EQ(b.ActionFor(c.chord), c.action) << KeyChordName(c.chord);
  EXPECT_FALSE(b.queue_steps) << "arrows during a step are dropped unless asked for";
}

TEST(ExtraKeys, ThePlayerRebindsAndCanNotTakeTheArrowsOrEnter) {
  std::vector<std::string> problems;
  // Spacing after commas and letter case do not matter: "w, k" and "A,H" both bind. Refused names
  // are reported and skipped while the rest of the same value still binds, so "l" works although
  // "Enter" and "Right" are refused.
  const KeyBindings b = FromSection({{"Up", "w, k"},
                                     {"Left", "A,H"},
                                     {"Down", "j"},
                                     {"Right", "l, Enter, Right"},
                                     {"UndoMove", ""},
                                     {"Restart", "ctrl+shift+r, F13, Hyper+Q, W"},
                                     {"QueueSteps", "1"}},
                                    &problems);
  EXPECT_EQ(b.ActionFor(Key('K')), KeyAction::Up);
  EXPECT_EQ(b.ActionFor(Key('H')), KeyAction::Left);
  EXPECT_EQ(b.ActionFor(Key('J')), KeyAction::Down);
  EXPECT_EQ(b.ActionFor(Key('S')), KeyAction::None) << "the default is replaced, not added to";
  EXPECT_EQ(b.ActionFor(Key('L')), KeyAction::Right);
  EXPECT_TRUE(b.NamesOf(KeyAction::Levels).empty()) << "a default key the player took stays theirs, unsaid";
  EXPECT_EQ(b.ActionFor(Key(vkReturn)), KeyAction::None);
  EXPECT_EQ(b.ActionFor(Key(vkBack)), KeyAction::None) << "an empty value unbinds";
  EXPECT_EQ(b.ActionFor(Key('R', true, true)), KeyAction::Restart);
  EXPECT_EQ(b.ActionFor(Key('W')), KeyAction::Up) << "the first binding keeps the key";
  EXPECT_TRUE(b.queue_steps);
  // The map is reached only through the lookup callback, so problems come in the order
  // ReadKeyBindings asks for actions, not the map's sorted order. That is why Right comes before
  // Restart, and why Up has already claimed W when Restart asks for it.
  const std::vector<std::string> expected = {
      "Right: \"Enter\" keeps its own meaning", "Right: \"Right\" keeps its own meaning",
      "Restart: unknown key \"F13\"", "Restart: unknown key \"Hyper+Q\"", "Restart: \"W\" is taken already"};
  EXPECT_EQ(problems, expected);
  // Names keep the order written in the value and come back in upper case: "w, k" gives W then K.
  EXPECT_EQ(b.NamesOf(KeyAction::Up), (std::vector<std::string>{"W", "K"}));
  // Ctrl is named before Shift.
  EXPECT_EQ(KeyChordName(Key(vkBack, true, true)), "Ctrl+Shift+Backspace");
}

TEST(GamePad, DpadAndStickWalkAndRepeatWhileHeldButtonsUndoAndHint) {
  // Button presses and stick moves carry a time in milliseconds, and Repeat is polled with the
  // current time.
  PadInput pad;
  EXPECT_EQ(pad.ButtonDown(PadButton::A, 0), PadAction::UndoPush);
  EXPECT_EQ(pad.ButtonDown(PadButton::B, 0), PadAction::UndoMove);
  EXPECT_EQ(pad.ButtonDown(PadButton::X, 0), PadAction::Hint);
  EXPECT_EQ(pad.ButtonDown(PadButton::Y, 0), PadAction::None);

  EXPECT_EQ(pad.ButtonDown(PadButton::DpadLeft, 1000), PadAction::Left);
  // Pressed at 1000, the first repeat is due at exactly 1000 + kFirstRepeatMs, and one millisecond
  // earlier nothing fires.
  EXPECT_EQ(pad.Repeat(1000 + PadInput::kFirstRepeatMs - 1), PadAction::None);
  EXPECT_EQ(pad.Repeat(1000 + PadInput::kFirstRepeatMs), PadAction::Left);
  // After the first repeat, the next is due kRepeatMs later.
  EXPECT_EQ(pad.Repeat(1000 + PadInput::kFirstRepeatMs + PadInput::kRepeatMs), PadAction::Left);
  pad.ButtonUp(PadButton::DpadLeft);
  // Once the button is released, no repeat fires however late the poll.
  EXPECT_EQ(pad.Repeat(5000), PadAction::None);

  // Each stick position is fed in order at time 6000. The pad remembers whether the stick is held,
  // so the same x gives a step or nothing depending on the positions before it: 12000 after 20000
  // stays held, 9000 releases it.
  struct Move {
    int x, y;
    PadAction expected;
  } moves[] = {
      {5000, 0, PadAction::None},         // inside the dead zone
      {20000, 3000, PadAction::Right},    // pressed
      {12000, 0, PadAction::None},        // still held above the release point: no new step
      {9000, 0, PadAction::None},         // released
      {0, -30000, PadAction::Up},
      {-25000, -27000, PadAction::None},  // still mostly up
      {-30000, 2000, PadAction::Left},    // clearly left now
  };
  for (const Move& m : moves) EXPECT_EQ(pad.StickMoved(m.x, m.y, 6000), m.expected) << m.x << "," << m.y;
  // The last stick step, Left at 6000, repeats like a held D-pad button.
  EXPECT_EQ(pad.Repeat(6000 + PadInput::kFirstRepeatMs), PadAction::Left);
  pad.Reset();  // unplugged while held
  EXPECT_EQ(pad.Repeat(9000), PadAction::None);
  // After Reset the pad holds nothing, so the same stick position is a fresh press again.
  EXPECT_EQ(pad.StickMoved(-30000, 0, 9000), PadAction::Left) << "a held stick counts again on the new pad";
}

TEST(OptimalPushes, TheTableNamesEachBoardByItsCells) {
  const BoardMatrix one = testing::BoardFromRows({"#####", "#@$.#", "#####"});
  BoardMatrix other = one;
  // Two cells change, so the board differs from the first one and so does its fingerprint.
  other(2, 2) = ccFloor;
  other(2, 1) = ccWorker;
  OptimalPushes table;
  table.levels[1] = {1, BoardFingerprint(one)};
  // This fingerprint belongs to no board here, so level 2 has an entry but no board matches it.
  table.levels[2] = {7, 0x0123456789abcdefull};
  // The trailing lines cannot be read as entries, and the size check shows the parser drops them
  // instead of adding a level 3.
  const OptimalPushes back = ParseOptimalPushes(EncodeOptimalPushes(table, "test") + "junk line\n3 x\n");
  ASSERT_EQ(back.levels.size(), 2u);
  EXPECT_EQ(back.For(1, one), 1);
  EXPECT_EQ(back.For(1, other), std::nullopt) << "a changed board has no optimum on record";
  EXPECT_EQ(back.For(2, one), std::nullopt);
  EXPECT_EQ(back.levels.at(2).fingerprint, 0x0123456789abcdefull);
  EXPECT_NE(BoardFingerprint(one), BoardFingerprint(other));
}

// The shipped table is the solver's: each level's entry names its board in origin.dat
// and agrees with the push count of the stored solutions of the level set.
TEST(OptimalPushes, TheShippedTableMatchesTheLevelSetAndItsSolutions) {
  std::vector<BoardMatrix> levels;
  // QS_DATA_DIR and QS_SOURCE_DIR are supplied at build time and point at the data and source
  // trees.
  ASSERT_TRUE(solver::ReadLevelSet(std::string(QS_DATA_DIR) + "/origin.dat", levels).ok());
  const OptimalPushes table = ReadOptimalPushes(std::string(QS_DATA_DIR) + "/optimal_pushes.txt");
  ASSERT_EQ(table.levels.size(), levels.size());
  std::ifstream in(std::string(QS_SOURCE_DIR) + "/tools/levelgen/solutions.txt");
  int checked = 0;
  for (std::string line; std::getline(in, line);) {
    // Blank lines and lines starting with '#' are not solutions.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int level = 0, pushes = 0;
    // If the line does not start with numbers, level stays 0 and the next assertion stops the
    // test.
    fields >> level >> pushes;
    ASSERT_GE(level, 1);
    ASSERT_LE(level, static_cast<int>(levels.size()));
    // Level numbers start at 1, while the vector starts at 0.
    EXPECT_EQ(table.For(level, levels[level - 1]), pushes) << "level " << level;
    ++checked;
  }
  // Lines are counted, not distinct levels, so this checks that there are as many solution lines
  // as levels.
  EXPECT_EQ(checked, static_cast<int>(levels.size()));
}

}  // namespace
}  // namespace qs
