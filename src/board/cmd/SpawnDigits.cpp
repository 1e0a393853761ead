/*
 * Chooses the digits of added cells: copies, random draws, or the digits recorded for a replayed
 * step. Next collects what it hands out beyond copies, and Finish gives that up as the step's
 * record.
 */
#include "board/cmd/SpawnDigits.h"

#include "board/cmd/MapCmdManager.h"
#include "board/seams/BoardSeams.h"
#include "foundation/Context.h"

namespace tenfold {

// In a replay the record decides, not the remote setting: an empty one means copies.
SpawnDigits::SpawnDigits(MapCmdManager& manager)
    : _manager(manager),
      _replayed(manager.ReplayDigits()),
      _random(_replayed ? !_replayed->empty()
                        : BoardSeams::Get().RemoteConfig().GetValueInt(IncreaseKey) != 0) {}

int SpawnDigits::Next(int copy) {
  if (!_random) return copy;
  int digit = 0;
  if (_replayed) {
    if (_drawn.size() >= _replayed->size()) {
      // More cells than recorded digits: the replay is marked as failed.
      _manager.ReplayFault();
      return copy;
    }
    digit = (*_replayed)[_drawn.size()] - '0';
  } else {
    digit = Context::Current().GlobalRandom().Range(1, 10);
  }
  _drawn += static_cast<char>('0' + digit);
  return digit;
}

std::vector<int8_t> SpawnDigits::AsDigits(std::string_view drawn) {
  std::vector<int8_t> digits;
  digits.reserve(drawn.size());
  for (const char c : drawn) digits.push_back(static_cast<int8_t>(c - '0'));
  return digits;
}

std::string SpawnDigits::Finish() {
  // Catches the opposite case, recorded digits left over.
  if (_replayed && _random && _drawn.size() != _replayed->size()) _manager.ReplayFault();
  return std::move(_drawn);
}

}  // namespace tenfold
