#pragma once
// Which two digits go together, and what a pair of them earns: the one place
// these rules are written, for every board, the solver and the generator.

namespace tenfold {

// Equal digits, or digits adding up to 10, clear each other.
constexpr bool DigitsClear(int a, int b) {
  return a == b || a + b == 10;
}

// The digit that adds up to 10 with d (1 to 9): it clears d, and so does d.
constexpr int TensPartner(int d) {
  return 10 - d;
}

// Under the easy rules two digits adding up to less than 10 join: the first
// is cleared and the second takes the total.
constexpr bool DigitsJoin(int a, int b) {
  return a + b < 10;
}

// A clearing pair earns the worth of its two cells, doubled when the digits
// add up to 10 (two fives count double; other equal digits do not).
constexpr int PairPoints(int worthA, int worthB, int a, int b) {
  return (a + b == 10 ? 2 : 1) * (worthA + worthB);
}

}  // namespace tenfold
