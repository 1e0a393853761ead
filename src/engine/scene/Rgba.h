#pragma once
// Colour of scene drawables: four floats in [0, 1]. The scene layer sits
// below the game's own colour type, so Rgba converts implicitly from and to
// any struct with float members r, g, b, a (the layouts are the same).
#include <cstdint>

namespace tenfold {

struct Rgba {
  float r = 1.f;
  float g = 1.f;
  float b = 1.f;
  float a = 1.f;

  constexpr Rgba() = default;
  constexpr Rgba(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

  template <class C>
  requires requires(const C& c) {
    c.r;
    c.g;
    c.b;
    c.a;
  }
  constexpr Rgba(const C& c)  // NOLINT: implicit on purpose
      : r(static_cast<float>(c.r)),
        g(static_cast<float>(c.g)),
        b(static_cast<float>(c.b)),
        a(static_cast<float>(c.a)) {}

  template <class C>
  requires requires(C& c) {
    c.r = 0.f;
    c.g = 0.f;
    c.b = 0.f;
    c.a = 0.f;
  }
  constexpr C As() const {
    C c{};
    c.r = r;
    c.g = g;
    c.b = b;
    c.a = a;
    return c;
  }

  static constexpr Rgba FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  static constexpr Rgba White() { return {1, 1, 1, 1}; }
  static constexpr Rgba Black() { return {0, 0, 0, 1}; }
  static constexpr Rgba Clear() { return {0, 0, 0, 0}; }

  constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Rgba operator*(const Rgba& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Rgba&) const = default;
  static constexpr Rgba Lerp(const Rgba& x, const Rgba& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
};

}  // namespace tenfold
