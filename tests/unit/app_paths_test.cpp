// Data paths written with backslashes resolve on a case-sensitive file system.
#include "base/app_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qs {
namespace {

TEST(DataPath, BackslashesBecomeSlashesAndCaseIsIgnored) {
  auto dir = std::filesystem::temp_directory_path() / "qs_app_paths_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "MDL");
  std::ofstream(dir / "MDL" / "logo.jpg") << "x";
  std::ofstream(dir / "origin.dat") << "x";
  const std::string app = dir.string();

  const struct { const char* written; std::string expected; } cases[] = {
      {"\\origin.dat", app + "/origin.dat"},
      {"\\mdl\\logo.jpg", app + "/MDL/logo.jpg"},
      {"\\MDL\\LOGO.JPG", app + "/MDL/logo.jpg"},
      {"MDL\\panel4.jpg", app + "/MDL/panel4.jpg"},        // missing: kept as written
      {"\\nothing\\here.dat", app + "/nothing/here.dat"},  // missing folder too
  };
  for (const auto& c : cases) EXPECT_EQ(DataPath(app, c.written), c.expected) << c.written;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qs
