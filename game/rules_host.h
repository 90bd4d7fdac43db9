// What the rules need from the main window around them, apart from the board's picture.
#pragma once

#include <cstdint>
#include <string>

#include "game/level_list.h"
#include "game/play_events.h"

namespace qs {

class RulesHost {
 public:
  virtual ~RulesHost() = default;
  // The main window's caption ("Not Found!" when a box or wall lookup fails).
  virtual void SetCaption(const std::string& caption) = 0;
  // Shows (true) or hides (false) the editor's tool column.
  virtual void Triggers(bool show) = 0;
  // Disables fbPlayEdit, fbContinue and fbSaveMap, in that order.
  virtual void DisableEditorButtons() = 0;
  // The level number shown by labLevel.
  virtual void SetLevelCaption(const std::string& caption) = 0;
  // A load failed: the text goes to the error box.
  virtual void ReportError(const std::string& text) = 0;
  // A step, a push, a box placed or a win has just happened.
  virtual void Happened(const PlayEvent& event) = 0;
  // The millisecond tick count.
  virtual uint32_t TickCount() = 0;
  // A whole number drawn uniformly from 1 to 3.
  virtual int DrawVictorySound() = 0;
  // The levels navigation moves through: an opened collection, or none for the
  // shipped level set.
  virtual const LevelList* Levels() const { return nullptr; }
};

}  // namespace qs
