#pragma once
// The short notice (toast) of CommonFunction.ShowHint, asked for by text id; the
// implementation looks the text up in the text table.

namespace tenfold {

class IHintManager {
 public:
  virtual ~IHintManager() = default;
  virtual void ShowHintById(int textId) = 0;
};

class NullHintManager final : public IHintManager {
 public:
  void ShowHintById(int) override {}
};

}  // namespace tenfold
