// The browser build's sound: its own SDL_mixer, built with just the MP3
// decoder (tools/web/build-deps). The desktop's is AudioDevice.cpp.
#ifdef __EMSCRIPTEN__
#include "sdl/AudioDevice.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/LaterFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "sdl/SdlEnvironment.h"
#include "sdl/SdlHandles.h"

namespace tenfold {

// State behind the device for SDL_mixer. Mute flags and volume are kept here even while the mixer
// is closed, and Open applies them.
struct AudioDevice::Impl {
  bool sdlAudio = false;
  // True only between a successful Open and LeaveForExit; calls into the mixer depend on it.
  bool mixerOpen = false;
  bool leftForExit = false;
  bool effectsMuted = false;
  bool musicMuted = false;
  float musicVolume = 0.6f;
  int effectsStarted = 0;
  // The transparent comparator lets a string_view be looked up without building a string.
  std::map<std::string, ChunkPtr, std::less<>> effects;
  std::set<std::string, std::less<>> reported;  // missing files already logged
  // Owns the track being played, so the music must be halted before this is reset.
  MusicPtr music;
  std::string musicName;

  // The file of a sound, or nullopt with one error line per missing name.
  std::optional<std::filesystem::path> Find(std::string_view folder, std::string_view name,
                                            const char* what) {
    const std::string res = std::string(folder) + "/" + std::string(name);
    if (auto file = Resources::Resolve(res, ".mp3")) return file;
    // Still to come (the browser's second data package): not missing.
    if (LaterFiles::Coming(res)) return std::nullopt;
    // The key includes the folder, so an effect and a track with the same name are each reported
    // once.
    if (reported.insert(res).second) {
      Log::Error(std::string("AudioDevice: no ") + what + " \"" + std::string(name) + "\" (" +
                 (Resources::Root() / (res + ".mp3")).string() + ")");
    }
    return std::nullopt;
  }

