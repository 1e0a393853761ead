#pragma once
// PlayRandomBGM: the background music, an endless cycle through the five
// tracks of Const::Sound::BgmList in one order shuffled at start-up. Each
// track plays once on the sound manager's music player; when its length has
// passed (game time, through the scheduler) the next one starts, and after
// the fifth the same order begins again. The cycle runs whatever the music
// switch says: the switch only mutes the player.
//
// A track that cannot be played stops the cycle (the output has logged it):
// no timer is set for the next one. While files are still to come
// (LaterFiles: the browser's music arrives after the first frame) the track
// is started again at their arrival instead. So does a track whose length the output
// cannot tell, rather than starting tracks on every frame.
#include <string>
#include <vector>

#include "foundation/Singleton.h"

namespace tenfold {

class PlayRandomBGM : public Singleton<PlayRandomBGM> {
 public:
  ~PlayRandomBGM() override;

  // Shuffles the track order.
  void Initialize() override;
  // Starts the track at the next position of the order.
  void StartPlayMusic();

  // Indexes into BgmList, in playing order.
  const std::vector<int>& RandomList() const { return _randomList; }
  // The track started last ("" before the first).
  const std::string& MusicClip() const { return _musicClip; }

 private:
  void OnTrackEnd();

  std::vector<int> _randomList;
  int _index = 0;
  std::string _musicClip;
};

}  // namespace tenfold
