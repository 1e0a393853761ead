/*
 * Replaces files in one step, makes backups and reads whole files up to a size limit. Write puts
 * the content in a temporary file beside the target, syncs it, renames it over the target and
 * syncs the folder, in that order. Snapshot shares the same helpers and prefers a hard link to a
 * copy. Failures come back as false or as a status, with a text that names the file. Two
 * process-wide hooks let a caller follow the steps reached or make a read fail.
 */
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
  // The hook is loaded once, so the null test and the call see the same value even if another
  // thread changes it.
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
  // error may be null. The constant false lets callers return the failure in one statement.
  if (error) *error = Describe(what, file, err);
  return false;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  auto dir = file.parent_path();
  // A bare name such as save.json has no parent path, and an empty path cannot be opened.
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
    // write may take only part of the data: if it takes 4 bytes of 10, the next round offers the
    // remaining 6.
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      // close and unlink can overwrite errno, so it is saved first.
      const int err = errno;
      ::close(fd);
      ::unlink(path.c_str());
      return Fail(error, "cannot write", path, err);
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  Reached(Step::TempWritten);
  // The sync must come before the rename; otherwise a crash could leave the target's name on data
  // that never reached the disk.
  if (::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    ::unlink(path.c_str());
    return Fail(error, "cannot flush", path, err);
  }
  // close can still report a write error. The descriptor is not closed again on this path.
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
  // Means something only when ok is false; saved because close may change errno.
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
  // By now the target already holds the new content, so a false from here does not mean the old
  // file is still there.
  if (!SyncFolder(FolderOf(target), error)) return false;
  Reached(Step::FolderSynced);
  return true;
}

bool Snapshot(const std::filesystem::path& source, const std::filesystem::path& backup, std::string* error) {
  std::filesystem::path temp = backup;
  temp += ".tmp";
  ::unlink(temp.c_str());
  // The link shares the source's data without copying it. A later Write to the source leaves the
  // backup unchanged, because it renames a new file into place instead of writing into the old
  // one.
  if (::link(source.c_str(), temp.c_str()) == 0) {
    const bool ok = Rename(temp, backup, error);
    // When backup already was this very file the rename leaves temp behind.
    ::unlink(temp.c_str());
    if (ok) Reached(Step::BackupMade);
    return ok;
  }
  const int linkErr = errno;
  // A missing name would defeat a copy as well, so the fallback is kept for other link errors.
  if (linkErr == ENOENT) return Fail(error, "cannot back up", source, linkErr);
  // No hard links here (some file systems, the browser's): copy instead.
  std::string content;
  const ReadOutcome read = Read(source, content);
  if (!read.Ok()) {
    if (error) *error = read.error;
    return false;
  }
  if (!WriteSynced(temp, content, error) || !Rename(temp, backup, error)) return false;
  Reached(Step::BackupMade);
  return true;
}

namespace {

std::string KindOf(mode_t mode) {
  if (S_ISREG(mode)) return "";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string Quoted(const std::filesystem::path& file) {
  std::string text = "\"";
  text += file.string();
  text += '"';
  return text;
}

}  // namespace

std::string NotAFileKind(const std::filesystem::path& path) {
  struct stat st {};
  // stat follows links, so a link to a folder is reported as a folder.
  if (::stat(path.c_str(), &st) != 0) return "";
  return KindOf(st.st_mode);
}

ReadOutcome Read(const std::filesystem::path& file, std::string& content, std::size_t limit) {
  ReadOutcome out;
  content.clear();
  // Clears content on every failure, so the caller never receives part of a file.
  auto fail = [&](ReadStatus status, std::string error) {
    content.clear();
    out.status = status;
    out.error = std::move(error);
    return out;
  };
  if (ReadHook hook = g_readHook.load()) {
    // Any nonzero number from the hook gives Failed, even ENOENT, which a real open reports as
    // Missing.
    if (const int err = hook(file)) return fail(ReadStatus::Failed, Describe("cannot open", file, err));
  }
  // Without O_NONBLOCK, opening a FIFO that has no writer would wait here, before its kind is
  // checked.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    return fail(err == ENOENT ? ReadStatus::Missing : ReadStatus::Failed, Describe("cannot open", file, err));
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  // Inspecting the open descriptor rather than the path ensures that the file checked is the file
  // read.
  if (::fstat(fd, &st) != 0) return fail(ReadStatus::Failed, Describe("cannot inspect", file, errno));
  out.kind = KindOf(st.st_mode);
  if (!out.kind.empty())
    return fail(ReadStatus::NotAFile, Quoted(file) + " is " + out.kind + ", not a regular file");
  auto tooLarge = [&](std::uintmax_t size) {
    out.size = size;
    return fail(ReadStatus::TooLarge, Quoted(file) + " is " + std::to_string(size) +
                                          " bytes, over the limit of " + std::to_string(limit));
  };
  // A file of exactly limit bytes passes. This early test spares reading one that is already too
  // large.
  if (static_cast<std::uintmax_t>(st.st_size) > limit) return tooLarge(static_cast<std::uintmax_t>(st.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(ReadStatus::Failed, Describe("cannot read", file, errno));
    }
    content.append(buffer, static_cast<size_t>(n));
    // The file may grow while it is read.
    if (content.size() > limit) return tooLarge(content.size());
  }
  return out;
}

}  // namespace tenfold::AtomicFile
