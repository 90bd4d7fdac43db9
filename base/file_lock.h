// An advisory lock on a file, held from construction to destruction: other processes
// that take the same lock wait until it is let go.
#pragma once

#include <string>

namespace qs {

class FileLock {
 public:
  // Opens (creating it when missing) the file at `path` and waits for its exclusive
  // lock. A file system without such locks gives no lock and no error.
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Empty when the lock is held (or the file system has no locks); else why the lock
  // file could not be opened or locked.
  const std::string& Problem() const { return problem_; }

 private:
  int fd_ = -1;
  std::string problem_;
};

}  // namespace qs
