#pragma once
// Owning handles for SDL objects: std::unique_ptr with the matching destroy
// call, so that every SDL resource of the backend is released by RAII.
#include <memory>

#include <SDL.h>
#include <SDL_ttf.h>
#ifdef __EMSCRIPTEN__
#include <SDL_mixer.h>
#endif

namespace tenfold {

struct SdlDeleter {
  void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
  void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
  void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
  void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
  void operator()(TTF_Font* p) const { TTF_CloseFont(p); }
#ifdef __EMSCRIPTEN__
  void operator()(Mix_Chunk* p) const { Mix_FreeChunk(p); }
  void operator()(Mix_Music* p) const { Mix_FreeMusic(p); }
#endif
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;
#ifdef __EMSCRIPTEN__
using ChunkPtr = std::unique_ptr<Mix_Chunk, SdlDeleter>;
using MusicPtr = std::unique_ptr<Mix_Music, SdlDeleter>;
#endif

}  // namespace tenfold
