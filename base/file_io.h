// Outcome of a file operation, the system's reason for a failure, reading a whole
// file, and the two ways the game writes files: replacing one whole, and appending to
// one that exists.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace qs {

// Outcome of a file operation: empty message means success.
struct FileResult {
  std::string message;  // the reason, e.g. "File not found"; empty on success
  std::string path;     // the file it concerns, when there is one
  bool ok() const { return message.empty(); }
  explicit operator bool() const { return ok(); }
  // "reason" or "reason: path", for an error box.
  std::string Describe() const { return path.empty() ? message : message + "\n" + path; }
  static FileResult Error(std::string text, std::string file = {}) {
    return FileResult{std::move(text), std::move(file)};
  }
};

// The system's text for an errno value, with "File not found" for a missing file.
std::string SystemErrorText(int error_number);

// Reads the whole file at `path` into `bytes`, in one pass. What is opened is checked
// first: a missing file ("File not found"), a folder, or a file larger than
// `max_bytes` (refused before anything is read) gives a result that names the file,
// and `bytes` is left as it was.
FileResult ReadWholeFile(const std::string& path, std::string& bytes,
                         uint64_t max_bytes = std::numeric_limits<uint64_t>::max());

// "3.5 MB", "812 KB" or "17 bytes", for messages about sizes.
std::string SizeText(uint64_t bytes);

// Writes `bytes` to `path` through a temporary file in the same folder, so a failed
// write never leaves a half-written file behind. An existing file keeps its
// permissions, a read-only one is refused ("Access denied"), and a symbolic link is
// written through to the file it names.
FileResult WriteFileAtomically(const std::string& path, const std::string& bytes);

// Appends `bytes` to the end of an existing file.
FileResult AppendToExistingFile(const std::string& path, const std::string& bytes);

}  // namespace qs
