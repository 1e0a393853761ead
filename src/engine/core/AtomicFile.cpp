#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace tenfold::AtomicFile {
namespace {

std::string Describe(std::string_view what, const std::filesystem::path& file, int err) {
  std::string text(what);
  text += " \"";
  text += file.string();
  text += "\": ";
  text += std::strerror(err);
  return text;
}

bool Fail(std::string* error, std::string_view what, const std::filesystem::path& file, int err) {
  if (error) *error = Describe(what, file, err);
  return false;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  auto dir = file.parent_path();
  return dir.empty() ? std::filesystem::path(".") : dir;
}

// Writes all of content to a new file at path and syncs it. The file is
// removed again on failure.
bool WriteSynced(const std::filesystem::path& path, std::string_view content, std::string* error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, "cannot create", path, errno);
  const char* data = content.data();
  size_t left = content.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      ::unlink(path.c_str());
      return Fail(error, "cannot write", path, err);
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    ::unlink(path.c_str());
    return Fail(error, "cannot flush", path, err);
  }
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(path.c_str());
    return Fail(error, "cannot close", path, err);
  }
  return true;
}

bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    const int err = errno;
    ::unlink(from.c_str());
    return Fail(error, "cannot replace", to, err);
  }
  return true;
}

}  // namespace

bool SyncFolder(const std::filesystem::path& dir, std::string* error) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Fail(error, "cannot open folder", dir, errno);
  // Some file systems cannot sync a folder (EINVAL); their renames are as
  // durable as they get, so that is not a failure.
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  const int err = errno;
  ::close(fd);
  return ok || Fail(error, "cannot flush folder", dir, err);
}

bool Write(const std::filesystem::path& target, std::string_view content, std::string* error) {
  // Same folder as the target so the rename stays within one file system.
  std::filesystem::path temp = target;
  temp += ".tmp";
  if (!WriteSynced(temp, content, error)) return false;
  if (!Rename(temp, target, error)) return false;
  return SyncFolder(FolderOf(target), error);
}

bool Snapshot(const std::filesystem::path& source, const std::filesystem::path& backup, std::string* error) {
  std::filesystem::path temp = backup;
  temp += ".tmp";
  ::unlink(temp.c_str());
  if (::link(source.c_str(), temp.c_str()) == 0) {
    const bool ok = Rename(temp, backup, error);
    // When backup already was this very file the rename leaves temp behind.
    ::unlink(temp.c_str());
    return ok;
  }
  const int linkErr = errno;
  if (linkErr == ENOENT) return Fail(error, "cannot back up", source, linkErr);
  // No hard links here (some file systems, the browser's): copy instead.
  std::string content;
  bool missing = false;
  if (!Read(source, content, &missing, error)) return false;
  return WriteSynced(temp, content, error) && Rename(temp, backup, error);
}

bool Read(const std::filesystem::path& file, std::string& content, bool* missing, std::string* error) {
  if (missing) *missing = false;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    if (missing) *missing = err == ENOENT;
    return Fail(error, "cannot open", file, err);
  }
  content.clear();
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return Fail(error, "cannot read", file, err);
    }
    content.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

}  // namespace tenfold::AtomicFile
