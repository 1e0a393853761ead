// The desktop's sound: MP3 files decoded by libmpg123, mixed by SoundMixer on
// SDL's audio device. The browser build's is AudioDeviceMixer.cpp.
#ifndef __EMSCRIPTEN__
#include "sdl/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "engine/core/LaterFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "sdl/Mp3Stream.h"
#include "sdl/SdlEnvironment.h"
#include "sdl/SoundMixer.h"

namespace tenfold {

namespace {
// Frames SDL asks for at a time: 46 ms at our rate, as SDL_mixer had it.
constexpr Uint16 kBufferFrames = 1024;
}  // namespace

struct AudioDevice::Impl {
  bool sdlAudio = false;
  SDL_AudioDeviceID device = 0;
  bool leftForExit = false;
  bool effectsMuted = false;
  bool musicMuted = false;
  float musicVolume = 0.6f;
  int effectsStarted = 0;
  std::map<std::string, std::shared_ptr<const SoundMixer::Clip>, std::less<>> effects;
  std::set<std::string, std::less<>> reported;  // missing files already logged
  std::string musicName;
  double musicLength = 0.0;
  SoundMixer mixer;  // touched by the audio thread: only under Lock

  bool IsOpen() const { return device != 0 && !leftForExit; }

  // The mixer, with the audio thread held off for as long as this lives.
  struct Locked {
    explicit Locked(const Impl& impl) : id(impl.device) {
      if (id) SDL_LockAudioDevice(id);
    }
    ~Locked() {
      if (id) SDL_UnlockAudioDevice(id);
    }
    SDL_AudioDeviceID id;
  };

  static void Fill(void* user, Uint8* stream, int bytes) {
    auto* impl = static_cast<Impl*>(user);
    impl->mixer.Render(reinterpret_cast<int16_t*>(stream), bytes / 4);
  }

  // The file of a sound, or nullopt with one error line per missing name.
  std::optional<std::filesystem::path> Find(std::string_view folder, std::string_view name,
                                            const char* what) {
    const std::string res = std::string(folder) + "/" + std::string(name);
    if (auto file = Resources::Resolve(res, ".mp3")) return file;
    // Still to come (the browser's second data package): not missing.
    if (LaterFiles::Coming(res)) return std::nullopt;
    if (reported.insert(res).second) {
      Log::Error(std::string("AudioDevice: no ") + what + " \"" + std::string(name) + "\" (" +
                 (Resources::Root() / (res + ".mp3")).string() + ")");
    }
    return std::nullopt;
  }

  void ApplyMusicGain() {
    Locked lock(*this);
    mixer.SetMusicGain(musicMuted ? 0.f : musicVolume);
  }

