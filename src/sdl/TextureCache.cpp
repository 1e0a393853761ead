/*
 * Finds the PNG behind a picture path, decodes it to a surface, uploads that to the renderer and
 * keeps the result in a map keyed by path. The map owns the textures and Get hands out raw
 * pointers, so a pointer a caller has kept is good only until Clear or the destructor empties the
 * map.
 */
#include "sdl/TextureCache.h"

#include "engine/core/LaterFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "sdl/PngFile.h"

namespace tenfold {

TextureCache::TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

TextureCache::~TextureCache() {
  _textures.clear();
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
    std::string error;
    if (SurfacePtr pixels = LoadPng(*file, error)) {
      texture.reset(SDL_CreateTextureFromSurface(_renderer, pixels.get()));
      if (!texture) error = SDL_GetError();
    }
    if (!texture)
      Log::Error("TextureCache: cannot load " + file->string() + ": " + error);
    else
      SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  }
  // Read before the move below, which leaves texture empty. A null result is stored too, so the
  // next Get finds the entry and does not load again.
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
