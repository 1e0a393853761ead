#pragma once
// An MP3 file decoded with libmpg123 into 16-bit stereo at the game's mixing
// rate (a mono file's one channel goes to both sides; the game's sounds are
// made at that rate, so nothing is resampled), as a stream read a
// buffer at a time (music) or all at once (an effect). The desktop build's
// sound (sdl/AudioDevice); the browser build decodes through its SDL_mixer.
#ifndef __EMSCRIPTEN__
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "sdl/SoundMixer.h"

namespace tenfold {

class Mp3Stream final : public MusicSource {
 public:
  ~Mp3Stream();
  Mp3Stream(const Mp3Stream&) = delete;
  Mp3Stream& operator=(const Mp3Stream&) = delete;

  // nullptr and the reason when the file cannot be opened or decoded at
  // `rate` frames a second (libmpg123 resamples a file at another rate).
  static std::unique_ptr<Mp3Stream> Open(const std::filesystem::path& file, int rate, std::string& error);
  // The whole file, interleaved left and right; false and the reason.
  static bool DecodeAll(const std::filesystem::path& file, int rate, std::vector<int16_t>& samples,
                        std::string& error);

  // Up to `frames` frames (a frame is a left and a right sample) into `out`;
  // how many, 0 at the end of the file (or on a decoding error).
  int Read(int16_t* out, int frames) override;
  // Back to the first frame.
  bool Rewind() override;
  // The length in frames: exact for a file with an Info header or a constant
  // bit rate, an estimate for any other (0 when unknown).
  long long Frames() const { return _frames; }

 private:
  struct Handle;
  explicit Mp3Stream(std::unique_ptr<Handle> handle);
  std::unique_ptr<Handle> _handle;
  long long _frames = 0;
};

}  // namespace tenfold
#endif
