# The desktop game's font: Noto Sans CJK SC cut down at build time to the
# characters its own texts use, the way the browser build's is (scripts/web).
# The subset opens in a fraction of the time and memory of the system's whole
# collection; the game still opens the whole face for a character the subset
# lacks (a typed name), so the system's font stays a dependency.
# TENFOLD_FONT_FILE: the subset; cmake --install puts it under the assets.
set(TENFOLD_FONT_SOURCE /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc CACHE FILEPATH
    "The font collection the game's font is cut from (Debian's fonts-noto-cjk)")
set(TENFOLD_FONT_SOURCE_INDEX 2 CACHE STRING "Its face: 2 is Simplified Chinese")
find_program(TENFOLD_PYFTSUBSET pyftsubset)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
if(NOT TENFOLD_PYFTSUBSET OR NOT EXISTS ${TENFOLD_FONT_SOURCE})
  message(FATAL_ERROR "the game's font is cut from ${TENFOLD_FONT_SOURCE} with pyftsubset: "
          "install the Debian packages fonts-noto-cjk and fonttools (scripts/setup does)")
endif()
set(TENFOLD_FONT_FILE ${CMAKE_BINARY_DIR}/fonts/tenfold.otf)
file(GLOB_RECURSE tenfold_text_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.json)
add_custom_command(
  OUTPUT ${TENFOLD_FONT_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -DPYTHON=${Python3_EXECUTABLE} -DPYFTSUBSET=${TENFOLD_PYFTSUBSET}
          -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DFONT=${TENFOLD_FONT_SOURCE} -DFONT_INDEX=${TENFOLD_FONT_SOURCE_INDEX}
          -DOUT=${TENFOLD_FONT_FILE} -P ${CMAKE_SOURCE_DIR}/cmake/TenfoldFontSubset.cmake
  DEPENDS ${tenfold_text_assets} ${CMAKE_SOURCE_DIR}/tools/web/font-text.py
          ${CMAKE_SOURCE_DIR}/cmake/TenfoldFontSubset.cmake ${TENFOLD_FONT_SOURCE}
  COMMENT "Cutting the game's font down to its characters"
  VERBATIM)
add_custom_target(tenfold_font ALL DEPENDS ${TENFOLD_FONT_FILE})
# A build run from its tree finds the subset where it was made; an installed
# one beside its assets.
if(NOT TENFOLD_PACKAGE)
  target_compile_definitions(tenfold_sdl PRIVATE TENFOLD_BUILD_FONT="${TENFOLD_FONT_FILE}")
endif()
