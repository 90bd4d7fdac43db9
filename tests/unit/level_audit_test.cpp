// A level's figures read off its solution (pushes, moves, slack, box changes, untouched
// floor, idle boxes), and the level-set targets: a set that meets them all, then one
// change at a time that breaks exactly one rule, from hand-made boards where a board
// can show it.
#include <gtest/gtest.h>

#include <functional>

#include "solver/level_figures.h"
#include "solver/set_targets.h"
#include "tests/unit/board_fixtures.h"

namespace qs::solver {
namespace {

using testing::BoardFromRows;

LevelFigures Measure(const std::vector<std::string>& rows) { return MeasureLevel(BoardFromRows(rows), {}); }

TEST(LevelFigures, AreReadOffTheSolution) {
  // Walk one, push three; the side pocket is never stood on.
  const LevelFigures corridor = Measure({
      "########",
      "#@ $  .#",
      "# ######",
      "########",
  });
  ASSERT_TRUE(corridor.solved);
  EXPECT_EQ(corridor.boxes, 1);
  EXPECT_EQ(corridor.pushes, 3);
  EXPECT_EQ(corridor.moves, 4);
  EXPECT_EQ(corridor.slack, 0) << "one box going straight home";
  EXPECT_EQ(corridor.box_changes, 0);
  EXPECT_EQ(corridor.untouched_floor, 1);
  EXPECT_EQ(corridor.idle_boxes, 0);
  EXPECT_GT(corridor.positions, 0u);

  // The box on its place in the pocket never moves.
  const LevelFigures idle = Measure({
      "########",
      "#@ $  .#",
      "#*######",
      "########",
  });
  EXPECT_EQ(idle.boxes, 2);
  EXPECT_EQ(idle.idle_boxes, 1);
  EXPECT_EQ(idle.untouched_floor, 0);

  // The box on its place must leave it to let the other one by, and comes back:
  // UU lu R d R U rr d L pushes A A A B A B, 6 pushes where the boxes alone need 4.
  const std::vector<std::string> make_way = {
      " ######",
      " ## .  #",
      " #     #",
      " #  *  #",
      " ##$####",
      "  #@#",
      "  ###",
  };
  const LevelFigures way = Measure(make_way);
  ASSERT_TRUE(way.solved);
  EXPECT_EQ(way.boxes, 2);
  EXPECT_EQ(way.pushes, 6);
  EXPECT_EQ(way.moves, 12);
  EXPECT_EQ(way.slack, 2);
  EXPECT_EQ(way.box_changes, 3);
  EXPECT_EQ(way.idle_boxes, 0);
  EXPECT_EQ(way.untouched_floor, 3) << "row 2, columns 4, 6 and 7";

  // A mirror, a turn or a shift is the same board.
  std::vector<std::string> mirrored;
  for (std::string row : make_way) {
    row.resize(8, ' ');
    mirrored.push_back("  " + std::string(row.rbegin(), row.rend()));
  }
  EXPECT_EQ(way.canonical, Measure(mirrored).canonical);
  EXPECT_NE(way.canonical, corridor.canonical);
}

// Figures of a set of 100 levels that meets every target: each block's pushes above
// its mean, plenty of slack and boxes, a first lesson, and no two boards alike.
std::vector<LevelFigures> PassingSet() {
  std::vector<LevelFigures> set(100);
  for (int level = 1; level <= 100; ++level) {
    LevelFigures& f = set[level - 1];
    f.solved = true;
    f.boxes = 8;
    f.pushes = kBlockMeanPushes[(level - 1) / kBlockSize] + 5;
    f.moves = 3 * f.pushes;
    f.slack = 30;
    f.canonical = "board " + std::to_string(level);
  }
  set[0].boxes = 1;
  set[0].pushes = 5;
  set[0].slack = 0;
  return set;
}

std::vector<std::string> Rules(const std::vector<LevelFigures>& set) {
  std::vector<std::string> rules;
  for (const TargetFailure& f : CheckSetTargets(set)) rules.push_back(f.rule);
  return rules;
}

TEST(SetTargets, EachBreakIsNamedByItsOneRule) {
  ASSERT_EQ(Rules(PassingSet()), std::vector<std::string>{}) << "the passing set passes";
  const std::vector<std::string> open_lesson = {
      "#######",
      "#@ $ .#",
      "#     #",
      "#######",
  };
  const std::vector<std::string> idle_box = {
      "########",
      "#@ $  .#",
      "#*######",
      "########",
  };
  const std::vector<std::string> one_box_far = {  // one box: slack 0, 7 pushes
      "##########",
      "#        #",
      "# @$     #",
      "#        #",
      "#        #",
      "#        #",
      "#      . #",
      "##########",
  };
  const std::vector<std::string> two_boxes = {
      "######",
      "#. . #",
      "#    #",
      "#$$  #",
      "#   @#",
      "######",
  };
  const std::vector<std::string> two_boxes_turned = {  // the same, half a turn round
      "######",
      "#@   #",
      "#  $$#",
      "#    #",
      "# . .#",
      "######",
  };
  struct Case {
    const char* rule;
    std::function<void(std::vector<LevelFigures>&)> change;
  } cases[] = {
      {"first-lesson", [&](auto& s) { s[0] = Measure(open_lesson); }},
      {"idle-box", [&](auto& s) { s[2] = Measure(idle_box); }},
      {"slack", [&](auto& s) { s[10] = Measure(one_box_far); }},
      {"same-board",
       [&](auto& s) {
         s[1] = Measure(two_boxes);
         s[3] = Measure(two_boxes_turned);
       }},
      {"solvable", [](auto& s) { s[4].solved = false; }},
      {"block-pushes", [](auto& s) { for (int i = 50; i < 60; ++i) s[i].pushes = 41; }},
      {"last-level", [](auto& s) { s[99].boxes = 7; }},
      {"final-slack", [](auto& s) { for (int i = 90; i < 100; ++i) s[i].slack = 24; }},
      {"late-boxes", [](auto& s) { for (int i = 80; i < 99; ++i) s[i].boxes = 6; }},
      {"push-drop", [](auto& s) { s[44].pushes = 28; }},  // under 75 % of 38; block 41-50 still averages 37.0
  };
  for (const Case& c : cases) {
    std::vector<LevelFigures> set = PassingSet();
    c.change(set);
    EXPECT_EQ(Rules(set), std::vector<std::string>{c.rule}) << c.rule;
  }
  // Rules about levels a shorter list does not reach are not checked.
  std::vector<LevelFigures> first_ten = PassingSet();
  first_ten.resize(10);
  EXPECT_EQ(Rules(first_ten), std::vector<std::string>{});
}

}  // namespace
}  // namespace qs::solver
