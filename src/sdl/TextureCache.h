#pragma once
// Pictures loaded through the resource layer ("Image/Star" -> assets/Image/Star.png)
// (sdl/PngFile), one texture per path for the whole run.
#include <string>
#include <string_view>
#include <unordered_map>

#include "sdl/SdlHandles.h"

namespace tenfold {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // nullptr when the picture is missing or unreadable: logged once per path.
  // A picture still to come (LaterFiles) is nullptr too, but neither logged
  // nor remembered: it shows once it is there.
  SDL_Texture* Get(std::string_view resPath);
  // Size in pixels; {0, 0} for nullptr.
  static SDL_Point Size(SDL_Texture* texture);
  void Clear();

 private:
  SDL_Renderer* _renderer;
  std::unordered_map<std::string, TexturePtr> _textures;  // nullptr entries remember failures
};

}  // namespace tenfold
