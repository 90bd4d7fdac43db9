// A rules host that shows nothing and plays nothing, for tests that only follow the
// board; its clock stands at the time it is given.
#pragma once

#include <cstdint>
#include <string>

#include "audio/sound_effects.h"
#include "game/rules_host.h"

namespace qs::testing {

class QuietHost : public RulesHost, public audio::EffectPlayer {
 public:
  explicit QuietHost(uint32_t now_ms = 0) : now_ms_(now_ms) {}
  void SetCaption(const std::string&) override {}
  void Triggers(bool) override {}
  void DisableEditorButtons() override {}
  void SetLevelCaption(const std::string&) override {}
  void ReportError(const std::string&) override {}
  audio::EffectPlayer& Effects() override { return *this; }
  uint32_t TickCount() override { return now_ms_; }
  int DrawVictorySound() override { return 1; }
  void PlayEffect(audio::SoundEffect) override {}

 private:
  uint32_t now_ms_;
};

}  // namespace qs::testing
