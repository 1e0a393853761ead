#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace tenfold::AtomicFile {
namespace {

std::atomic<StepHook> g_stepHook{nullptr};
std::atomic<ReadHook> g_readHook{nullptr};

void Reached(Step step) {
  if (StepHook hook = g_stepHook.load()) hook(step);
}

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
// removed again on failure. Whatever was at path before (a temporary file a
// crash left, or a link someone planted) is unlinked, never written through:
// the file is created exclusively and a link in its place fails the open.
bool WriteSynced(const std::filesystem::path& path, std::string_view content, std::string* error) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Fail(error, "cannot remove the stale", path, errno);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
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
  Reached(Step::TempWritten);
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
  Reached(Step::TempSynced);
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

const char* StepName(Step step) {
  switch (step) {
    case Step::BackupMade:
      return "backup made";
    case Step::TempWritten:
      return "temporary file written";
    case Step::TempSynced:
      return "temporary file synced";
    case Step::Renamed:
      return "renamed";
    case Step::FolderSynced:
      return "folder synced";
  }
  return "?";
}

void SetStepHook(StepHook hook) {
  g_stepHook.store(hook);
}

void SetReadHook(ReadHook hook) {
  g_readHook.store(hook);
}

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
  Reached(Step::Renamed);
  if (!SyncFolder(FolderOf(target), error)) return false;
  Reached(Step::FolderSynced);
  return true;
}

bool Snapshot(const std::filesystem::path& source, const std::filesystem::path& backup, std::string* error) {
  std::filesystem::path temp = backup;
  temp += ".tmp";
  ::unlink(temp.c_str());
  if (::link(source.c_str(), temp.c_str()) == 0) {
    const bool ok = Rename(temp, backup, error);
    // When backup already was this very file the rename leaves temp behind.
    ::unlink(temp.c_str());
    if (ok) Reached(Step::BackupMade);
    return ok;
  }
  const int linkErr = errno;
  if (linkErr == ENOENT) return Fail(error, "cannot back up", source, linkErr);
  // No hard links here (some file systems, the browser's): copy instead.
  std::string content;
  bool missing = false;
  if (!Read(source, content, &missing, error)) return false;
  if (!WriteSynced(temp, content, error) || !Rename(temp, backup, error)) return false;
  Reached(Step::BackupMade);
  return true;
}

bool Read(const std::filesystem::path& file, std::string& content, bool* missing, std::string* error,
          std::size_t limit, bool* tooLarge) {
  if (missing) *missing = false;
  if (tooLarge) *tooLarge = false;
  if (ReadHook hook = g_readHook.load()) {
    if (const int err = hook(file)) return Fail(error, "cannot open", file, err);
  }
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    if (missing) *missing = err == ENOENT;
    return Fail(error, "cannot open", file, err);
  }
  auto refuseSize = [&](std::size_t size) {
    ::close(fd);
    content.clear();
    if (tooLarge) *tooLarge = true;
    if (error)
      *error = "\"" + file.string() + "\" is " + std::to_string(size) + " bytes, over the limit of " +
               std::to_string(limit);
    return false;
  };
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) > limit)
    return refuseSize(static_cast<std::size_t>(st.st_size));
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
    // The file may grow while it is read.
    if (content.size() > limit) return refuseSize(content.size());
  }
  ::close(fd);
  return true;
}

}  // namespace tenfold::AtomicFile
