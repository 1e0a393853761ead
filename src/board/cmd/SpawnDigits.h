#pragma once
// Where the digits of added numbers come from: copies of the live digits, or,
// with the remote setting "Increase_controller" on, random ones. A step
// replayed from the stored undo history gets the digits it recorded instead
// (and copies when it recorded none, whatever the setting says now), so the
// replay builds the same board. The drawn digits are kept for the step's text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

class MapCmdManager;

class SpawnDigits {
 public:
  static constexpr const char* IncreaseKey = "Increase_controller";

  explicit SpawnDigits(MapCmdManager& manager);

  // The digit of the next new cell, whose copy would be `copy`.
  int Next(int copy);
  // The digits drawn ("" for copies). A replayed step whose recorded digits
  // were not used up exactly is reported to the manager as a fault.
  std::string Finish();
  // Drawn digits ("1".."9" each) as the rule states take them.
  static std::vector<int8_t> AsDigits(std::string_view drawn);

 private:
  MapCmdManager& _manager;
  const std::string* _replayed;
  bool _random;
  std::string _drawn;
};

}  // namespace tenfold
