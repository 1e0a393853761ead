// The sound manager and the music cycle against a recording output: the two
// stored switches, effects from every path of the game (board seam, widget
// player, a real button's click) passing the sound switch, looping music, and
// the shuffled track cycle driven by the scheduler's game time.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "board/seams/BoardSeams.h"
#include "board/seams/SoundNames.h"
#include "engine/core/LaterFiles.h"
#include "engine/core/Log.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "foundation/Scheduler.h"
#include "play/sound/PlayRandomBGM.h"
#include "play/sound/SoundManager.h"
#include "support/TestContext.h"
#include "uikit/UIButton.h"
#include "uikit/UISound.h"

namespace tenfold {
namespace {

// The defaulted comparison lets a test check a whole list of starts, names and loop flags
// together, in one expectation.
struct MusicStart {
  std::string name;
  bool loop = false;
  friend bool operator==(const MusicStart&, const MusicStart&) = default;
};

// Stands in for the audio device: it writes down what the sound manager asks for and answers from
// fields the tests set, such as track lengths and tracks that refuse to play.
class RecordingOutput final : public IAudioOutput {
 public:
  bool LoadEffect(const std::string& name) override {
    loaded.push_back(name);
    return true;
  }
  // Records the name even while effects are muted. An empty list therefore shows that the manager
  // held the effect back, not that the output silenced it.
  void PlayEffect(const std::string& name) override { played.push_back(name); }
  void SetEffectsMuted(bool muted) override { effectsMuted = muted; }
  bool PlayMusic(const std::string& name, bool loop) override {
    // A refused track leaves no trace in music or current. The lookup asks whether the name is
    // present, not what its value is, while coming refuses every track at once.
    if (unreadable.count(name) || coming) return false;
    music.push_back({name, loop});
    current = name;
    return true;
  }
  std::string CurrentMusic() const override { return current; }
  // The length belongs to the track last accepted; one without an entry in lengths lasts 2
  // seconds, which the waits in the cycle tests count on.
  double MusicLength() const override {
    auto it = lengths.find(current);
    return it == lengths.end() ? 2.0 : it->second;
  }
  void SetMusicMuted(bool muted) override { musicMuted = muted; }

  std::vector<std::string> loaded, played;
  std::vector<MusicStart> music;
  std::map<std::string, double> lengths;
  std::map<std::string, bool> unreadable;
  std::string current;
  bool effectsMuted = false, musicMuted = false;
  bool coming = false;  // the music files are still to come (LaterFiles)
};

class SoundManagerTest : public ::testing::Test {
 protected:
  // The output is set before Initialize, which hands it the stored switches. A test that wants a
  // switch off at the start must write it to the store before calling this.
  SoundManager& Start() {
    SoundManager& sound = SoundManager::Instance();
    sound.SetOutput(&out);
    sound.Initialize();
    return sound;
  }
  // Every way the game asks for an effect.
  void PlayFromEveryPath() {
    // Three routes in a fixed order: the board's seam, the widget player, then a real click made
    // by a pointer down and up on the button's centre. The names arrive as swap, hint and btn.
    BoardSeams::Get().Sound().PlayOneShot(Const::Sound::Swap);
    UISound::Play(Const::Sound::Hint);
    Node& root = scene.CreateRoot("UIRoot");
    root.Transform().Stretch();
    Node& btn = root.CreateChild("Btn");
    btn.Transform().sizeDelta = {200, 100};
    btn.AddComponent<Image>();
    btn.AddComponent<UIButton>();
    scene.Events().PointerDown(btn.WorldCenter());
    scene.Events().PointerUp(btn.WorldCenter());
  }
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product that lands a hair under a whole number
    // does not lose one: 11.8 seconds make 708 frames.
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
      // The clock moves before the scheduler runs, so the update sees the new frame's time.
      t.clock.Step(1.f / 60);
      Scheduler::Instance().Update();
    }
  }
  std::vector<std::string> TrackNames() const {
    std::vector<std::string> names;
    for (const MusicStart& m : out.music) names.push_back(m.name);
    return names;
  }

