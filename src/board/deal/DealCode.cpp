/*
 * Packs version and seed into one number, writes it five bits to a character and appends a
 * remainder as the check. Decode goes the same way back and refuses an unknown character, a wrong
 * count, a failed check and another version, in that order. IsAsWritten rests on both.
 */
#include "board/deal/DealCode.h"

#include "board/deal/DealGenerator.h"

namespace tenfold::DealCode {

namespace {

constexpr const char* kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kPayloadChars = 8;
constexpr int kCheckChars = 2;
constexpr uint64_t kCheckModulus = 1021;

int ValueOf(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c == 'O') return 0;
  if (c == 'I' || c == 'L') return 1;
  for (int v = 0; v < 32; ++v)
    if (kAlphabet[v] == c) return v;
  return -1;
}

void Append(std::string& out, uint64_t value, int chars) {
  // The highest five bits go first, so leading zeros are kept and the length is fixed.
  for (int i = chars - 1; i >= 0; --i) out.push_back(kAlphabet[(value >> (5 * i)) & 31]);
}

}  // namespace

std::string Encode(const DealId& id) {
  // Version 1 with seed 0 gives 4294967296, written 04000000; its remainder is 108 = 3 * 32 + 12,
  // written 3C, so the code reads "04000-0003C".
  const uint64_t payload = (static_cast<uint64_t>(id.version & 15) << 32) | id.seed;
  std::string digits;
  Append(digits, payload, kPayloadChars);
  Append(digits, payload % kCheckModulus, kCheckChars);
  return digits.substr(0, 5) + "-" + digits.substr(5);
}

std::optional<DealId> Decode(const std::string& text, std::string* why) {
  auto fail = [&](const std::string& reason) -> std::optional<DealId> {
    if (why) *why = reason;
    return std::nullopt;
  };
  uint64_t payload = 0, check = 0;
  int count = 0;
  for (char c : text) {
    if (c == '-' || c == ' ') continue;
    const int v = ValueOf(c);
    if (v < 0) return fail(std::string("'") + c + "' is not a letter or digit of a deal code");
    if (count < kPayloadChars)
      payload = payload << 5 | static_cast<uint64_t>(v);
    else
      check = check << 5 | static_cast<uint64_t>(v);
    ++count;
  }
  if (count != kPayloadChars + kCheckChars)
    return fail("a deal code has " + std::to_string(kPayloadChars + kCheckChars) + " letters and digits, not " +
                std::to_string(count));
  if (payload % kCheckModulus != check) return fail("the code does not check out: a letter or digit is mistyped");
  DealId id{static_cast<int>(payload >> 32), static_cast<uint32_t>(payload & 0xFFFFFFFFull)};
  // Comes after the check, so a mistyped version character is reported as a typing mistake. It
  // also refuses payloads whose top four bits, which Encode leaves 0, are set.
  if (id.version != DealGenerator::kVersion) return fail("the code is for another version of the game's deals");
  return id;
}

bool IsAsWritten(const std::string& text) {
  // "XXXXX-XXXXX": checked on length first, so a huge text costs nothing.
  if (text.size() != static_cast<std::size_t>(kPayloadChars + kCheckChars + 1)) return false;
  // Decode forgives case and spacing; comparing with a fresh encoding takes that tolerance away
  // again.
  const std::optional<DealId> id = Decode(text);
  return id && Encode(*id) == text;
}

}  // namespace tenfold::DealCode
