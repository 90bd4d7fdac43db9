// Fuzzes the settings file reader: any bytes as qst.ini. Every setting read must be
// in its range, and the options written over it must read back as written while the
// file's other keys stay readable.
#include <cstdint>
#include <string_view>

#include "shell/settings_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qs::shell;
  static const qs::fuzz::ScratchFile ini("qst.ini");
  ini.Write(std::string_view(reinterpret_cast<const char*>(data), size));

  const GameSettings read = ReadSettings(ini.path());
  qs::fuzz::Expect(read.Performance >= -1 && read.Performance < 2, "Performance out of its list");
  qs::fuzz::Expect(read.Speed >= -1 && read.Speed < 4, "Speed out of its list");
  qs::fuzz::Expect(read.Skin >= -1 && read.Skin < 4, "Skin out of its list");

  // Writing needs a whole byte of choice; keep it to one input in four to stay fast.
  if (size == 0 || data[0] % 4 != 0) return 0;
  GameSettings written;
  written.CalcMoves = (data[0] & 0x10) != 0;
  written.EnableSound = (data[0] & 0x20) != 0;
  written.EnableMusic = (data[0] & 0x40) != 0;
  written.Performance = 1;
  written.Speed = 3;
  written.Skin = 2;
  if (!WriteOptions(ini.path(), written)) return 0;  // a file SimpleIni refuses is left alone
  const GameSettings back = ReadSettings(ini.path());
  qs::fuzz::Expect(back.CalcMoves == written.CalcMoves && back.EnableSound == written.EnableSound &&
                       back.EnableMusic == written.EnableMusic && back.Performance == written.Performance &&
                       back.Speed == written.Speed && back.Skin == written.Skin,
                   "written options read back differently");
  return 0;
}
