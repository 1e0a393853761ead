#pragma once
// The outcome of loading a table or a text file at start-up.
//
// Loading never throws and never crashes on bad data: it hands back a failed
// result whose message names the file (and the record, when one record is at
// fault). The loader writes that message as the one error line of the failure;
// the caller decides what to do (the game stops with a non-zero exit).

#include <string>
#include <utility>

namespace tenfold {

class LoadResult {
 public:
  static LoadResult Ok() { return LoadResult(true, {}); }
  static LoadResult Fail(std::string message) { return LoadResult(false, std::move(message)); }

  bool IsOk() const { return _ok; }
  explicit operator bool() const { return _ok; }
  const std::string& Message() const { return _message; }

 private:
  LoadResult(bool ok, std::string message) : _ok(ok), _message(std::move(message)) {}

  bool _ok;
  std::string _message;
};

}  // namespace tenfold
