# The browser build (emscripten; scripts/web runs it). Included from the top
# CMakeLists before any target, so the flags below reach every layer.
#
# The game's readers catch parse errors as exceptions (nlohmann-json), so
# exception catching stays on: without it a damaged save would abort the page.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# SDL_image was built with its own PNG reader (tools/web/build-deps); its
# package file would look for the system's libpng unless these exist.
add_library(PNG::PNG INTERFACE IMPORTED)
add_library(JPEG::JPEG INTERFACE IMPORTED)

# The static libraries name their targets with "-static"; the game's layers
# link the usual names.
macro(tenfold_web_sdl_aliases)
  foreach(t SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer)
    if(NOT TARGET ${t} AND TARGET ${t}-static)
      add_library(${t} ALIAS ${t}-static)
    endif()
  endforeach()
endmacro()

set(TENFOLD_WEB_FONT "" CACHE FILEPATH "The subset font the page preloads (scripts/web makes it)")

# tenfold_web_executable(<target> <dir>): the page, <target>.html with its
# .js, .wasm and .data (the assets and the font, preloaded into the page's
# file system at /assets and /fonts).
function(tenfold_web_executable target dir)
  file(GLOB web_srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_executable(${target} ${web_srcs})
  target_link_libraries(${target} PRIVATE tenfold_app)
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  set(web ${CMAKE_SOURCE_DIR}/tools/web)
  if(NOT TENFOLD_WEB_FONT)
    message(FATAL_ERROR "TENFOLD_WEB_FONT must name the subset font (scripts/web makes it)")
  endif()
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web
    -sEXPORTED_FUNCTIONS=_main,_tenfold_dump,_tenfold_point,_tenfold_save
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
    # SDL's audio resumes the page's audio context on the first tap; these
    # two library functions must be linked in for it (a literal $ would be
    # mangled by the build tool, hence the file).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-funcs.json
    # An .html output at -O1 and above is minified by a tool that chokes on
    # the shell's script; it is small anyway.
    -sMINIFY_HTML=0
    # SHELL: keeps each flag with its value (CMake drops repeated options).
    "SHELL:--shell-file ${web}/shell.html"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${TENFOLD_WEB_FONT}@/fonts/tenfold-web.otf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/shell.html ${TENFOLD_WEB_FONT})
endfunction()
