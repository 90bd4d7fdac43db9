// A GtkDialog with a read-only text view in a scrolled window and a Close button.
#include "platform/text_window.h"

#include <gtk/gtk.h>

#include "platform/file_chooser.h"

namespace qs::platform {

// Availability is whatever NativeFileChooser::Available reports, so this window and the file
// chooser share one answer.
bool ScrolledTextWindow::Available() { return NativeFileChooser::Available(); }

ScrolledTextWindow::ScrolledTextWindow(const std::string& title, const std::string& text) {
  // The dialog is modal, has no parent and has a single Close button. The trailing nullptr ends
  // the button list.
  GtkWidget* dialog = gtk_dialog_new_with_buttons(title.c_str(), nullptr, GTK_DIALOG_MODAL, "_Close",
                                                  GTK_RESPONSE_CLOSE, nullptr);
  dialog_ = dialog;
  gtk_window_set_default_size(GTK_WINDOW(dialog), 560, 360);
  gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
  GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
  GtkWidget* view = gtk_text_view_new();
  gtk_text_view_set_editable(GTK_TEXT_VIEW(view), FALSE);
  gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view), GTK_WRAP_WORD_CHAR);
  gtk_text_view_set_left_margin(GTK_TEXT_VIEW(view), 8);
  gtk_text_view_set_right_margin(GTK_TEXT_VIEW(view), 8);
  // Text that is not UTF-8 (a file's own bytes) is shown with its faults replaced.
  gchar* valid = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
  // The length of -1 works because the validated copy ends with a NUL. The buffer keeps its own
  // copy, which is why `valid` can be freed right after.
  gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)), valid, -1);
  g_free(valid);
  gtk_container_add(GTK_CONTAINER(scrolled), view);
  gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), scrolled, TRUE, TRUE, 0);
  // `this` is the signal's user data, so the object must stay at the same address while the dialog
  // exists. Any response, whether the Close button or closing the window, ends up setting closed_.
  g_signal_connect(dialog, "response", G_CALLBACK(&ScrolledTextWindow::OnResponse), this);
  gtk_widget_show_all(dialog);
}

ScrolledTextWindow::~ScrolledTextWindow() {
  auto* dialog = static_cast<GtkWidget*>(dialog_);
  // The handlers are disconnected before the destroy, so no response emitted while tearing down
  // reaches an object that is itself being destroyed.
  g_signal_handlers_disconnect_by_data(dialog, this);
  gtk_widget_destroy(dialog);
  Pump();  // let the window go from the screen
}

// The dialog and the response id are ignored: any response counts as closing.
void ScrolledTextWindow::OnResponse(void*, int, void* self) { static_cast<ScrolledTextWindow*>(self)->closed_ = true; }

void ScrolledTextWindow::Present() {
  // Once the window has been closed, Present does nothing.
  if (!closed_) gtk_window_present(GTK_WINDOW(dialog_));
}

void ScrolledTextWindow::Pump() {
  // The loop runs at most 100 non-blocking iterations and stops as soon as no event is pending.
  // This keeps a steady flow of events from holding up the caller's loop.
  for (int i = 0; i < 100 && g_main_context_iteration(nullptr, FALSE); ++i) {
  }
}

}  // namespace qs::platform
