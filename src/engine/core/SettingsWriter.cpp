#include "engine/core/SettingsWriter.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/SettingsFileFormat.h"

#ifndef TENFOLD_NO_THREADS
#include "engine/core/ThreadSettingsWriter.h"
#endif

namespace tenfold {

SettingsWriteResult SettingsWriter::Perform(const SettingsWriteJob& job, bool wroteBefore) {
  SettingsWriteResult result;
  result.generation = job.generation;
  try {
    const std::string content = SettingsFileFormat::Encode(job.values);
    // A file this large would be refused when read back; keeping the last
    // good file is better than writing one the next start sets aside.
    if (content.size() > MaxFileBytes) {
      result.error = "the settings would take " + std::to_string(content.size()) +
                     " bytes, over the limit of " + std::to_string(MaxFileBytes);
      return result;
    }
    // Keep the current good file as the backup before replacing it. If that
    // fails the older backup stays, which is still a good file, so the write
    // goes on.
    if ((job.mainGood || wroteBefore) && !job.keepBackup) AtomicFile::Snapshot(job.file, job.backup, &result.backupError);
    result.ok = AtomicFile::Write(job.file, content, &result.error);
  } catch (const std::exception& e) {
    result.error = e.what();
    result.ok = false;
  }
  return result;
}

std::unique_ptr<SettingsWriter> SettingsWriter::CreateDefault() {
#ifdef TENFOLD_NO_THREADS
  return std::make_unique<InlineSettingsWriter>();
#else
  return std::make_unique<ThreadSettingsWriter>();
#endif
}

void InlineSettingsWriter::Submit(SettingsWriteJob job) {
  _result = Perform(job, _wroteBefore);
  _wroteBefore = _wroteBefore || _result->ok;
}

std::optional<SettingsWriteResult> InlineSettingsWriter::TakeResult() {
  std::optional<SettingsWriteResult> r;
  r.swap(_result);
  return r;
}

}  // namespace tenfold
