/*
 * Works out avatar and flag addresses and hands each picture to the requesters still waiting for
 * it. LoadHeadIcon notes the addresses as pending, Load answers from the cache, joins a running
 * load or starts one, and OnLoaded caches the result and passes it to Deliver. An empty slot in a
 * request means nothing is awaited there, and the entry goes once both are empty. One load serves
 * all requests for its address.
 */
#include "play/leaderboard/HeadIconManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/LaterFiles.h"
#include "engine/core/Resources.h"
#include "foundation/Callback.h"
#include "foundation/MDebug.h"
#include "foundation/Scheduler.h"
#include "play/leaderboard/LeaderBoardConst.h"

namespace tenfold {

namespace {

// The desktop has no way to fetch pictures from the network: every fetch
// fails (one frame later, as a real download would answer).
class DesktopPictureDownloader final : public IPictureDownloader {
 public:
  void Download(const std::string& url, std::function<void(std::optional<std::string>)> done) override {
    Scheduler::Instance().AddFrame(1, false, Callback<>::FromFunction(this, "Download:" + url, [done] {
                                     done(std::nullopt);
                                   }));
  }
};

}  // namespace

HeadIconManager::HeadIconManager() : _desktopDownloader(std::make_unique<DesktopPictureDownloader>()) {
  _downloader = _desktopDownloader.get();
}

HeadIconManager::~HeadIconManager() = default;

void HeadIconManager::Initialize() {}

void HeadIconManager::SetDownloader(IPictureDownloader* downloader) {
  // Falling back to the built-in downloader keeps _downloader from ever being null, so Load can
  // call it unchecked.
  _downloader = downloader ? downloader : _desktopDownloader.get();
}

// The ID "plcu_12" loses its five-character prefix and gives "Textures/headicons/12". A user with
// neither a picture nor that prefix gets an empty address, which Load skips.
std::string HeadIconManager::HeadAddress(UserInfo& user) {
  if (!user.PicUrl.empty()) return user.PicUrl;
  const std::string prefix = Const::LOCAL_ID_PREFIX;
  if (user.ID.starts_with(prefix)) {
    user.PicUrl = kHeadPath + user.ID.substr(prefix.size());
    return user.PicUrl;
  }
  return {};
}

std::string HeadIconManager::FlagAddress(const std::string& country) {
  if (country.empty()) return {};
  std::string lower = country;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return kFlagPath + lower;
}

void HeadIconManager::LoadHeadIcon(IHeadIconRequester* requester, UserInfo& user) {
  if (!requester) return;
  Request& request = _requests[requester];
  request = Request{HeadAddress(user), FlagAddress(user.Country)};
  // Load may deliver a cached picture at once, and that can erase or replace this entry. The copy
  // keeps both addresses valid for the second call.
  const Request copy = request;
  if (copy.head.empty() && copy.flag.empty()) {
    _requests.erase(requester);
    return;
  }
  Load(copy.head);
  Load(copy.flag);
}

void HeadIconManager::Cancel(IHeadIconRequester* requester) {
  _requests.erase(requester);
}

void HeadIconManager::Load(const std::string& address) {
  if (address.empty()) return;
  if (_cache.count(address)) {
    // Cached: handed out at once.
    Deliver(address);
    return;
  }
  // The request is already noted in _requests, so the running load will serve it too.
  if (!_loading.insert(address).second) return;  // already on its way
  if (address.starts_with("Tex")) {
    // Our own pictures: the address is the resource path of the PNG. One
    // still to come is handed out too: it shows once it is there.
    std::optional<std::string> picture;
    if (Resources::Resolve(address, ".png") || LaterFiles::Coming(address)) picture = address;
    Scheduler::Instance().AddFrame(1, false, Callback<>::FromFunction(this, "Load:" + address, [this, address,
                                                                                                picture] {
                                     OnLoaded(address, picture);
                                   }));
    return;
  }
  _downloader->Download(address, [this, address](std::optional<std::string> picture) {
    OnLoaded(address, std::move(picture));
  });
}

void HeadIconManager::OnLoaded(const std::string& address, std::optional<std::string> picture) {
  // Removed on failure as well, and failures are not cached, so a later request for the address
  // tries again.
  _loading.erase(address);
  if (!picture) {
    MDebug::LogError("cant download head icon :" + address);
    // Requests waiting only for this address are done.
    for (auto it = _requests.begin(); it != _requests.end();) {
      if (it->second.head == address) it->second.head.clear();
      if (it->second.flag == address) it->second.flag.clear();
      // The iterator returned by erase keeps the loop valid when an entry goes.
      it = it->second.head.empty() && it->second.flag.empty() ? _requests.erase(it) : std::next(it);
    }
    return;
  }
  _cache[address] = *picture;
  Deliver(address);
}

void HeadIconManager::Deliver(const std::string& address) {
  const std::string& picture = _cache[address];
  // Collect first: a requester's SetIcon may ask again or cancel.
  std::vector<std::pair<IHeadIconRequester*, bool>> targets;  // (requester, is head)
  for (auto& [requester, request] : _requests) {
    if (request.head == address) targets.emplace_back(requester, true);
    if (request.flag == address) targets.emplace_back(requester, false);
  }
  for (auto [requester, isHead] : targets) {
    // Looked up again for each target, since an earlier callback may have cancelled this requester
    // or given it another address.
    auto it = _requests.find(requester);
    if (it == _requests.end()) continue;
    std::string& slot = isHead ? it->second.head : it->second.flag;
    if (slot != address) continue;
    // Emptied, and the entry erased if finished, before the callback runs. A new request made
    // inside SetIcon or SetFlag would otherwise be wiped afterwards.
    slot.clear();
    const bool finished = it->second.head.empty() && it->second.flag.empty();
    if (finished) _requests.erase(it);
    if (isHead)
      requester->SetIcon(picture);
    else
      requester->SetFlag(picture);
  }
}

}  // namespace tenfold
