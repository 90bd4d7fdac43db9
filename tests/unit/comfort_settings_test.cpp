// The switches of qst.ini's "More" section for the grid's resume, the pointer in play
// and the editor: each read from its own key and that section only, off by default.
#include <gtest/gtest.h>

#include "shell/comfort_settings.h"

namespace qs {
namespace {

using shell::ComfortSetting;
using shell::ComfortSettings;
using shell::ComfortSettingTable;
using shell::ParseComfortSettings;

// How many switches are on.
int OnCount(const ComfortSettings& s) {
  int n = 0;
  for (const ComfortSetting& row : ComfortSettingTable()) n += (s.*row.value) ? 1 : 0;
  return n;
}

TEST(ComfortSettings, EachSwitchIsReadFromItsOwnKeyOfTheMoreSectionAndIsOffByDefault) {
  ASSERT_EQ(ComfortSettingTable().size(), 5u);
  EXPECT_EQ(OnCount(ParseComfortSettings("")), 0);
  EXPECT_EQ(OnCount(ParseComfortSettings("[Options]\nCalcMoves=1\n")), 0);
  for (const ComfortSetting& row : ComfortSettingTable()) {
    EXPECT_FALSE(row.default_value) << row.ini_key;
    const std::string key = row.ini_key;
    const ComfortSettings on = ParseComfortSettings("[More]\n" + key + "=1\n");
    EXPECT_TRUE(on.*row.value) << key;
    EXPECT_EQ(OnCount(on), 1) << key << " turns on only its own switch";
    EXPECT_TRUE(ParseComfortSettings("[More]\n" + key + " = 2 \n").*row.value) << key << ": any number but 0";
    struct Off {
      const char* what;
      std::string text;
    } offs[] = {
        {"0", "[More]\n" + key + "=0\n"},
        {"no number", "[More]\n" + key + "=yes\n"},
        {"another section", "[Options]\n" + key + "=1\n"},
    };
    for (const Off& o : offs) EXPECT_FALSE(ParseComfortSettings(o.text).*row.value) << key << ": " << o.what;
  }
}

}  // namespace
}  // namespace qs