  // Everything stops; what the mixer held is freed after the lock.
  void Silence() {
    std::unique_ptr<MusicSource> old;
    {
      Locked lock(*this);
      mixer.StopEffects();
      old = mixer.TakeMusic();
    }
    musicName.clear();
    musicLength = 0.0;
  }
};

AudioDevice::AudioDevice() : _impl(std::make_unique<Impl>()) {}

AudioDevice::~AudioDevice() {
  if (_impl->leftForExit) return;  // paused, its thread never calls back again
  if (_impl->device) SDL_CloseAudioDevice(_impl->device);
  if (_impl->sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::LeaveForExit() {
  if (!_impl->IsOpen()) return;
  // Pausing takes the device's lock: once it returns, the audio thread plays
  // silence and never reads the mixer, which may go with this object.
  _impl->Silence();
  SDL_PauseAudioDevice(_impl->device, 1);
  _impl->effects.clear();
  _impl->leftForExit = true;
}

bool AudioDevice::Open() {
  if (_impl->IsOpen()) return true;
  if (_impl->leftForExit) return false;
  if (!_impl->sdlAudio) {
    SdlEnvironment::PreferQuietAudioDrivers();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning(std::string("AudioDevice: no audio, the game stays muted: ") + SDL_GetError());
      return false;
    }
    _impl->sdlAudio = true;
  }
  // Mixed at the sounds' own rate in 16-bit stereo; SDL converts to what the
  // hardware takes as it plays.
  SDL_AudioSpec want{};
  want.freq = OutputRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = kBufferFrames;
  want.callback = &Impl::Fill;
  want.userdata = _impl.get();
  _impl->device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (_impl->device == 0) {
    Log::Warning(std::string("AudioDevice: no sound device, the game stays muted: ") + SDL_GetError());
    return false;
  }
  _impl->mixer.SetEffectsGain(_impl->effectsMuted ? 0.f : 1.f);
  _impl->mixer.SetMusicGain(_impl->musicMuted ? 0.f : _impl->musicVolume);
  SDL_PauseAudioDevice(_impl->device, 0);
  return true;
}

bool AudioDevice::IsOpen() const {
  return _impl->IsOpen();
}

std::string AudioDevice::DriverName() const {
  const char* d = _impl->IsOpen() ? SDL_GetCurrentAudioDriver() : nullptr;
  return d ? d : "";
}

bool AudioDevice::LoadEffect(std::string_view name) {
  if (name.empty()) return false;
  if (_impl->effects.count(name)) return true;
  const auto file = _impl->Find("Sound", name, "sound effect");
  if (!file || !_impl->IsOpen()) return false;
  auto clip = std::make_shared<SoundMixer::Clip>();
  std::string error;
  if (!Mp3Stream::DecodeAll(*file, OutputRate, *clip, error)) {
    Log::Error("AudioDevice: cannot decode " + file->string() + ": " + error);
    return false;
  }
  _impl->effects.emplace(std::string(name), std::move(clip));
  return true;
}

int AudioDevice::PreloadEffects(const std::vector<std::string>& names) {
  int loaded = 0;
  for (const auto& n : names) loaded += LoadEffect(n) ? 1 : 0;
  return loaded;
}

bool AudioDevice::IsEffectLoaded(std::string_view name) const {
  return _impl->effects.count(name) > 0;
}

bool AudioDevice::PlayEffect(std::string_view name) {
  if (!LoadEffect(name)) return false;
  if (_impl->effectsMuted) return false;
  const auto it = _impl->effects.find(name);
  {
    Impl::Locked lock(*_impl);
    if (!_impl->mixer.Play(it->second)) return false;  // every voice busy: skip it
  }
  ++_impl->effectsStarted;
  return true;
}

void AudioDevice::SetEffectsMuted(bool muted) {
  _impl->effectsMuted = muted;
  Impl::Locked lock(*_impl);
  if (muted) _impl->mixer.StopEffects();
  _impl->mixer.SetEffectsGain(muted ? 0.f : 1.f);
}

bool AudioDevice::EffectsMuted() const {
  return _impl->effectsMuted;
}
int AudioDevice::EffectsStarted() const {
  return _impl->effectsStarted;
}
int AudioDevice::EffectsPlaying() const {
  Impl::Locked lock(*_impl);
  return _impl->mixer.PlayingEffects();
}

bool AudioDevice::PlayMusic(std::string_view name, bool loop) {
  const auto file = _impl->Find("StreamingAssets", name, "music track");
  if (!file || !_impl->IsOpen()) return false;
  // Opened (and its length found) before the audio thread is held off.
  std::string error;
  std::unique_ptr<Mp3Stream> stream = Mp3Stream::Open(*file, OutputRate, error);
  if (!stream) {
    Log::Error("AudioDevice: cannot decode " + file->string() + ": " + error);
    return false;
  }
  const double length = static_cast<double>(stream->Frames()) / OutputRate;
  std::unique_ptr<MusicSource> old;
  {
    Impl::Locked lock(*_impl);
    old = _impl->mixer.SetMusic(std::move(stream), loop);
  }
  _impl->musicName = std::string(name);
  _impl->musicLength = length;
  return true;
}

void AudioDevice::StopMusic() {
  std::unique_ptr<MusicSource> old;
  {
    Impl::Locked lock(*_impl);
    old = _impl->mixer.TakeMusic();
  }
  _impl->musicName.clear();
  _impl->musicLength = 0.0;
}

bool AudioDevice::IsMusicPlaying() const {
  if (!_impl->IsOpen()) return false;
  Impl::Locked lock(*_impl);
  return _impl->mixer.MusicPlaying();
}
const std::string& AudioDevice::CurrentMusic() const {
  return _impl->musicName;
}

double AudioDevice::MusicLength() const {
  return _impl->musicLength;
}

double AudioDevice::MusicPosition() const {
  if (_impl->musicName.empty()) return 0.0;
  Impl::Locked lock(*_impl);
  return static_cast<double>(_impl->mixer.MusicFramesPlayed()) / OutputRate;
}

void AudioDevice::SetMusicMuted(bool muted) {
  _impl->musicMuted = muted;
  _impl->ApplyMusicGain();
}

bool AudioDevice::MusicMuted() const {
  return _impl->musicMuted;
}

void AudioDevice::SetMusicVolume(float volume) {
  _impl->musicVolume = std::clamp(volume, 0.f, 1.f);
  _impl->ApplyMusicGain();
}

}  // namespace tenfold
#endif
