#include "board/cmd/CmdMergeAdd.h"

#include "board/cmd/MapCmdManager.h"
#include "board/records/MapSaver.h"
#include "board/Map_Easy.h"
#include "board/seams/BoardSeams.h"
#include "board/seams/ICellView.h"
#include "board/seams/SoundNames.h"
#include "foundation/MDebug.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

void CmdMergeAdd::Init(NumNode* first, NumNode* second) {
  SetStep('m', first->Index.Position(), second->Index.Position());
  IsManual = true;
  _given = 0;
  ++_generation;
  _node1 = first;
  _node2 = second;
  _score = 0;
  _oldNumber = second->Number;
  _newNumber = first->Number + second->Number;
  _flyTweener.reset();
  _flyDone = false;
  _map = dynamic_cast<Map_Easy*>(_cmdManager->CurMap);
  if (_map == nullptr) MDebug::LogError("CmdMergeAdd.Init CurMap is not an easy board");
}

bool CmdMergeAdd::IsFlying() const {
  return _flyTweener != nullptr && _flyTweener->IsRunning();
}

void CmdMergeAdd::OnFlyComplete(std::uint32_t generation) {
  if (generation != _generation) return;
  _flyDone = true;
  _flyTweener.reset();
  if (_map == nullptr) return;
  if (_node2->Item != nullptr) BoardSeams::Get().Effects().ShowClearBurst(_node2->Item, 0.f);
}

void CmdMergeAdd::Do() {
  if (_map == nullptr) return;
  auto& seams = BoardSeams::Get();
  seams.Sound().PlayOneShot(Const::Sound::Number_delete);
  ICellView* view1 = _node1->Item;
  ICellView* view2 = _node2->Item;
  const int firstNumber = _node1->Number;

  _node1->SetTip(false);
  const bool rowRemoved = _map->SetNodeActiveReturnEmpty(_node1->Index, false);
  if (rowRemoved) _score += 10 * _node1->Score;

  _oldNumber = _node2->Number;
  _newNumber = firstNumber + _node2->Number;
  if (view1 != nullptr && view2 != nullptr) {
    _flyDone = false;
    const std::uint32_t generation = _generation;
    // Started before the digit changes, so the second view still shows the
    // old digit and keeps it while the flight is under way.
    auto handle = seams.Effects().FlyNumber(firstNumber, _node1->Color, view1, view2,
                                            [this, generation] { OnFlyComplete(generation); });
    // A flight may complete before FlyNumber returns; then there is nothing to hold.
    if (!_flyDone) _flyTweener = std::move(handle);
  }
  // The cleared cell and the sum are one step of the board: a save or a tap
  // during the flight must never see the one without the other.
  _map->ChangeNodeNumber(_node2, _newNumber);
  _map->GetMapSaver().DoMerge(true);
  if (rowRemoved) {
    _given = _map->ChangeScore(_score);
    if (view1 != nullptr) MessageCenter::SendMessage(MessageID::MAP_FLY_SCORE, view1, _score);
  }
}

void CmdMergeAdd::Undo() {
  if (_map == nullptr) return;
  if (IsFlying()) _flyTweener->Complete();
  _flyTweener.reset();
  _map->TakeBackScore(_score, _given);
  _given = 0;
  _map->SetNodeActive(_node1->Index, true);
  _map->ChangeNodeNumber(_node2, _oldNumber);
  _map->GetMapSaver().DoMerge(false);
  if (_node1->Item != nullptr) BoardSeams::Get().PropGift().GetGiftInPosition(_node1->Item->BoardPosition());
}

void CmdMergeAdd::Recycle() {
  ++_generation;
  _flyTweener.reset();
  _node1 = _node2 = nullptr;
  _map = nullptr;
  ObjectPool::Recycle<CmdMergeAdd>(this);
}

}  // namespace tenfold