  // Scales 0..1 to the mixer's 0..128 and cuts off the fraction: 0.6 gives 76.8, so 76. While
  // closed it does nothing.
  void ApplyMusicVolume() const {
    if (mixerOpen) Mix_VolumeMusic(musicMuted ? 0 : static_cast<int>(musicVolume * MIX_MAX_VOLUME));
  }
};

AudioDevice::AudioDevice() : _impl(std::make_unique<Impl>()) {}

// Playback halts first, then the sounds are freed while the mixer is still open, and only then
// does the audio close. After LeaveForExit the sounds are already gone and the device is left
// alone.
AudioDevice::~AudioDevice() {
  if (_impl->mixerOpen) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  _impl->music.reset();
  _impl->effects.clear();
  if (_impl->leftForExit) return;
  if (_impl->mixerOpen) {
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (_impl->sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::LeaveForExit() {
  if (!_impl->mixerOpen) return;
  // Halting takes the audio lock: once it returns, the mixer's thread plays
  // silence and touches none of the sounds freed next.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  _impl->music.reset();
  _impl->musicName.clear();
  _impl->effects.clear();
  // From here on every call sees a closed device, and the flag below keeps Open from starting it
  // again.
  _impl->mixerOpen = false;
  _impl->leftForExit = true;
}

bool AudioDevice::Open() {
  if (_impl->mixerOpen) return true;
  if (_impl->leftForExit) return false;
  // SDL's audio is started once and stays up if opening the mixer fails, so a later Open retries
  // only the mixer.
  if (!_impl->sdlAudio) {
    SdlEnvironment::PreferQuietAudioDrivers();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning(std::string("AudioDevice: no audio, the game stays muted: ") + SDL_GetError());
      return false;
    }
    _impl->sdlAudio = true;
  }
  // MP3 decoding is built into Debian's SDL_mixer; Mix_Init only reports it.
  Mix_Init(MIX_INIT_MP3);
  // A buffer of 1024 frames at 22050 Hz lasts about 46 ms, which bounds how finely a sound's start
  // can be timed.
  if (Mix_OpenAudio(OutputRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("AudioDevice: no sound device, the game stays muted: ") + Mix_GetError());
    Mix_Quit();
    return false;
  }
  _impl->mixerOpen = true;
  // At most 16 effects sound at once. The volume call after it covers the channels that exist, so
  // it has to follow the allocation.
  Mix_AllocateChannels(16);
  Mix_Volume(-1, _impl->effectsMuted ? 0 : MIX_MAX_VOLUME);
  _impl->ApplyMusicVolume();
  return true;
}

bool AudioDevice::IsOpen() const {
  return _impl->mixerOpen;
}

std::string AudioDevice::DriverName() const {
  const char* d = _impl->mixerOpen ? SDL_GetCurrentAudioDriver() : nullptr;
  return d ? d : "";
}

bool AudioDevice::LoadEffect(std::string_view name) {
  if (name.empty()) return false;
  if (_impl->effects.count(name)) return true;
  // Looked up before the test for an open mixer, so a missing file is reported even when there is
  // no sound.
  const auto file = _impl->Find("Sound", name, "sound effect");
  if (!file || !_impl->mixerOpen) return false;
  // Through an RWops first: Mix_LoadWAV on a bad path reports a misleading error.
  SDL_RWops* rw = SDL_RWFromFile(file->string().c_str(), "rb");
  if (!rw) {
    Log::Error("AudioDevice: cannot open " + file->string() + ": " + SDL_GetError());
    return false;
  }
  // The 1 hands the RWops over to SDL_mixer, which closes it whether or not decoding succeeds.
  ChunkPtr chunk(Mix_LoadWAV_RW(rw, 1));
  if (!chunk) {
    Log::Error("AudioDevice: cannot decode " + file->string() + ": " + Mix_GetError());
    return false;
  }
  _impl->effects.emplace(std::string(name), std::move(chunk));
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

// Loading comes before the mute test, so an effect asked for while muted is ready once sound
// returns. A successful load also means the lookup below finds its entry.
bool AudioDevice::PlayEffect(std::string_view name) {
  if (!LoadEffect(name)) return false;
  if (_impl->effectsMuted) return false;
  const auto it = _impl->effects.find(name);
  if (Mix_PlayChannel(-1, it->second.get(), 0) < 0) return false;  // all channels busy: skip it
  ++_impl->effectsStarted;
  return true;
}

// Muting cuts off the effects now playing; unlike the music, they do not resume afterwards.
void AudioDevice::SetEffectsMuted(bool muted) {
  _impl->effectsMuted = muted;
  if (_impl->mixerOpen) {
    if (muted) Mix_HaltChannel(-1);
    Mix_Volume(-1, muted ? 0 : MIX_MAX_VOLUME);
  }
}

bool AudioDevice::EffectsMuted() const {
  return _impl->effectsMuted;
}
int AudioDevice::EffectsStarted() const {
  return _impl->effectsStarted;
}
int AudioDevice::EffectsPlaying() const {
  return _impl->mixerOpen ? Mix_Playing(-1) : 0;
}

// A missing file or a closed mixer leaves the current track playing. Past that point the old track
// is released first, so a failure to decode or start the new one ends in silence with no current
// name.
bool AudioDevice::PlayMusic(std::string_view name, bool loop) {
  const auto file = _impl->Find("StreamingAssets", name, "music track");
  if (!file || !_impl->mixerOpen) return false;
  Mix_HaltMusic();
  _impl->music.reset();
  _impl->musicName.clear();
  MusicPtr music(Mix_LoadMUS(file->string().c_str()));
  if (!music) {
    Log::Error("AudioDevice: cannot decode " + file->string() + ": " + Mix_GetError());
    return false;
  }
  _impl->ApplyMusicVolume();
  // Here -1 repeats without end and 1 plays the track once. The track is stored only after it has
  // started; on failure the local pointer frees it.
  if (Mix_PlayMusic(music.get(), loop ? -1 : 1) != 0) {
    Log::Error("AudioDevice: cannot play " + file->string() + ": " + Mix_GetError());
    return false;
  }
  _impl->music = std::move(music);
  _impl->musicName = std::string(name);
  return true;
}

void AudioDevice::StopMusic() {
  if (_impl->mixerOpen) Mix_HaltMusic();
  _impl->music.reset();
  _impl->musicName.clear();
}

// Muted music still counts as playing, because muting only sets its volume to 0.
bool AudioDevice::IsMusicPlaying() const {
  return _impl->mixerOpen && _impl->music && Mix_PlayingMusic();
}
const std::string& AudioDevice::CurrentMusic() const {
  return _impl->musicName;
}

// SDL_mixer answers -1 when it cannot tell the length, which the max turns into 0.
double AudioDevice::MusicLength() const {
  if (!_impl->music) return 0.0;
  return std::max(0.0, Mix_MusicDuration(_impl->music.get()));
}

// An unknown position is also -1 and becomes 0.
double AudioDevice::MusicPosition() const {
  if (!_impl->music) return 0.0;
  return std::max(0.0, Mix_GetMusicPosition(_impl->music.get()));
}

void AudioDevice::SetMusicMuted(bool muted) {
  _impl->musicMuted = muted;
  _impl->ApplyMusicVolume();
}

bool AudioDevice::MusicMuted() const {
  return _impl->musicMuted;
}

// Clamped before it is stored, so 1.5 becomes 1 and the mixer gets at most 128. While muted the
// new value is only remembered and is heard after unmuting.
void AudioDevice::SetMusicVolume(float volume) {
  _impl->musicVolume = std::clamp(volume, 0.f, 1.f);
  _impl->ApplyMusicVolume();
}

}  // namespace tenfold
#endif