  TestContext t;
  Scene scene;
  RecordingOutput out;
};

TEST_F(SoundManagerTest, StartUpDecodesNoEffectAndEveryPathPlaysThroughIt) {
  SoundManager& sound = Start();
  EXPECT_TRUE(out.loaded.empty()) << "effects are decoded when first played";
  EXPECT_TRUE(sound.SoundOn());
  EXPECT_TRUE(sound.MusicOn());
  PlayFromEveryPath();
  EXPECT_EQ(out.played, (std::vector<std::string>{"swap", "hint", "btn"}));

  // An empty name is nothing to play, whichever way it comes.
  out.played.clear();
  // The three calls go in by the manager, the board's seam and the widget player in turn.
  sound.PlayOneShot("");
  BoardSeams::Get().Sound().PlayOneShot("");
  UISound::Play("");
  EXPECT_TRUE(out.played.empty());
}

TEST_F(SoundManagerTest, WithSoundOffNoEffectPlaysNotEvenAButtonClickAndMusicKeepsItsSwitch) {
  t.store.SetInt(SoundManager::kSoundStateKey, 0);
  SoundManager& sound = Start();
  EXPECT_FALSE(sound.SoundOn());
  EXPECT_TRUE(out.effectsMuted);
  EXPECT_FALSE(out.musicMuted);
  PlayFromEveryPath();
  // The streamed front() is evaluated when the expectation fails, and then the list has an
  // element; on success it is not called on an empty vector.
  EXPECT_TRUE(out.played.empty()) << out.played.front();

  sound.SetSoundState(true);
  EXPECT_EQ(t.store.GetInt(SoundManager::kSoundStateKey), 1);
  EXPECT_FALSE(out.effectsMuted);
  sound.PlayOneShot("win");
  sound.SetSoundState(false);
  EXPECT_EQ(t.store.GetInt(SoundManager::kSoundStateKey), 0);
  sound.PlayOneShot("lose");
  // "win" fell while the switch was on and "lose" after it went off, so one name is left, and the
  // last check shows that the music switch did not follow.
  EXPECT_EQ(out.played, (std::vector<std::string>{"win"}));
  EXPECT_TRUE(sound.MusicOn());
}

// MAKE_CALLBACK takes an object and one of its methods, so the listener is a small class that
// keeps the values in the order they come.
class MusicStateProbe {
 public:
  void OnChange(bool on) { seen.push_back(on); }
  std::vector<bool> seen;
};

TEST_F(SoundManagerTest, MusicLoopsOnceStartedAndTheMusicSwitchOnlyMutesIt) {
  SoundManager& sound = Start();
  MusicStateProbe probe;
  sound.OnMusicStateChange.Add(MAKE_CALLBACK(&probe, &MusicStateProbe::OnChange));
  sound.PlayMusic("bgm_air");
  sound.PlayMusic("bgm_air");  // already held: not restarted
  sound.PlayMusic("");
  // Three requests leave a single start: the repeated name and the empty one do not reach the
  // output, and the start that did is looping.
  EXPECT_EQ(out.music, (std::vector<MusicStart>{{"bgm_air", true}}));

  sound.SetMusicState(false);
  EXPECT_TRUE(out.musicMuted);
  EXPECT_EQ(t.store.GetInt(SoundManager::kMusicStateKey), 0);
  EXPECT_EQ(out.current, "bgm_air") << "muted, not stopped";
  sound.SetMusicState(true);
  EXPECT_FALSE(out.musicMuted);
  // Compared before the switch is turned off once more below, which is a further change.
  EXPECT_EQ(probe.seen, (std::vector<bool>{false, true}));

  // The next start reads the stored switch.
  sound.SetMusicState(false);
  RecordingOutput other;
  // A second context over the same store and clock acts as the next launch. The manager is fetched
  // again through Instance() and given its own output, so what other holds comes from this
  // Initialize.
  Context next(t.store, t.clock);
  SoundManager::Instance().SetOutput(&other);
  SoundManager::Instance().Initialize();
  EXPECT_FALSE(SoundManager::Instance().MusicOn());
  EXPECT_TRUE(other.musicMuted);
}

