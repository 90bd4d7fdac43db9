// SeqControl: a thin module over the library's music player standing in for the
// system's MIDI sequencer. It keeps the open song (the "device"), plays it once with an
// end notification, and shows at most one "Information" box per opened song.
#pragma once

#include <cstdint>
#include <string>

#include "audio/audio_device.h"
#include "audio/message_once.h"

namespace qs::audio {

constexpr const char* kSequencerDevice = "Sequencer";

// Error codes of SeqControl; SeqErrorText gives their text.
enum SeqError : uint32_t {
  kSeqNoError = 0,
  kSeqCannotOpen = 1,      // the file could not be opened as music
  kSeqUnknownDevice = 2,   // a device type other than "Sequencer"
  kSeqNoDevice = 3,        // play or close without an open song
  kSeqCannotPlay = 4,      // the library refused to play
};

class SeqControl {
 public:
  SeqControl(AudioDevice& device, MessageOnce& messages) : device_(device), messages_(messages) {}

  // `notify_window` names the window that hears of the song's end.
  bool SeqOpen(int notify_window, const std::string& file, const std::string& device_type);
  bool SeqPlay();
  bool SeqStop();
  bool SeqClose();
  uint16_t SeqDeviceId() const { return device_id_; }
  // Seconds the open song has played, when asked at its end.
  double SeqSecondsPlayed() { return device_.SecondsSinceMusicStarted(); }
  std::string SeqErrorText(uint32_t code) const;
  void SeqReportError(uint32_t code);

  int NotifyWindow() const { return notify_window_; }
  // For shutdown: stops and frees the open song, if any, with no box.
  void Release();

 private:
  AudioDevice& device_;
  MessageOnce& messages_;
  uint16_t device_id_ = 0;
  int handle_ = 0;
  int notify_window_ = 0;
  bool error_shown_ = false;
  std::string last_file_;
  std::string library_error_;
};

}  // namespace qs::audio
