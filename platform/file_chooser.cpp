// GtkFileChooserNative behind a small interface.
#include "platform/file_chooser.h"

#include <gtk/gtk.h>

#include <filesystem>

namespace qs::platform {

bool NativeFileChooser::Available() {
  // The lambda runs once per process. A failed start is remembered and never retried.
  static const bool started = [] {
    // The game's number formatting must not follow the desktop's locale.
    gtk_disable_setlocale();
    return gtk_init_check(nullptr, nullptr) != FALSE;
  }();
  return started;
}

NativeFileChooser::NativeFileChooser(FileChooserKind kind, const std::string& title, const std::string& initial_dir) {
  const bool save = kind == FileChooserKind::Save;
  // The chooser is given no parent window.
  GtkFileChooserNative* native = gtk_file_chooser_native_new(
      title.c_str(), nullptr, save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN,
      save ? "_Save" : "_Open", "_Cancel");
  dialog_ = native;
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(native);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, FALSE);
  gtk_file_chooser_set_local_only(chooser, TRUE);
  std::error_code ec;
  // The error_code form never throws. A missing or unreadable folder leaves GTK's default starting
  // folder.
  if (std::filesystem::is_directory(initial_dir, ec)) gtk_file_chooser_set_current_folder(chooser, initial_dir.c_str());
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(native), TRUE);
  // The handler gets this object as its data. That is why the destructor disconnects handlers by
  // that data before releasing the dialog.
  g_signal_connect(native, "response", G_CALLBACK(&NativeFileChooser::OnResponse), this);
  // Showing returns at once. The answer arrives through OnResponse while Pump runs.
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(native));
  FitOverGameWindow();
}

// Without a portal the chooser is GTK's own dialog, which opens as large as the
// screen allows; it is brought to a size that sits over the game's window, centred
// like it.
void NativeFileChooser::FitOverGameWindow() {
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w != nullptr; w = w->next) {
    // Only a visible GTK file chooser dialog is fitted. When a portal shows the chooser, none is
    // found and window_ stays null.
    if (!GTK_IS_FILE_CHOOSER_DIALOG(w->data) || !gtk_widget_get_visible(GTK_WIDGET(w->data))) continue;
    GtkWindow* dialog = GTK_WINDOW(w->data);
    window_ = dialog;
    gtk_window_resize(dialog, kWidth, kHeight);
    GdkScreen* screen = gtk_window_get_screen(dialog);
    GdkRectangle area{0, 0, kWidth, kHeight};
    GdkDisplay* display = gdk_screen_get_display(screen);
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    if (monitor == nullptr) monitor = gdk_display_get_monitor(display, 0);
    if (monitor != nullptr) gdk_monitor_get_workarea(monitor, &area);
    // The dialog is centred in the monitor's work area: on a 1920×1080 area at (0, 0) it goes to
    // (650, 320). With no monitor the area stays 620×440 at the origin, giving (0, 0).
    gtk_window_move(dialog, area.x + (area.width - kWidth) / 2, area.y + (area.height - kHeight) / 2);
  }
  g_list_free(windows);
}

NativeFileChooser::~NativeFileChooser() {
  auto* native = static_cast<GtkFileChooserNative*>(dialog_);
  g_signal_handlers_disconnect_by_data(native, this);
  // An unanswered chooser is hidden first, so it leaves the screen when this object goes.
  if (!answered_) gtk_native_dialog_hide(GTK_NATIVE_DIALOG(native));
  g_object_unref(native);
  Pump();  // let the dialog's window go from the screen
}

void NativeFileChooser::OnResponse(void* dialog, int response, void* self) {
  auto* me = static_cast<NativeFileChooser*>(self);
  // Any response, cancel included, counts as an answer. Only an accepted choice with a filename
  // sets chosen_.
  me->answered_ = true;
  if (response != GTK_RESPONSE_ACCEPT) return;
  if (gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
    me->chosen_ = std::string(name);
    g_free(name);
  }
}

void NativeFileChooser::Present() {
  if (window_ != nullptr && !answered_) gtk_window_present(GTK_WINDOW(window_));
}

void NativeFileChooser::Pump() {
  // Runs at most 100 non-blocking iterations and stops early once no event is pending, so it never
  // waits.
  for (int i = 0; i < 100 && g_main_context_iteration(nullptr, FALSE); ++i) {
  }
}

}  // namespace qs::platform
