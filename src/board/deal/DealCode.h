#pragma once
// DealCode: the short text a player shares to give someone the same deal:
// the generator's version (4 bits) and the seed (32 bits) as eight
// characters of Crockford's base 32 (digits and capitals without I, L, O and
// U), then two check characters, written "XXXXX-XXXXX".
//
// The check is the 40-bit payload's value modulo 1021 (a prime above 31, so
// any change of one character, and any swap of two neighbouring characters,
// changes it); it takes two characters, whose value must be below 1021.
// Reading forgives what people do to codes: lower case, spaces and hyphens
// anywhere, and O for 0, I and L for 1. Anything else that does not check
// out is refused with the reason.
#include <cstdint>
#include <optional>
#include <string>

namespace tenfold {

struct DealId {
  int version = 0;
  uint32_t seed = 0;
  bool operator==(const DealId&) const = default;
};

namespace DealCode {

std::string Encode(const DealId& id);
// The deal, or nullopt with *why saying what is wrong.
std::optional<DealId> Decode(const std::string& text, std::string* why = nullptr);
// True for exactly what Encode writes (a stored code is checked with it: no
// forgiving of case or spacing, and nothing longer).
bool IsAsWritten(const std::string& text);

}  // namespace DealCode
}  // namespace tenfold
