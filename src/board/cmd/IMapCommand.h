#pragma once
// An undoable change of a board. Undo must restore exactly what Do changed;
// Recycle gives the command (and what it owns) back to the pools.

namespace tenfold {

class IMapCommand {
 public:
  virtual ~IMapCommand() = default;
  virtual void Do() = 0;
  virtual void Undo() = 0;
  virtual void Recycle() = 0;
};

}  // namespace tenfold
