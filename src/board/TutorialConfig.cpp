/*
 * Turns the tutorial's JSON text into a TutorialConfig in two stages: the readers check the shape
 * and types while filling the struct, then the validator judges the values. Load fetches the text
 * and hands it to Parse. An error travels up as a returned text that gains its place on the way,
 * until Fail logs it and turns it into nullopt. The config stays local to Parse until both stages
 * have passed, so a half-read one is never handed out.
 */
#include "board/TutorialConfig.h"

#include <nlohmann/json.hpp>

#include "board/TutorialConfigValidator.h"
#include "engine/core/Resources.h"
#include "foundation/MDebug.h"

namespace tenfold {

namespace {

using nlohmann::json;

// Each reader answers an error text (empty when the field was read).
std::string ReadInt(const json& obj, const char* key, int& out) {
  auto it = obj.find(key);
  if (it == obj.end()) return std::string("missing \"") + key + "\"";
  // A number written as 3.0 is refused too, since the parser stores it as a float. On either error
  // out keeps its old value.
  if (!it->is_number_integer()) return std::string("\"") + key + "\" is not an integer";
  out = it->get<int>();
  return {};
}

std::string ReadInts(const json& obj, const char* key, std::vector<int>& out) {
  auto it = obj.find(key);
  if (it == obj.end()) return std::string("missing \"") + key + "\"";
  if (!it->is_array()) return std::string("\"") + key + "\" is not a list";
  // An error further down leaves out partly filled, so callers must drop it. An empty list passes
  // here; the validator is what refuses an empty board.
  out.clear();
  for (const json& v : *it) {
    if (!v.is_number_integer()) return std::string("\"") + key + "\" holds a value that is not an integer";
    out.push_back(v.get<int>());
  }
  return {};
}

std::string ReadMergeStep(const json& obj, TeachMergeStep& step) {
  if (!obj.is_object()) return "is not an object";
  if (auto e = ReadInts(obj, "Nums", step.Nums); !e.empty()) return e;
  auto merges = obj.find("MergeList");
  if (merges == obj.end()) return "missing \"MergeList\"";
  if (!merges->is_array()) return "\"MergeList\" is not a list";
  for (const json& m : *merges) {
    // The order of the tests matters: m[0] and m[1] may be indexed only once the entry is known to
    // be an array of exactly two.
    if (!m.is_array() || m.size() != 2 || !m[0].is_number_integer() || !m[1].is_number_integer())
      return "\"MergeList\" holds an entry that is not a pair of positions";
    step.MergeList.emplace_back(m[0].get<int>(), m[1].get<int>());
  }
  // An absent key is fine and leaves the names empty, but a key that is present must hold a list
  // of texts. TipList below follows the same rule.
  if (auto anims = obj.find("MergeFingerAnim"); anims != obj.end()) {
    if (!anims->is_array()) return "\"MergeFingerAnim\" is not a list";
    for (const json& a : *anims) {
      if (!a.is_string()) return "\"MergeFingerAnim\" holds a name that is not a text";
      step.MergeFingerAnim.push_back(a.get<std::string>());
    }
  }
  if (auto tips = obj.find("TipList"); tips != obj.end()) {
    if (!tips->is_array()) return "\"TipList\" is not a list";
    for (const json& t : *tips) {
      if (!t.is_object()) return "\"TipList\" holds an entry that is not an object";
      TeachMergeStep::MergeTip tip;
      // Pairs each key with the address of its field, so one loop reads all three and none may be
      // missing. A tip without TitleID gives: "TipList": missing "TitleID".
      for (auto [key, field] : {std::pair{"MergeIndex", &tip.MergeIndex}, std::pair{"TitleID", &tip.TitleID},
                                std::pair{"ContentID", &tip.ContentID}}) {
        if (auto e = ReadInt(t, key, *field); !e.empty()) return "\"TipList\": " + e;
      }
      step.TipList.push_back(tip);
    }
  }
  return {};
}

std::string ReadConfig(const json& root, TutorialConfig& config) {
  if (!root.is_object()) return "the file is not a JSON object";
  auto steps = root.find("MergeTutorial");
  if (steps == root.end()) return "missing \"MergeTutorial\"";
  if (!steps->is_array()) return "\"MergeTutorial\" is not a list";
  // Counts by index because the error needs it: a third step without Nums is reported as
  // MergeTutorial[2]: missing "Nums".
  for (std::size_t i = 0; i < steps->size(); ++i) {
    TeachMergeStep step;
    if (auto e = ReadMergeStep((*steps)[i], step); !e.empty())
      return "MergeTutorial[" + std::to_string(i) + "]: " + e;
    config.MergeTutorial.push_back(std::move(step));
  }
  auto win = root.find("WinStep");
  // An absent WinStep and one of the wrong type share a message. The type must be settled here
  // because the readers call find and compare with end on an object.
  if (win == root.end() || !win->is_object()) return "missing \"WinStep\"";
  if (auto e = ReadInts(*win, "Nums", config.WinStep.Nums); !e.empty()) return "WinStep: " + e;
  if (auto e = ReadInt(*win, "TipTitleID", config.WinStep.TipTitleID); !e.empty()) return "WinStep: " + e;
  if (auto e = ReadInt(*win, "TipContentID", config.WinStep.TipContentID); !e.empty()) return "WinStep: " + e;
  auto finish = root.find("FinishStep");
  if (finish == root.end() || !finish->is_object()) return "missing \"FinishStep\"";
  if (auto e = ReadInt(*finish, "TitleID", config.FinishStep.TitleID); !e.empty()) return "FinishStep: " + e;
  if (auto e = ReadInt(*finish, "ContentID", config.FinishStep.ContentID); !e.empty())
    return "FinishStep: " + e;
  return {};
}

std::optional<TutorialConfig> Fail(std::string message, std::string* error) {
  // The prefix goes on before the text is used, so the log and the caller get the same words. The
  // move comes last because logging still needs the text.
  message = "TutorialConfig: " + message;
  MDebug::LogError(message);
  if (error != nullptr) *error = std::move(message);
  return std::nullopt;
}

}  // namespace

std::optional<TutorialConfig> TutorialConfig::Parse(std::string_view jsonText, std::string* error) {
  // With exceptions off, bad JSON comes back as a discarded value, which has to be tested before
  // anything is read from root.
  const json root = json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) return Fail("the file is not valid JSON", error);
  TutorialConfig config;
  if (auto e = ReadConfig(root, config); !e.empty()) return Fail(e, error);
  // The sense is reversed from the readers: here a held value is the error and nullopt means
  // success. It runs last because it relies on fully read fields.
  if (auto e = TutorialConfigValidator::Validate(config)) return Fail(*e, error);
  return config;
}

std::optional<TutorialConfig> TutorialConfig::Load(std::string_view resPath, std::string* error) {
  // Resolve is silent about a missing file, so the failure is one line.
  if (!Resources::Resolve(resPath, ".json"))
    return Fail("cannot find " + std::string(resPath) + ".json", error);
  auto text = Resources::ReadText(resPath, ".json");
  if (!text) return Fail("cannot read " + std::string(resPath) + ".json", error);
  return Parse(*text, error);
}

}  // namespace tenfold
