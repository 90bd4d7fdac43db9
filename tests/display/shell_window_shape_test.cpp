// Window outlines as pixel masks: the corners of the main window and the dialogs, the
// even-odd fill, and control rectangles that reach past an outline.
#include <gtest/gtest.h>

#include "platform/window_shape.h"

namespace qs::platform {
namespace {

struct PixelCase {
  int x, y;
  bool inside;
};

TEST(WindowShape, MainWindowCornersAreCutToTheOutline) {
  WindowShape shape(559, 499);
  shape.AddPolygon(MainWindowOutline());
  const PixelCase cases[] = {
      {0, 0, false},   {1, 1, false},   {2, 2, false},   {7, 0, true},     {279, 0, true},   {0, 7, true},
      {0, 5, false},   {551, 0, true},  {553, 0, false}, {558, 1, false},  {558, 7, true},   {558, 488, true},
      {558, 494, false}, {556, 497, false}, {552, 497, true}, {300, 497, true}, {300, 498, false},
      {0, 490, true}, {0, 492, false}, {0, 488, true},  {1, 493, false}, {6, 496, true},   {4, 496, false},  {279, 249, true},
  };
  for (const PixelCase& c : cases) EXPECT_EQ(shape.Contains(c.x, c.y), c.inside) << c.x << ", " << c.y;
}

TEST(WindowShape, DialogOutlineHasSteppedTopAndSquareBottom) {
  WindowShape shape(306, 325);
  shape.AddPolygon(DialogOutline(324));
  const PixelCase cases[] = {{0, 0, false}, {1, 1, false}, {7, 0, true},   {304, 1, false}, {304, 7, true},
                             {0, 323, true}, {304, 323, true}, {0, 324, false}, {304, 324, false}, {305, 100, false}};
  for (const PixelCase& c : cases) EXPECT_EQ(shape.Contains(c.x, c.y), c.inside) << c.x << ", " << c.y;
}

TEST(WindowShape, EvenOddFillLeavesTheInnerLoopOut) {
  WindowShape shape(20, 20);
  // A square wound twice: the inner square is crossed twice and stays out.
  shape.AddPolygon({{0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}, {5, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 5}});
  EXPECT_TRUE(shape.Contains(2, 2));
  EXPECT_FALSE(shape.Contains(10, 10));
}

TEST(WindowShape, ControlRectanglesJoinTheShapeEvenOutsideTheOutline) {
  WindowShape shape(306, 184);
  shape.AddPolygon(DialogOutline(184));
  ASSERT_FALSE(shape.Contains(1, 1));
  shape.AddRect(Rect{0, 0, 2, 2});
  shape.AddRect(Rect{300, -5, 20, 10});  // clipped to the window
  EXPECT_TRUE(shape.Contains(1, 1));
  EXPECT_FALSE(shape.Contains(2, 1)) << "beside the rectangle and outside the outline";
  EXPECT_TRUE(shape.Contains(305, 0));
  EXPECT_FALSE(shape.Contains(306, 0));
}

}  // namespace
}  // namespace qs::platform
