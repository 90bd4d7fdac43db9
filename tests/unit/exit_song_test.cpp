// The Exit button stores the song to start with next time; the stored number stays a
// valid "Song" value however large the one read from qst.ini was.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>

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
    form->SongIndex = c.song;
    form->fbExitClick();
    std::ifstream ini(data_dir / "qst.ini");
    std::string line, stored;
    while (std::getline(ini, line))
      if (line.rfind("Song", 0) == 0) stored = line;
    EXPECT_EQ(stored, "Song=" + std::to_string(c.stored)) << "Song " << c.song;
  }
}

}  // namespace
}  // namespace qs
