#pragma once
// One-shot sound effects for the screens' kit and the game around the board
// (names in SoundNames.h).
#include <string>

namespace tenfold {

class ISoundManager {
 public:
  virtual ~ISoundManager() = default;
  virtual void PlayOneShot(const std::string& name) = 0;
};

class NullSoundManager final : public ISoundManager {
 public:
  void PlayOneShot(const std::string&) override {}
};

}  // namespace tenfold
