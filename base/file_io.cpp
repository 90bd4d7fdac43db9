// Writing files so that a failure never leaves half a file behind.
#include "base/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace qs {

std::string SystemErrorText(int error_number) {
  if (error_number == ENOENT) return "File not found";
  if (error_number == EACCES || error_number == EPERM) return "Access denied";
  return std::strerror(error_number);
}

std::string SizeText(uint64_t bytes) {
  char text[32];
  if (bytes >= 1024 * 1024) {
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
  } else if (bytes >= 1024) {
    std::snprintf(text, sizeof text, "%llu KB", static_cast<unsigned long long>(bytes / 1024));
  } else {
    std::snprintf(text, sizeof text, "%llu bytes", static_cast<unsigned long long>(bytes));
  }
  return text;
}

FileResult ReadWholeFile(const std::string& path, std::string& bytes, uint64_t max_bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FileResult::Error(SystemErrorText(errno), path);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  // The checks are made on what was opened, so nothing can be swapped in between.
  struct stat st {};
  if (::fstat(fd, &st) != 0) return FileResult::Error(SystemErrorText(errno), path);
  if (S_ISDIR(st.st_mode)) return FileResult::Error("This is a folder, not a file", path);
  if (!S_ISREG(st.st_mode)) return FileResult::Error("This is not a plain file", path);
  const auto size = static_cast<uint64_t>(st.st_size);
  if (size > max_bytes) {
    return FileResult::Error("The file is too large: " + SizeText(size) + ", where at most " + SizeText(max_bytes) +
                                 " is read",
                             path);
  }
  std::string data;
  data.reserve(static_cast<size_t>(size));
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return FileResult::Error(SystemErrorText(errno), path);
    }
    data.append(chunk, static_cast<size_t>(n));
    // A file that grows while it is read is held to the same limit.
    if (data.size() > max_bytes) {
      return FileResult::Error("The file is too large: more than " + SizeText(max_bytes) + ", where at most " +
                                   SizeText(max_bytes) + " is read",
                               path);
    }
  }
  bytes = std::move(data);
  return {};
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

// The file a path finally names: a symbolic link is followed (also one whose target
// does not exist yet), so writing replaces the target and keeps the link.
std::string FollowLinks(const std::string& path) {
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
    if (n < 0) return current;
    target.resize(static_cast<size_t>(n));
    if (!target.empty() && target.front() != '/') {
      const size_t slash = current.rfind('/');
      if (slash != std::string::npos) target = current.substr(0, slash + 1) + target;
    }
    current = target;
  }
  return current;
}

}  // namespace

FileResult WriteFileAtomically(const std::string& path, const std::string& bytes) {
  const std::string target = FollowLinks(path);
  // A file that is there keeps its permissions; one its owner made read-only is not
  // replaced (renaming over it would work, since that needs only the folder).
  mode_t mode = 0644;
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode)) return FileResult::Error(SystemErrorText(EISDIR), path);
    if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0) {
      return FileResult::Error(SystemErrorText(EACCES), path);
    }
    mode = existing.st_mode & 07777;
  }
  std::string temp = target + ".tmp-XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return FileResult::Error(SystemErrorText(errno), path);
  FileResult result;
  if (::fchmod(fd, mode) != 0) result = FileResult::Error(SystemErrorText(errno), path);
  if (result) result = WriteAll(fd, bytes, path);
  if (result && ::fsync(fd) != 0) result = FileResult::Error(SystemErrorText(errno), path);
  if (::close(fd) != 0 && result) result = FileResult::Error(SystemErrorText(errno), path);
  if (result && ::rename(temp.c_str(), target.c_str()) != 0) result = FileResult::Error(SystemErrorText(errno), path);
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
