// The caption of a level of a list.
#include "game/level_list.h"

namespace qs {

std::string LevelCaption(const LevelList& list, int n) {
  std::string caption = list.Name();
  const std::string title = list.Title(n), author = list.Author(n);
  std::string level = title.empty() ? "Level " + std::to_string(n) : title;
  if (!author.empty()) level += " (" + author + ")";
  return caption.empty() ? level : caption + " \xC2\xB7 " + level;
}

}  // namespace qs
