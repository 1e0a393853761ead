/*
 * Passes the sound manager's calls straight to one AudioDevice, which is created with this object
 * and still has to be opened through Open.
 */
#include "app/SdlAudioOutput.h"

#include "sdl/AudioDevice.h"

namespace tenfold {

SdlAudioOutput::SdlAudioOutput() : _device(std::make_unique<AudioDevice>()) {}
// Defaulted here because the header only forward-declares AudioDevice, and unique_ptr needs the
// complete type to delete it.
SdlAudioOutput::~SdlAudioOutput() = default;

bool SdlAudioOutput::Open() {
  return _device->Open();
}

void SdlAudioOutput::LeaveForExit() {
  _device->LeaveForExit();
}

// False means an open device failed to load; true does not prove the effect was loaded.
bool SdlAudioOutput::LoadEffect(const std::string& name) {
  // A closed device decodes nothing; the effect is simply not heard.
  return !_device->IsOpen() || _device->LoadEffect(name);
}

void SdlAudioOutput::PlayEffect(const std::string& name) {
  _device->PlayEffect(name);
}
void SdlAudioOutput::SetEffectsMuted(bool muted) {
  _device->SetEffectsMuted(muted);
}
// No IsOpen check here, unlike LoadEffect: the device itself answers for the closed case.
bool SdlAudioOutput::PlayMusic(const std::string& name, bool loop) {
  return _device->PlayMusic(name, loop);
}
std::string SdlAudioOutput::CurrentMusic() const {
  return _device->CurrentMusic();
}
double SdlAudioOutput::MusicLength() const {
  return _device->MusicLength();
}
void SdlAudioOutput::SetMusicMuted(bool muted) {
  _device->SetMusicMuted(muted);
}

}  // namespace tenfold
