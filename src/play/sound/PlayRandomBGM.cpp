#include "play/sound/PlayRandomBGM.h"

#include "board/seams/SoundNames.h"
#include "engine/core/LaterFiles.h"
#include "foundation/MDebug.h"
#include "foundation/RandomHelper.h"
#include "foundation/Scheduler.h"
#include "play/sound/SoundManager.h"

namespace tenfold {

namespace {
constexpr int kTrackCount = static_cast<int>(Const::Sound::BgmList.size());
}

PlayRandomBGM::~PlayRandomBGM() {
  LaterFiles::Forget(this);
  if (Scheduler* scheduler = Scheduler::FindInstance()) {
    scheduler->RemoveTimer(MAKE_CALLBACK(this, &PlayRandomBGM::OnTrackEnd));
    scheduler->RemoveFrame(MAKE_CALLBACK(this, &PlayRandomBGM::StartPlayMusic));
  }
}

void PlayRandomBGM::Initialize() {
  std::vector<int> tracks;
  for (int i = 0; i < kTrackCount; ++i) tracks.push_back(i);
  _randomList = RandomHelper::GetRandomList(tracks);
  _index = 0;
}

void PlayRandomBGM::StartPlayMusic() {
  if (_randomList.empty()) Initialize();
  _index %= kTrackCount;
  const std::string name =
      Const::Sound::BgmList[static_cast<size_t>(_randomList[static_cast<size_t>(_index)])];
  ++_index;
  SoundManager& sound = SoundManager::Instance();
  if (!sound.PlayMusicOneShot(name)) {
    // The browser's music comes after the first frame: this track starts
    // when it is there.
    if (LaterFiles::Pending()) {
      --_index;
      LaterFiles::WhenArrived(this, [this] { StartPlayMusic(); });
    }
    return;
  }
  _musicClip = name;
  const double length = sound.Output().MusicLength();
  if (length <= 0.0) {
    MDebug::LogError("[PlayRandomBGM] the length of \"" + name + "\" is unknown; the music stops after it");
    return;
  }
  Scheduler::Instance().AddTimer(static_cast<float>(length), false,
                                 MAKE_CALLBACK(this, &PlayRandomBGM::OnTrackEnd));
}

void PlayRandomBGM::OnTrackEnd() {
  // The scheduler drops the fired timer only after this returns, so the next
  // track starts from a frame callback rather than adding the same timer again.
  Scheduler::Instance().AddFrame(0, false, MAKE_CALLBACK(this, &PlayRandomBGM::StartPlayMusic));
}

}  // namespace tenfold
