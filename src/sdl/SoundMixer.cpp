/*
 * Mixes the playing clips and one music source into interleaved 16-bit stereo. Play and SetMusic
 * only set up state, and Render then advances each busy voice and pulls music frames on demand.
 * Both are added into one 32-bit buffer, which is clamped to 16 bits only once everything is in.
 */
#include "sdl/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace tenfold {

namespace {
// Turns 0..1 into a whole number of 128ths, so samples scale in integer arithmetic: 0.5 becomes
// 64, and a sample of 1000 comes out as 1000 * 64 / 128 = 500.
int Gain(float gain) {
  return static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * 128.f));
}
}  // namespace

bool SoundMixer::Play(std::shared_ptr<const Clip> clip) {
  if (!clip || clip->empty()) return false;
  for (Voice& v : _voices)
    if (!v.clip) {
      v.clip = std::move(clip);
      v.at = 0;
      return true;
    }
  return false;
}

void SoundMixer::StopEffects() {
  for (Voice& v : _voices) v.clip.reset();
}

int SoundMixer::PlayingEffects() const {
  return static_cast<int>(std::count_if(std::begin(_voices), std::end(_voices), [](const Voice& v) { return v.clip; }));
}

void SoundMixer::SetEffectsGain(float gain) {
  _effectsGain = Gain(gain);
}

std::unique_ptr<MusicSource> SoundMixer::SetMusic(std::unique_ptr<MusicSource> music, bool loop) {
  std::swap(_music, music);
  _musicLoop = loop;
  _musicEnded = false;
  _musicPlayed = 0;
  return music;
}

void SoundMixer::SetMusicGain(float gain) {
  _musicGain = Gain(gain);
}

void SoundMixer::Render(int16_t* out, int frames) {
  const size_t samples = static_cast<size_t>(std::max(frames, 0)) * 2;
  _sum.assign(samples, 0);
  for (Voice& v : _voices) {
    if (!v.clip) continue;
    const Clip& clip = *v.clip;
    // Cannot wrap below zero: Play refuses empty clips, and a voice that reaches its clip's end is
    // freed below.
    const size_t n = std::min(samples, clip.size() - v.at);
    for (size_t i = 0; i < n; ++i) _sum[i] += clip[v.at + i] * _effectsGain / 128;
    v.at += n;
    if (v.at >= clip.size()) v.clip.reset();
  }
  if (MusicPlaying()) {
    _musicBuffer.resize(samples);
    int got = 0;
    bool rewound = false;
    while (got < frames) {
      const int n = _music->Read(_musicBuffer.data() + static_cast<size_t>(got) * 2, frames - got);
      if (n > 0) {
        got += n;
        _musicPlayed += n;
        rewound = false;
        continue;
      }
      // At the end: a looping track starts again (unless it gave nothing
      // since the last start), any other one has ended.
      if (!_musicLoop || rewound || !_music->Rewind()) {
        _musicEnded = true;
        break;
      }
      // Cleared by the next frames read; without it a looping source that yields nothing would
      // keep this loop spinning forever.
      rewound = true;
      _musicPlayed = 0;
    }
    for (size_t i = 0; i < static_cast<size_t>(got) * 2; ++i) _sum[i] += _musicBuffer[i] * _musicGain / 128;
  }
  for (size_t i = 0; i < samples; ++i) out[i] = static_cast<int16_t>(std::clamp<int32_t>(_sum[i], -32768, 32767));
}

}  // namespace tenfold
