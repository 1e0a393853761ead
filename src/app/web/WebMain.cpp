// The browser's entry point: the same GameApp as the desktop, its frame
// called by the page's animation frames instead of a loop, its data folder
// kept in the page's local storage (LocalStorageMirror) and its assets and
// font mounted into the page's file system at /assets and /fonts by the page
// (tools/web/page.js): the first data package before main(), the second after
// the first interactive frame. The page names the second one's resource path
// prefixes in Module.tenfoldLater; until tenfold_later_arrived() they are
// files still to come (LaterFiles), and at the start of the next frame they
// are there.
//
// The page passes extra command-line options in Module.arguments (the shell
// takes them from the address's query, e.g. "?--lang=en"), after the fixed
// data folder.
//
// Test hooks, called from the page (Module.ccall): tenfold_dump() returns the
// automation state dump as JSON; tenfold_point(target) returns where a target
// ("cell:12" or a node path such as "MenuUI/Classic") is in the canvas's
// coordinates, {"x":..,"y":..,"w":..,"h":..} (centre and size) or {"error":".."} (also when it is hidden or
// another screen covers it, naming what is in the way); tenfold_save() writes the
// store and its local-storage entries at once (the page calls it when hidden).
// The page's own hooks: tenfold_text(id) is a text of the game's text table in
// the player's language (the page's "Install" button), and the game calls
// Module.onInteractive() once, after its first frame without the loading
// cover.
#include <emscripten.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/LocalStorageMirror.h"
#include "app/web/BrowserStorage.h"
#include "engine/core/LaterFiles.h"
#include "progress/config/ConfigManager.h"

// The second data package's resource path prefixes, one a line.
EM_JS(char*, tf_later_prefixes, (), {
  return stringToNewUTF8(Module.tenfoldLater || "");
});

EM_JS(void, tf_interactive, (), {
  if (Module.onInteractive) Module.onInteractive();
});

namespace {

constexpr const char* kDataFolder = "/data";
constexpr const char* kStoragePrefix = "tenfold:";

tenfold::GameApp* g_app = nullptr;
tenfold::LocalStorageMirror* g_mirror = nullptr;
std::string g_reply;
bool g_laterArrived = false;
bool g_interactive = false;

void ExpectLaterFiles() {
  char* text = tf_later_prefixes();
  std::istringstream lines(text ? text : "");
  std::free(text);
  std::vector<std::string> prefixes;
  for (std::string line; std::getline(lines, line);) prefixes.push_back(line);
  tenfold::LaterFiles::Expect(std::move(prefixes));
}

void Frame(void*) {
  // The page mounted the second package between two frames; the game hears
  // of it at the start of one, like any input.
  if (g_laterArrived && tenfold::LaterFiles::Pending()) tenfold::LaterFiles::Arrived();
  g_app->Frame();
  g_mirror->Sync();
  if (!g_interactive && g_app->Interactive()) {
    g_interactive = true;
    tf_interactive();
  }
  if (!g_app->Running()) {
    g_app->Finish();
    g_mirror->Sync();
    emscripten_cancel_main_loop();
  }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tenfold_dump() {
  g_reply = g_app ? g_app->DumpJson() : "null";
  return g_reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tenfold_point(const char* target) {
  g_reply = g_app ? g_app->WindowPointJson(target ? target : "") : "{\"error\":\"the game has not started\"}";
  return g_reply.c_str();
}

EMSCRIPTEN_KEEPALIVE void tenfold_save() {
  if (!g_app) return;
  g_app->SaveNow();
  g_mirror->Sync();
}

EMSCRIPTEN_KEEPALIVE void tenfold_later_arrived() {
  g_laterArrived = true;
}

EMSCRIPTEN_KEEPALIVE const char* tenfold_text(int id) {
  tenfold::ConfigManager* config = g_app ? tenfold::ConfigManager::FindInstance() : nullptr;
  g_reply = config ? config->GetTextContent(id) : "";
  return g_reply.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
  static tenfold::BrowserStorage storage;
  static tenfold::LocalStorageMirror mirror(storage, kDataFolder, kStoragePrefix);
  g_mirror = &mirror;
  mirror.Restore();

  setenv("TENFOLD_ASSETS", "/assets", 1);
  ExpectLaterFiles();
  std::vector<const char*> args{argc > 0 ? argv[0] : "tenfold", "--data-dir", kDataFolder};
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);

  static tenfold::GameApp app;
  if (auto exitCode = app.Start(static_cast<int>(args.size()), args.data())) {
    mirror.Sync();
    return *exitCode;
  }
  g_app = &app;
  // 0 fps: follow the browser's animation frames; the simulated infinite
  // loop keeps main's statics alive after it "returns".
  emscripten_set_main_loop_arg(Frame, nullptr, 0, 1);
  return 0;
}
