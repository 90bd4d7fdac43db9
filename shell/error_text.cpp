// Wrapping the text of error boxes.
#include "shell/error_text.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace qs::shell {

int ErrorLineLimit(int screen_width) { return std::clamp(screen_width * 8 / 10 / 7, 20, 120); }

namespace {

// Breaks one line into pieces of at most `limit` characters.
void Wrap(const std::string& line, size_t limit, std::vector<std::string>& out) {
  std::string rest = line;
  while (rest.size() > limit) {
    size_t cut = rest.rfind(' ', limit);
    size_t skip = 1;
    if (cut == std::string::npos || cut == 0) {
      cut = rest.find_last_of("/\\", limit - 1);
      if (cut == std::string::npos || cut == 0) {
        cut = limit;
      } else {
        ++cut;  // the separator stays at the end of the line
      }
      skip = 0;
    }
    out.push_back(rest.substr(0, cut));
    rest.erase(0, cut + skip);
  }
  out.push_back(rest);
}

}  // namespace

std::string FitErrorText(const std::string& text, int screen_width) {
  const size_t limit = static_cast<size_t>(ErrorLineLimit(screen_width));
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  std::string previous;
  bool first = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!first && line == previous && !line.empty()) continue;
    first = false;
    previous = line;
    Wrap(line, limit, lines);
  }
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += '\n';
    out += lines[i];
  }
  return out;
}

}  // namespace qs::shell
