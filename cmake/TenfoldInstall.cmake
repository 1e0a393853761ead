# What `cmake --install` puts where, and the Debian package CPack makes of it
# (scripts/package). The layout is the usual one under the prefix:
#   bin/tenfold                                  the game
#   share/tenfold/                               its assets (the game looks
#                                                there, relative to its binary)
#   share/applications/tenfold.desktop           the menu entry
#   share/icons/hicolor/<n>x<n>/apps/tenfold.png the icon at each size
#   share/metainfo/<app id>.metainfo.xml         the AppStream description
#   share/doc/tenfold/copyright                  the licences
#   share/tenfold/Fonts/tenfold.otf              the font, cut down to the
#                                                game's characters at build
#                                                time (cmake/TenfoldFont.cmake)
# The whole font is not shipped: the package depends on a Debian font package,
# which the game opens for a character the subset lacks.

set(TENFOLD_APP_ID "io.github.tenfold.tenfold" CACHE STRING
    "The AppStream component id (reverse domain name) of the installed game")
set(tenfold_linux ${CMAKE_SOURCE_DIR}/packaging/linux)

install(TARGETS tenfold RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${TENFOLD_INSTALL_ASSETS_DIR})
install(FILES ${TENFOLD_FONT_FILE} DESTINATION ${TENFOLD_INSTALL_ASSETS_DIR}/Fonts)
add_dependencies(tenfold tenfold_font)  # a build of the game alone has its font to install
install(FILES ${tenfold_linux}/tenfold.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The icons are drawn at install time by the game's icon generator (one
# source for every size and for the browser build's icons; nothing committed).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(TENFOLD_ICON_SIZES 16 32 48 64 128 256 512)
install(CODE "
  foreach(size ${TENFOLD_ICON_SIZES})
    set(icon \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/\${size}x\${size}/apps/tenfold.png\")
    message(STATUS \"Installing: \${icon}\")
    execute_process(COMMAND \"${Python3_EXECUTABLE}\" \"${CMAKE_SOURCE_DIR}/tools/icons/gen_app_icon.py\"
                            \"\${icon}\" --size \${size} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR \"cannot draw the \${size} px icon\")
    endif()
  endforeach()")

# The release date of the description is the commit's date, so that the same
# commit always makes the same package (SOURCE_DATE_EPOCH wins where a build
# sets it; a tree without git history takes today).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  string(TIMESTAMP TENFOLD_RELEASE_DATE "%Y-%m-%d" UTC)
else()
  execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} log -1 --format=%cs
                  OUTPUT_VARIABLE TENFOLD_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT TENFOLD_RELEASE_DATE)
    string(TIMESTAMP TENFOLD_RELEASE_DATE "%Y-%m-%d" UTC)
  endif()
endif()
configure_file(${tenfold_linux}/tenfold.metainfo.xml.in ${CMAKE_BINARY_DIR}/${TENFOLD_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${TENFOLD_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${tenfold_linux}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tenfold)

# The Debian package. The libraries it needs come from dpkg-shlibdeps (the
# SDL family the binary links); the font is named here, since the game opens
# it by path at run time and no linker sees it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tenfold)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tenfold developers")
set(TENFOLD_MAINTAINER "The Tenfold developers" CACHE STRING
    "The package's Maintainer field (a name and <address>) for a published build")
set(CPACK_PACKAGE_CONTACT "${TENFOLD_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number puzzle: clear pairs of digits that match or make ten")
set(CPACK_PACKAGE_DESCRIPTION
    "Tenfold is a number puzzle: the board is a list of digits from 1 to 9, nine
to a row, cleared two at a time when they are equal or add up to ten and
nothing but cleared cells lies between them. Classic, easy, dynamic and
survival modes, a tutorial, props, achievements and a leaderboard against
computer opponents; mouse, touch, keyboard and game controller play.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-wqy-microhei | fonts-wqy-zenhei")
set(CPACK_STRIP_FILES ON)
include(CPack)
