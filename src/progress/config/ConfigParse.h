#pragma once
// Small text formats inside table fields: "0" as the empty marker, separated
// lists of numbers, prop lists and the written line-break symbol.
//
// Numbers are decimal (an optional sign, then digits; spaces around a piece are
// allowed). A piece that is not such a number makes the parse fail rather than
// silently become 0: a table with a typo must not ship wrong rewards.

#include "progress/config/LoadResult.h"
#include "progress/config/ShopDataItem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

class ConfigParse {
 public:
  // The text tables use "0" for "nothing here".
  static constexpr std::string_view ConfigNullStr = "0";

  // True for the empty text and for exactly "0".
  static bool StringIsNull(std::string_view text);

  // Nothing for a null text; otherwise split at every separator, dropping the
  // last piece when (and only when) it is empty.
  static std::vector<std::string> ToStringList(std::string_view text, char separator);

  // The non-empty pieces as numbers; an empty list for a null text; nullopt
  // when a piece is not a decimal number of the type's range.
  static std::optional<std::vector<int32_t>> ToIntList(std::string_view text, char separator);
  static std::optional<std::vector<uint32_t>> ToUintList(std::string_view text, char separator);

  // Every backslash-n and slash-n (two characters) becomes a line break.
  static std::string ReplaceNewLineSymbol(std::string_view text);

  // A prop list ("1:3,3:1") into items. A null text leaves `out` unset (no
  // reward); otherwise `out` holds the pairs, skipping every piece that does
  // not give exactly two numbers. Fails, naming the piece, when a number is
  // not decimal; `out` is then left unset.
  static LoadResult ToPropItems(std::string_view text, std::optional<std::vector<ShopDataItem>>& out);
  // The same for a record's field: the failure names the field first.
  static LoadResult FieldToPropItems(const char* field, std::string_view text,
                                     std::optional<std::vector<ShopDataItem>>& out);

  // One decimal number, surrounding spaces allowed.
  static std::optional<int32_t> ParseInt(std::string_view text);
  static std::optional<uint32_t> ParseUint(std::string_view text);
};

}  // namespace tenfold
