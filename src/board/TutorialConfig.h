#pragma once
// The tutorial's content: scripted steps that each teach one move, then a small
// free game. Authored as data in assets/Prefabs/Guide/TutorialConfig.json:
//
//   {
//     "MergeTutorial": [                      // the scripted steps, in order
//       {
//         "Nums": [4, -1, 6, ...],            // the board by position (row p / 9,
//                                             //   column p % 9); |v| is the digit,
//                                             //   v < 0 an already cleared cell; never 0
//         "MergeList": [[0, 2], ...],         // the merges the player must make, in
//                                             //   order: the two cells' positions on
//                                             //   the board as it stands when that
//                                             //   merge is due (after earlier merges
//                                             //   of the step removed their rows)
//         "MergeFingerAnim": ["Finger_Tap"],  // finger animation per merge; may be
//                                             //   shorter than MergeList
//         "TipList": [                        // texts shown when merge MergeIndex
//           {"MergeIndex": 0, "TitleID": 3001, "ContentID": 3002}   // becomes due
//         ]
//       }
//     ],
//     "WinStep":    {"Nums": [...], "TipTitleID": 3025, "TipContentID": 3026},
//     "FinishStep": {"TitleID": 3027, "ContentID": 3028}
//   }
//
// WinStep is the free game (its board and the texts shown when it starts);
// FinishStep holds the closing tips, shown when the free game is cleared.
//
// Text ids are numbers of the text table. The content is checked when it loads
// (see TutorialConfigValidator.h); a file that breaks a rule is refused with one
// error line naming the step, so a broken tutorial never reaches the player.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tenfold {

struct TeachMergeStep {
  struct MergeTip {
    int MergeIndex = 0;
    int TitleID = 0;
    int ContentID = 0;
  };

  std::vector<int> Nums;
  std::vector<std::pair<int, int>> MergeList;
  std::vector<std::string> MergeFingerAnim;
  std::vector<MergeTip> TipList;
};

struct TeachWinStep {
  std::vector<int> Nums;
  int TipTitleID = 0;
  int TipContentID = 0;
};

// The closing tips of the finished tutorial (its end screen's title and text).
struct TeachContentStep {
  int TitleID = 0;
  int ContentID = 0;
};

struct TutorialConfig {
  static constexpr const char* ResourcePath = "Prefabs/Guide/TutorialConfig";

  std::vector<TeachMergeStep> MergeTutorial;
  TeachWinStep WinStep;
  TeachContentStep FinishStep;

  // Reads and checks the content. On failure logs one error line and answers
  // nullopt; `error` (when given) receives the same text.
  static std::optional<TutorialConfig> Parse(std::string_view jsonText, std::string* error = nullptr);
  static std::optional<TutorialConfig> Load(std::string_view resPath = ResourcePath,
                                            std::string* error = nullptr);
};

}  // namespace tenfold
