/*
 * Adds the "leaderboard" key to a state dump. The totals and the band come from the user and
 * ranking managers, and without both of them the whole key stays null. While the leaderboard
 * screen shows, two lists join them: the entries that the screen holds, and the names read back
 * from the rows in its node tree.
 */
#include "app/automation/StateDump.h"

#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "play/leaderboard/LeaderBoardManager.h"
#include "play/leaderboard/UserManager.h"
#include "screens/ranks/LeaderBoardUI.h"
#include "uikit/UIManager.h"

namespace tenfold {

// Like the game keys, only what exists already is read.
void DescribeLeaderboard(nlohmann::json& out) {
  nlohmann::json lb = nullptr;
  UserManager* user = UserManager::FindInstance();
  LeaderBoardManager* board = LeaderBoardManager::FindInstance();
  if (user && board) {
    lb = nlohmann::json::object();
    lb["total"] = user->ShownScore();
    lb["guest_total"] = user->GuestScore();
    lb["signed_in"] = user->IsGetScore;
    // An empty rank table skips the lookup and leaves the band null.
    const RankData* band =
        board->RankDataList().empty() ? nullptr : board->GetRankDataByScore(user->ShownScore());
    lb["band"] = band ? nlohmann::json(band->ID) : nlohmann::json(nullptr);
    UIManager* ui = UIManager::FindInstance();
    auto* screen = ui && ui->IsTheUIShowing(LeaderBoardUI::NAME)
                       ? dynamic_cast<LeaderBoardUI*>(ui->GetGameUI(LeaderBoardUI::NAME))
                       : nullptr;
    if (screen) {
      nlohmann::json list = nlohmann::json::array();
      // An entry without an ID is never "self": while the player's own ID is empty too, the bare
      // comparison would match it.
      for (const RankInfo& r : screen->ShownList())
        list.push_back({{"rank", r.Rank},
                        {"name", r.User.Name},
                        {"score", r.User.Score},
                        {"self", !r.User.ID.empty() && r.User.ID == user->UserInfo().ID}});
      lb["list"] = std::move(list);
      // Taken from the scene nodes and not from the list above, so it tells what is drawn: a row
      // counts when it and its BG_Self are both active.
      nlohmann::json marked = nlohmann::json::array();
      if (Node* root = ui->GetGameUIRoot(LeaderBoardUI::NAME))
        if (Node* content = root->Find("ScrollView/Viewport/Content"))
          for (Node* row : content->ChildrenSnapshot()) {
            Node* self = row->Find("BG_Self");
            Node* name = row->Find("Name");
            if (row->ActiveSelf() && self && self->ActiveSelf() && name && name->GetComponent<Text>())
              marked.push_back(name->GetComponent<Text>()->text);
          }
      lb["marked_rows"] = std::move(marked);
    }
  }
  out["leaderboard"] = std::move(lb);
}

}  // namespace tenfold
