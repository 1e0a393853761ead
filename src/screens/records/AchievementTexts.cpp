/*
 * Picks between the two language fields of a record. The functions return references into the
 * record, so the result is valid only as long as the record is.
 */
#include "screens/records/AchievementTexts.h"

#include "foundation/Main.h"
#include "progress/config/AchievementData.h"

namespace tenfold {

namespace {
// Every language other than English gets the CN fields.
bool English() {
  return Main::Instance().CurrentLanguage() == EAppLanguage::English;
}
}  // namespace

const std::string& AchievementName(const AchievementData& record) {
  return English() ? record.NameEN : record.NameCN;
}

const std::string& AchievementTodo(const AchievementData& record) {
  return English() ? record.DesProEN : record.DesProCN;
}

const std::string& AchievementDone(const AchievementData& record) {
  return English() ? record.DesEndEN : record.DesEndCN;
}

}  // namespace tenfold
