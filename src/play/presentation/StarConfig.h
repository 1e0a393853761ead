#pragma once
// The board's star decorations as listed in Config/StarConfig:
//
//   { "Sprites": [ { "Name": "star_0", "Size": [26, 26] }, ... ] }
//
// A name is the theme's picture name; a size is its width and height in
// design pixels. An entry without a text name is left out. A size that is
// missing, not two numbers, or not within (0, MaxSide] becomes DefaultSide
// square: a star is decoration, and a bad number must not reach the
// renderer's pixel arithmetic. A text that is not such an object, or lists
// no usable entry, is refused with the reason.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math2D.h"

namespace tenfold {

struct StarSprite {
  std::string name;
  Vec2 size;
};

namespace StarConfig {
inline constexpr float DefaultSide = 24.f;
// Far above any star; the design screen is 720 wide.
inline constexpr float MaxSide = 1024.f;

std::optional<std::vector<StarSprite>> Parse(std::string_view text, std::string* why);
}  // namespace StarConfig

}  // namespace tenfold
