#ifndef __EMSCRIPTEN__
#include "sdl/Mp3Stream.h"

#include <mpg123.h>

#include <algorithm>

namespace tenfold {

struct Mp3Stream::Handle {
  mpg123_handle* h = nullptr;
  ~Handle() {
    if (h) {
      mpg123_close(h);
      mpg123_delete(h);
    }
  }
};

Mp3Stream::Mp3Stream(std::unique_ptr<Handle> handle) : _handle(std::move(handle)) {}
Mp3Stream::~Mp3Stream() = default;

std::unique_ptr<Mp3Stream> Mp3Stream::Open(const std::filesystem::path& file, int rate, std::string& error) {
  auto handle = std::make_unique<Handle>();
  int code = MPG123_OK;
  handle->h = mpg123_new(nullptr, &code);
  if (!handle->h) {
    error = mpg123_plain_strerror(code);
    return nullptr;
  }
  mpg123_handle* h = handle->h;
  // Quiet (errors come back as codes), and one channel doubled to two.
  mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO, 0.);
  mpg123_format_none(h);
  if (mpg123_format(h, rate, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
      mpg123_open(h, file.string().c_str()) != MPG123_OK) {
    error = mpg123_strerror(h);
    return nullptr;
  }
  long fileRate = 0;
  int channels = 0, encoding = 0;
  if (mpg123_getformat(h, &fileRate, &channels, &encoding) != MPG123_OK) {
    error = mpg123_strerror(h);
    return nullptr;
  }
  if (fileRate != rate || channels != 2 || encoding != MPG123_ENC_SIGNED_16) {
    error = "cannot be decoded to 16-bit stereo at " + std::to_string(rate) + " Hz";
    return nullptr;
  }
  // The length from the file's Info header (every file LAME writes has one),
  // else from its bit rate: no scan of the whole file, which took 2 ms of the
  // start for a music track.
  std::unique_ptr<Mp3Stream> stream(new Mp3Stream(std::move(handle)));
  stream->_frames = std::max<long long>(0, mpg123_length(h));
  return stream;
}

int Mp3Stream::Read(int16_t* out, int frames) {
  // At the end, or on a damaged frame, what was decoded before it counts and
  // the next read gives 0.
  size_t done = 0;
  mpg123_read(_handle->h, out, static_cast<size_t>(frames) * 4, &done);
  return static_cast<int>(done / 4);
}

bool Mp3Stream::Rewind() {
  return mpg123_seek(_handle->h, 0, SEEK_SET) >= 0;
}

bool Mp3Stream::DecodeAll(const std::filesystem::path& file, int rate, std::vector<int16_t>& samples,
                          std::string& error) {
  std::unique_ptr<Mp3Stream> stream = Open(file, rate, error);
  if (!stream) return false;
  samples.clear();
  samples.reserve(static_cast<size_t>(stream->Frames()) * 2);
  int16_t buffer[4096];
  for (int n; (n = stream->Read(buffer, 2048)) > 0;) samples.insert(samples.end(), buffer, buffer + 2 * n);
  if (samples.empty()) {
    error = "no sound in it";
    return false;
  }
  return true;
}

}  // namespace tenfold
#endif
