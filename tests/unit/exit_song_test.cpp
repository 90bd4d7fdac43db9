// The Exit button stores the song to start with next time; the stored number stays a
// valid "Song" value however large the one read from qst.ini was.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "tests/unit/main_form_fixture.h"

namespace qs {
namespace {

using testing::MainFormTest;

class ExitSongTest : public MainFormTest {
 protected:
  void SetUp() override { StartWith({{"######", "#@$. #", "######"}}); }
};

TEST_F(ExitSongTest, StoresTheNextSongAndNeverOverflows) {
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    int song;
    int stored;
  };
  for (const Case c : {Case{0, 1}, Case{5, 6}, Case{kMax - 1, kMax}, Case{kMax, 0}}) {
    std::optional<int> stored;
    form->StoreSong = [&stored](int song) { stored = song; };
    form->SongIndex = c.song;
    form->fbExitClick();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, c.stored) << "Song " << c.song;
  }
}

}  // namespace
}  // namespace qs
