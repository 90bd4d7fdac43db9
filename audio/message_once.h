// Shows each distinct message of the sound code at most once a run, so a missing file
// or a broken device is said once and the game then plays on silently.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>

namespace qs::audio {

// Shows a message box: `caption` empty means the application's own title.
using MessageBox = std::function<void(const std::string& caption, const std::string& text)>;

class MessageOnce {
 public:
  explicit MessageOnce(MessageBox show) : show_(std::move(show)) {}
  void operator()(const std::string& caption, const std::string& text) {
    if (shown_.insert(caption + '\n' + text).second && show_) show_(caption, text);
  }

 private:
  MessageBox show_;
  std::set<std::string> shown_;
};

}  // namespace qs::audio
