#include "BoardFixture.h"

#include <algorithm>
#include <sstream>

namespace tenfold::test {

namespace {

class FakeFlight final : public IFlyHandle {
 public:
  explicit FakeFlight(std::function<void()> done) : _done(std::move(done)) {}
  bool IsRunning() const override { return static_cast<bool>(_done); }
  void Complete() override {
    auto done = std::move(_done);
    _done = nullptr;
    if (done) done();
  }

 private:
  std::function<void()> _done;
};

}  // namespace

std::string RecordingSeams::Name(ICellView* v) {
  auto* fake = dynamic_cast<FakeCellView*>(v);
  return fake ? "v" + std::to_string(fake->id) : "null";
}

void RecordingSeams::ShowClearBurst(ICellView* view, float delay) {
  calls.push_back("XiaoChu " + Name(view) + " " + std::to_string(delay).substr(0, 3));
}
void RecordingSeams::ShowRowSweep(ICellView* view) {
  calls.push_back("HengPai " + Name(view));
}
void RecordingSeams::ShowExplosion(ICellView* view) {
  calls.push_back("BaoZha " + Name(view));
}

std::shared_ptr<IFlyHandle> RecordingSeams::FlyNumber(int number, const Color&, ICellView* from,
                                                      ICellView* to, std::function<void()> onComplete) {
  calls.push_back("Fly " + std::to_string(number) + " " + Name(from) + " " + Name(to));
  auto flight = std::make_shared<FakeFlight>(std::move(onComplete));
  if (!holdFlights) {
    flight->Complete();
    return flight;
  }
  flights.push_back(flight);
  return flight;
}

void RecordingSeams::CompleteFlights() {
  auto running = std::move(flights);
  flights.clear();
  for (auto& f : running) f->Complete();
}

bool RecordingSeams::Called(const std::string& call) const {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

int RecordingSeams::CountCalls(const std::string& prefix) const {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                        [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

void FakeCellView::InitItem(NumNode* c) {
  cell = c;
  c->Item = this;
  c->OnIndexChange = [this] { ++indexChanges; };
  c->OnNumberChange = [this](int n) { numbers.push_back(n); };
}

void FakeCellView::Uninit() {
  if (cell != nullptr && cell->Item == this) {
    cell->ClearHooks();
    cell->Item = nullptr;
  }
  cell = nullptr;
}

MessageLog::MessageLog() {
  MessageCenter::AddListener(MessageID::MAP_CAN_UNDO, MAKE_CALLBACK(this, &MessageLog::OnCanUndo));
  MessageCenter::AddListener(MessageID::MAP_IS_FULL, MAKE_CALLBACK(this, &MessageLog::OnIsFull));
  MessageCenter::AddListener(MessageID::MAP_FLY_SCORE, MAKE_CALLBACK(this, &MessageLog::OnFlyScore));
  MessageCenter::AddListener(MessageID::MAP_SCORE_CHANGE, MAKE_CALLBACK(this, &MessageLog::OnScore));
}

MessageLog::~MessageLog() {
  MessageCenter::RemoveListener(MessageID::MAP_CAN_UNDO, MAKE_CALLBACK(this, &MessageLog::OnCanUndo));
  MessageCenter::RemoveListener(MessageID::MAP_IS_FULL, MAKE_CALLBACK(this, &MessageLog::OnIsFull));
  MessageCenter::RemoveListener(MessageID::MAP_FLY_SCORE, MAKE_CALLBACK(this, &MessageLog::OnFlyScore));
  MessageCenter::RemoveListener(MessageID::MAP_SCORE_CHANGE, MAKE_CALLBACK(this, &MessageLog::OnScore));
}

std::vector<int> Parse(const std::string& text) {
  std::vector<int> values;
  std::stringstream in(text);
  std::string piece;
  while (std::getline(in, piece, ',')) {
    piece.erase(std::remove(piece.begin(), piece.end(), ' '), piece.end());
    if (!piece.empty()) values.push_back(std::stoi(piece));
  }
  return values;
}

std::string Text(const MapBase& board) {
  std::string out;
  for (const NumNode* cell : board.NodeList) {
    if (!out.empty()) out += ',';
    out += std::to_string(cell->IsActive ? cell->Number : -cell->Number);
  }
  return out;
}

std::string Squeeze(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

::testing::AssertionResult Consistent(const MapBase& board) {
  const auto& list = board.NodeList;
  for (std::size_t p = 0; p < list.size(); ++p) {
    if (list[p] == nullptr) return ::testing::AssertionFailure() << "hole at " << p;
    if (list[p]->Index != NodeIndex::SwitchIndex(static_cast<int>(p)))
      return ::testing::AssertionFailure() << "cell at " << p << " has Index " << list[p]->Index.ToString();
  }
  for (std::size_t row = 0; row * 9 < list.size(); ++row) {
    bool any = false;
    for (std::size_t p = row * 9; p < std::min(list.size(), row * 9 + 9); ++p) any = any || list[p]->IsActive;
    if (!any) return ::testing::AssertionFailure() << "row " << row << " is all cleared";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace tenfold::test
