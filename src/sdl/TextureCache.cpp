#include "sdl/TextureCache.h"

#include <SDL_image.h>

#include "engine/core/LaterFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace tenfold {

TextureCache::TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {
  _imgStarted = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  if (!_imgStarted) Log::Error(std::string("TextureCache: IMG_Init failed: ") + IMG_GetError());
}

TextureCache::~TextureCache() {
  _textures.clear();
  if (_imgStarted) IMG_Quit();
}

SDL_Texture* TextureCache::Get(std::string_view resPath) {
  std::string key(resPath);
  if (auto it = _textures.find(key); it != _textures.end()) return it->second.get();
  TexturePtr texture;
  const auto file = Resources::Resolve(resPath, ".png");
  // A picture still to come is drawn as nothing and asked for again next time.
  if (!file && LaterFiles::Coming(resPath)) return nullptr;
  if (!file) {
    Log::Error("TextureCache: no picture \"" + key + "\" (" + (Resources::Root() / (key + ".png")).string() +
               ")");
  } else {
    texture.reset(IMG_LoadTexture(_renderer, file->string().c_str()));
    if (!texture)
      Log::Error("TextureCache: cannot load " + file->string() + ": " + IMG_GetError());
    else
      SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  }
  SDL_Texture* raw = texture.get();
  _textures.emplace(std::move(key), std::move(texture));
  return raw;
}

SDL_Point TextureCache::Size(SDL_Texture* texture) {
  SDL_Point p{0, 0};
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &p.x, &p.y);
  return p;
}

void TextureCache::Clear() {
  _textures.clear();
}

}  // namespace tenfold
