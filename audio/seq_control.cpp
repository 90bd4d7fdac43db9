// The sequencer module over the library's music player.
#include "audio/seq_control.h"

namespace qs::audio {

bool SeqControl::SeqOpen(int notify_window, const std::string& file, const std::string& device_type) {
  // Each open may show one new box; later errors on the same song stay silent.
  error_shown_ = false;
  notify_window_ = notify_window;
  last_file_ = file;
  if (device_type != kSequencerDevice) {
    SeqReportError(kSeqUnknownDevice);
    return false;
  }
  const int handle = device_.LoadMusic(file);
  // A failed load leaves the previously open song, handle_ and device_id_ untouched.
  if (handle == 0) {
    library_error_ = device_.LastError();
    SeqReportError(kSeqCannotOpen);
    return false;
  }
  // The old song is freed only after the new one has loaded.
  if (handle_ != 0) device_.FreeMusic(handle_);  // one song open at a time
  handle_ = handle;
  // A positive handle maps to 1..0xFFFE (handle 1 gives 2, handle 0xFFFE gives 1), so a nonzero id
  // means "a song is open" and zero means "none".
  device_id_ = static_cast<uint16_t>(1 + (handle % 0xFFFE));
  return true;
}

bool SeqControl::SeqPlay() {
  if (device_id_ == 0) {
    SeqReportError(kSeqNoDevice);
    return false;
  }
  if (!device_.PlayMusic(handle_)) {
    library_error_ = device_.LastError();
    SeqReportError(kSeqCannotPlay);
    return false;
  }
  return true;
}

bool SeqControl::SeqStop() {
  // With no song open, this does nothing and still reports success.
  if (device_id_ != 0) device_.HaltMusic();
  return true;
}

bool SeqControl::SeqClose() {
  if (device_id_ == 0) {
    SeqReportError(kSeqNoDevice);
    return false;
  }
  device_.FreeMusic(handle_);
  handle_ = 0;
  device_id_ = 0;
  return true;
}

std::string SeqControl::SeqErrorText(uint32_t code) const {
  switch (code) {
    case kSeqCannotOpen:
      // library_error_ holds the device's text captured at the last failed load or play.
      return "The music file \"" + last_file_ + "\" could not be opened: " + library_error_;
    case kSeqUnknownDevice:
      return "There is no music device of that kind.";
    case kSeqNoDevice:
      return "No song is open.";
    case kSeqCannotPlay:
      return "The music file \"" + last_file_ + "\" could not be played: " + library_error_;
    default:
      return "No message available";
  }
}

void SeqControl::SeqReportError(uint32_t code) {
  // Besides this per-song gate, messages_ also drops any caption and text already shown this run.
  if (error_shown_ || code == kSeqNoError) return;
  error_shown_ = true;
  messages_("Information", SeqErrorText(code));
}

void SeqControl::Release() {
  // Unlike SeqClose, this shows no box when nothing is open; it halts before freeing.
  if (device_id_ == 0) return;
  device_.HaltMusic();
  device_.FreeMusic(handle_);
  handle_ = 0;
  device_id_ = 0;
}

}  // namespace qs::audio
