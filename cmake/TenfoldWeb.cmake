# The browser build (emscripten; scripts/web runs it). Included from the top
# CMakeLists before any target, so the flags below reach every layer.
#
# The game's readers catch parse errors as exceptions (nlohmann-json), so
# exception catching stays on: without it a damaged save would abort the page.
# WebAssembly's own exceptions: the JavaScript form wraps every call that may
# throw in a trip out to the page and back, which made the start a third
# slower and the code a fifth larger.
set(TENFOLD_WEB_EXCEPTIONS "-fwasm-exceptions" CACHE STRING "How the browser build handles C++ exceptions")
add_compile_options(${TENFOLD_WEB_EXCEPTIONS})
add_link_options(${TENFOLD_WEB_EXCEPTIONS})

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

# tenfold_web_executable(<target> <dir>): the page's code, <target>.js and
# <target>.wasm. The page around them (tools/web/shell.html) and the assets
# are not linked in: tools/web/webapp.py writes the page, and the page mounts
# the assets from its two data packages (tools/web/stage.py, page.js), so a
# change to either needs no new link and the wasm compiles while the data
# downloads.
function(tenfold_web_executable target dir)
  file(GLOB web_srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_executable(${target} ${web_srcs})
  target_link_libraries(${target} PRIVATE tenfold_app)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  set(web ${CMAKE_SOURCE_DIR}/tools/web)
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web
    # The page's packages are mounted through FS (page.js), which nothing in
    # the C++ names.
    -sFORCE_FILESYSTEM=1
    -sEXPORTED_FUNCTIONS=_main,_tenfold_dump,_tenfold_point,_tenfold_save,_tenfold_later_arrived,_tenfold_text
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS,addRunDependency,removeRunDependency
    # SDL's audio resumes the page's audio context on the first tap; these
    # two library functions must be linked in for it (a literal $ would be
    # mangled by the build tool, hence the file).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-funcs.json
  )
endfunction()
