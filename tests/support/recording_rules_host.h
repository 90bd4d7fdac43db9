// A rules host for tests that follow the board without a window: it keeps the last
// caption, the errors and what happened, and its clock stands where the test puts it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/rules_host.h"

namespace qs::testing {

class RecordingRulesHost : public RulesHost {
 public:
  explicit RecordingRulesHost(uint32_t now = 0) : now_ms(now) {}
  void SetCaption(const std::string& text) override { caption = text; }
  void Triggers(bool) override {}
  void DisableEditorButtons() override {}
  void SetLevelCaption(const std::string&) override {}
  void ReportError(const std::string& text) override { errors.push_back(text); }
  void Happened(const PlayEvent& event) override { events.push_back(event); }
  uint32_t TickCount() override { return now_ms; }
  int DrawVictorySound() override { return 1; }

  std::string caption = "Quarrystep";
  std::vector<std::string> errors;
  std::vector<PlayEvent> events;
  uint32_t now_ms;
};

}  // namespace qs::testing
