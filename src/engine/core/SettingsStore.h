#pragma once
// The key-value settings store: every persistent value of the game lives here
// under a text key, as a 32-bit int, a 32-bit float or a string.
//
// Reading a missing key, or a key that holds a value of another type, gives the
// default passed. Setting a key replaces its value and its type. Save() writes
// at once; Tick(now) is the frame's chance to write a changed store once its
// write interval has passed (stores that need no disk ignore it).

#include <string>

namespace tenfold {

class ISettingsStore {
 public:
  virtual ~ISettingsStore() = default;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual int GetInt(const std::string& key, int def = 0) const = 0;
  virtual float GetFloat(const std::string& key, float def = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& def = "") const = 0;

  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;

  virtual void Save() = 0;
  // Frame step: write if dirty and the write interval has passed.
  virtual void Tick(double nowSeconds) { (void)nowSeconds; }
  // A reader refused the value stored under key (reason says why): keep the
  // value in a file of its own before the game overwrites it, so that a
  // fault in a reader can never destroy a game. The key itself is unchanged.
  virtual void SetAside(const std::string& key, const std::string& reason) = 0;
};

}  // namespace tenfold
