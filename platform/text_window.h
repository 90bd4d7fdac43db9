// A plain GTK window showing a long text the player can scroll through and close,
// such as the list of levels a collection left out. Shown without blocking; the
// caller pumps it from its modal loop until it has been closed.
#pragma once

#include <string>

namespace qs::platform {

class ScrolledTextWindow {
 public:
  // Starts GTK on first use. False when no window can be shown (no display).
  static bool Available();

  ScrolledTextWindow(const std::string& title, const std::string& text);
  ~ScrolledTextWindow();
  ScrolledTextWindow(const ScrolledTextWindow&) = delete;
  ScrolledTextWindow& operator=(const ScrolledTextWindow&) = delete;

  // Handles the window's pending events; call it often while waiting.
  void Pump();
  void Present();
  bool Closed() const { return closed_; }

 private:
  static void OnResponse(void* dialog, int response, void* self);
  void* dialog_ = nullptr;  // GtkWidget* (a GtkDialog)
  bool closed_ = false;
};

}  // namespace qs::platform
