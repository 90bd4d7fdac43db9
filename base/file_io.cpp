// Writing files so that a failure never leaves half a file behind.
#include "base/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qs {

std::string SystemErrorText(int error_number) {
  if (error_number == ENOENT) return "File not found";
  if (error_number == EACCES || error_number == EPERM) return "Access denied";
  return std::strerror(error_number);
}

namespace {

FileResult WriteAll(int fd, const std::string& bytes, const std::string& path) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return FileResult::Error(SystemErrorText(errno), path);
    }
    done += static_cast<size_t>(n);
  }
  return {};
}

}  // namespace

FileResult WriteFileAtomically(const std::string& path, const std::string& bytes) {
  std::string temp = path + ".tmp-XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return FileResult::Error(SystemErrorText(errno), path);
  FileResult result = WriteAll(fd, bytes, path);
  if (result && ::fsync(fd) != 0) result = FileResult::Error(SystemErrorText(errno), path);
  if (::close(fd) != 0 && result) result = FileResult::Error(SystemErrorText(errno), path);
  if (result) ::chmod(temp.c_str(), 0644);
  if (result && ::rename(temp.c_str(), path.c_str()) != 0) result = FileResult::Error(SystemErrorText(errno), path);
  if (!result) ::unlink(temp.c_str());
  return result;
}

FileResult AppendToExistingFile(const std::string& path, const std::string& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
  if (fd < 0) return FileResult::Error(SystemErrorText(errno), path);
  struct stat before {};
  ::fstat(fd, &before);
  FileResult result = WriteAll(fd, bytes, path);
  if (!result) {
    // Put the file back as it was rather than leave half a line behind.
    if (::ftruncate(fd, before.st_size) != 0) { /* nothing more can be done */ }
  }
  if (::close(fd) != 0 && result) result = FileResult::Error(SystemErrorText(errno), path);
  return result;
}

}  // namespace qs