TEST_F(SoundManagerTest, TheCycleGoesThroughTheShuffledOrderAndRepeatsItWhileMusicIsOff) {
  t.store.SetInt(SoundManager::kMusicStateKey, 0);
  Start();
  PlayRandomBGM& bgm = PlayRandomBGM::Instance();
  bgm.Initialize();
  // A copy, so that the names played later are checked against the order as it stood before the
  // cycle began. Sorting it shows a permutation of 0 to 4: no track is missing or doubled.
  const std::vector<int> order = bgm.RandomList();
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));

  // Unequal lengths show that the cycle waits for the length of the track in play and not for a
  // fixed time.
  out.lengths = {{"bgm_xiaoyequ", 3.0}, {"bgm_ruge", 2.5}};
  bgm.StartPlayMusic();
  ASSERT_EQ(out.music.size(), 1u);
  EXPECT_FALSE(out.music[0].loop) << "each track plays once";
  EXPECT_TRUE(out.musicMuted);
  // Five tracks take at most 2 + 2 + 2 + 3 + 2.5 seconds; a sixth starts after them.
  Run(11.8);
  const std::vector<std::string> names = TrackNames();
  // In any order the five tracks add up to 11.5 seconds, so the sixth has played for about 0.3
  // when the run ends. The shortest track lasts 2 seconds, so a seventh cannot have started.
  ASSERT_EQ(names.size(), 6u) << "the cycle advances while music is muted";
  for (size_t i = 0; i < 5; ++i)
    EXPECT_EQ(names[i], Const::Sound::BgmList[static_cast<size_t>(order[i])]) << "track " << i;
  EXPECT_EQ(names[5], names[0]) << "the sixth track is the first of the same order";
  EXPECT_EQ(bgm.MusicClip(), names[0]);
}

TEST_F(SoundManagerTest, ATrackThatCannotPlayStopsTheCycle) {
  Start();
  PlayRandomBGM& bgm = PlayRandomBGM::Instance();
  bgm.Initialize();
  // The shuffled list holds indices into BgmList, so its second entry names the track the cycle
  // will ask for after the first.
  const std::string second = Const::Sound::BgmList[static_cast<size_t>(bgm.RandomList()[1])];
  out.unreadable[second] = true;
  bgm.StartPlayMusic();
  // Just past the 2 seconds of the first track, when the second is asked for and refused.
  Run(2.1);
  EXPECT_EQ(out.music.size(), 1u);
  // No timed entry is left, so the cycle has ended and is not waiting to try again; the ten
  // seconds that follow confirm it.
  EXPECT_EQ(Scheduler::Instance().TimeEntryCount(), 0u);
  Run(10);
  EXPECT_EQ(out.music.size(), 1u);
}

// The browser's music comes after the first frame: the cycle waits for it
// instead of stopping, and starts with the track it could not play.
TEST_F(SoundManagerTest, MusicStillToComeStartsWhenItArrives) {
  Start();
  PlayRandomBGM& bgm = PlayRandomBGM::Instance();
  bgm.Initialize();
  const std::string first = Const::Sound::BgmList[static_cast<size_t>(bgm.RandomList()[0])];
  // The destructor withdraws the expectation however the test ends, including an early return from
  // the ASSERT below, so it does not leak into other tests.
  struct Expecting {
    Expecting() { LaterFiles::Expect({"StreamingAssets/"}); }
    ~Expecting() { LaterFiles::Expect({}); }
  } expecting;
  out.coming = true;
  bgm.StartPlayMusic();
  // Long enough for two default tracks to have ended, had one been accepted.
  Run(5);
  EXPECT_TRUE(out.music.empty());

  // The output must accept music before Arrived is called, because the waiting track is expected
  // to start inside that call: no frame runs between it and the check.
  out.coming = false;
  LaterFiles::Arrived();
  ASSERT_EQ(out.music.size(), 1u);
  EXPECT_EQ(out.music[0].name, first);
  Run(2.1);
  EXPECT_EQ(out.music.size(), 2u) << "and the cycle goes on";
}

}  // namespace
}  // namespace tenfold
