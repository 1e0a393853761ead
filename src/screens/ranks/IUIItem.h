#pragma once
// A widget that lives inside a screen and follows its lifecycle: bound once
// (Init, with its own node), then shown and closed with the screen.
namespace tenfold {

class Node;

class IUIItem {
 public:
  virtual ~IUIItem() = default;
  virtual void Init(Node* root) = 0;
  virtual void Show() = 0;
  virtual void Close() = 0;
};

}  // namespace tenfold
