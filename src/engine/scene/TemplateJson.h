#pragma once
// Shared by the template loader and FieldReader (not part of the public API):
// value parsing with the loader's messages, and the reader's bookkeeping.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Math2D.h"
#include "engine/scene/Rgba.h"
#include "engine/scene/Template.h"

namespace tenfold {

struct FieldReader::Impl {
  const nlohmann::json& fields;
  std::set<std::string, std::less<>> read;
  std::vector<std::pair<std::string, std::function<void(Node&)>>> refs;  // (path, assign)
};

namespace template_json {
std::string Quote(std::string_view s);
std::string Expect(std::string_view key, std::string_view what);
bool ParseVec2(const nlohmann::json& j, Vec2& out);
bool ParseColor(const nlohmann::json& j, Rgba& out);
}  // namespace template_json

}  // namespace tenfold
