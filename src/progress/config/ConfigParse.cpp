/*
 * Turns the small text notations of table fields into numbers, string pieces and prop items,
 * keeping no state between calls. Splitting goes through ToStringList and number reading through
 * ParseNumber, so the list functions share one rule for the null text and one for what counts as a
 * number. Prop lists use both levels: split at commas, then read each piece as a colon-separated
 * number list. Bad numbers travel up as nullopt until ToPropItems turns them into a message.
 */
#include "progress/config/ConfigParse.h"

#include <charconv>

namespace tenfold {

namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view spaces = " \t\r\n";
  const auto first = text.find_first_not_of(spaces);
  if (first == std::string_view::npos) {
    // Text of nothing but spaces becomes empty, which ParseNumber then refuses.
    return {};
  }
  const auto last = text.find_last_not_of(spaces);
  return text.substr(first, last - first + 1);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes no '+'; the table tools may write one.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // Without this check "+-5" would lose its plus and be read as -5.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
      return std::nullopt;
    }
  }
  if (text.empty()) {
    return std::nullopt;
  }
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  // An out-of-range value sets ec; trailing characters leave end short, so "12x" is refused rather
  // than read as 12.
  if (ec != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

template <class T>
std::optional<std::vector<T>> ToNumberList(std::string_view text, char separator) {
  std::vector<T> numbers;
  for (const auto& piece : ConfigParse::ToStringList(text, separator)) {
    // "1,,2" gives {1, 2}, but a piece holding only spaces is not empty here and fails the whole
    // list.
    if (piece.empty()) {
      continue;
    }
    auto value = ParseNumber<T>(piece);
    if (!value) {
      return std::nullopt;
    }
    numbers.push_back(*value);
  }
  return numbers;
}

}  // namespace

bool ConfigParse::StringIsNull(std::string_view text) {
  return text.empty() || text == ConfigNullStr;
}

std::vector<std::string> ConfigParse::ToStringList(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  if (StringIsNull(text)) {
    return pieces;
  }
  std::size_t start = 0;
  while (true) {
    const auto at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      break;
    }
    pieces.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  // At least one piece exists here, so back() is valid. "1,2," gives two pieces, and "," gives one
  // empty piece.
  if (pieces.back().empty()) {
    pieces.pop_back();
  }
  return pieces;
}

std::optional<std::vector<int32_t>> ConfigParse::ToIntList(std::string_view text, char separator) {
  return ToNumberList<int32_t>(text, separator);
}

std::optional<std::vector<uint32_t>> ConfigParse::ToUintList(std::string_view text, char separator) {
  return ToNumberList<uint32_t>(text, separator);
}

std::string ConfigParse::ReplaceNewLineSymbol(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((text[i] == '\\' || text[i] == '/') && i + 1 < text.size() && text[i + 1] == 'n') {
      result.push_back('\n');
      // Skips the 'n' already consumed. A marker character that ends the text has no follower and
      // is copied unchanged.
      ++i;
    } else {
      result.push_back(text[i]);
    }
  }
  return result;
}

LoadResult ConfigParse::FieldToPropItems(const char* field, std::string_view text,
                                         std::optional<std::vector<ShopDataItem>>& out) {
  LoadResult result = ToPropItems(text, out);
  if (!result) {
    return LoadResult::Fail("field \"" + std::string(field) + "\": " + result.Message());
  }
  return result;
}

LoadResult ConfigParse::ToPropItems(std::string_view text, std::optional<std::vector<ShopDataItem>>& out) {
  // Cleared first, so a failure or a null text cannot leave items from an earlier parse.
  out.reset();
  const auto pieces = ToStringList(text, ',');
  if (pieces.empty()) {
    return LoadResult::Ok();
  }
  std::vector<ShopDataItem> items;
  for (const auto& piece : pieces) {
    const auto numbers = ToIntList(piece, ':');
    if (!numbers) {
      return LoadResult::Fail("\"" + piece + "\" in prop list \"" + std::string(text) +
                              "\" is not a pair of decimal numbers");
    }
    // "5" and "1:2:3" are skipped, while "1::3" still counts as the pair 1 and 3 because empty
    // pieces are dropped.
    if (numbers->size() != 2) {
      continue;
    }
    items.push_back(ShopDataItem{static_cast<EPropType>((*numbers)[0]), (*numbers)[1]});
  }
  // The list may be set yet empty, as for "5", which differs from the unset result of a null text.
  out = std::move(items);
  return LoadResult::Ok();
}

std::optional<int32_t> ConfigParse::ParseInt(std::string_view text) {
  return ParseNumber<int32_t>(text);
}

std::optional<uint32_t> ConfigParse::ParseUint(std::string_view text) {
  return ParseNumber<uint32_t>(text);
}

}  // namespace tenfold
