#pragma once
// HeadIconManager: the avatars and flags of the leaderboard's rows.
//
// Addresses: a user's PicUrl; an opponent without one ("plcu_" + n) gets
// "Textures/headicons/n" (written back into its PicUrl). A flag is
// "Textures/flags/flag_" + the country code in lower case. Addresses starting
// with "Tex" are the game's own pictures; any other is fetched by the picture
// download service (IPictureDownloader).
//
// A requester (a row widget) has at most one pending request; asking again
// replaces it. A loaded picture is cached by address and handed out one frame
// later to every pending request for it (the head to SetIcon, the flag to
// SetFlag); a failed one logs "cant download head icon :" + address and the
// requester keeps its default avatar and hidden flag. A requester that goes
// away must Cancel its request first.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <vector>

#include "foundation/Singleton.h"
#include "progress/leaderboard/UserInfo.h"

namespace tenfold {

class IHeadIconRequester {
 public:
  virtual ~IHeadIconRequester() = default;
  // The picture's resource path (an Image sprite).
  virtual void SetIcon(const std::string& sprite) = 0;
  virtual void SetFlag(const std::string& sprite) = 0;
};

// Fetches a picture by address and answers once: the picture's resource path,
// or nullopt on failure.
class IPictureDownloader {
 public:
  virtual ~IPictureDownloader() = default;
  virtual void Download(const std::string& url, std::function<void(std::optional<std::string>)> done) = 0;
};

class HeadIconManager : public Singleton<HeadIconManager> {
 public:
  static constexpr const char* kHeadPath = "Textures/headicons/";
  static constexpr const char* kFlagPath = "Textures/flags/flag_";
  static constexpr const char* kDefaultHead = "defaultHead";  // under the theme's picture path

  HeadIconManager();
  ~HeadIconManager() override;

  void Initialize() override;

  static std::string HeadAddress(UserInfo& user);
  static std::string FlagAddress(const std::string& country);

  // Resets the requester's request and loads the user's avatar and flag.
  void LoadHeadIcon(IHeadIconRequester* requester, UserInfo& user);
  void Cancel(IHeadIconRequester* requester);

  // nullptr: the desktop stand-in (which has no network and fails every fetch).
  void SetDownloader(IPictureDownloader* downloader);
  std::size_t PendingCount() const { return _requests.size(); }

 private:
  struct Request {
    std::string head;
    std::string flag;
  };
  void Load(const std::string& address);
  void OnLoaded(const std::string& address, std::optional<std::string> picture);
  void Deliver(const std::string& address);

  std::map<IHeadIconRequester*, Request> _requests;
  std::map<std::string, std::string> _cache;  // address -> picture
  std::set<std::string> _loading;
  std::unique_ptr<IPictureDownloader> _desktopDownloader;
  IPictureDownloader* _downloader = nullptr;
};

}  // namespace tenfold
