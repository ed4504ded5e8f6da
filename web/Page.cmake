# The browser build: the game as onet.js + onet.wasm, its files packed into
# onet.data, and the page around it (index.html, style, manifest, icons and the
# service worker that keeps it all for offline play). What ships is gathered
# into site/, apart from the build's own files.
set(ONET_WEB_OUT "${CMAKE_BINARY_DIR}")
set(ONET_SITE "${CMAKE_BINARY_DIR}/site")
set(ONET_FONTS "${CMAKE_BINARY_DIR}/fonts")
set(ONET_PYTHON /usr/bin/python3 CACHE FILEPATH "A Python with Debian's fontTools")

file(GLOB_RECURSE ONET_FONT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.json
  ${CMAKE_SOURCE_DIR}/engine/*.cpp ${CMAKE_SOURCE_DIR}/engine/*.h ${CMAKE_SOURCE_DIR}/game/*.cpp
  ${CMAKE_SOURCE_DIR}/game/*.h ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/app/*.h)
add_custom_command(
  OUTPUT ${ONET_FONTS}/NotoColorEmoji.ttf ${ONET_FONTS}/DejaVuSans.ttf ${ONET_FONTS}/DejaVuSans-Bold.ttf
  COMMAND ${ONET_PYTHON} ${CMAKE_SOURCE_DIR}/web/make_fonts.py ${ONET_FONTS}
    ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/engine ${CMAKE_SOURCE_DIR}/game ${CMAKE_SOURCE_DIR}/app
  DEPENDS ${CMAKE_SOURCE_DIR}/web/make_fonts.py ${ONET_FONT_SOURCES}
  COMMENT "Cutting the fonts down to what the game draws")
add_custom_target(onet_fonts DEPENDS ${ONET_FONTS}/NotoColorEmoji.ttf)
add_dependencies(onet onet_fonts)

# The fonts go where the native game finds them (engine/gfx/FontPaths.h).
set(ONET_FONT_DIR_EMOJI /usr/share/fonts/truetype/noto)
set(ONET_FONT_DIR_TEXT /usr/share/fonts/truetype/dejavu)
file(GLOB_RECURSE ONET_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
# The packed files follow the assets and the cut fonts.
set_target_properties(onet PROPERTIES SUFFIX ".js" LINK_DEPENDS
  "${ONET_ASSET_FILES};${ONET_FONTS}/NotoColorEmoji.ttf;${ONET_FONTS}/DejaVuSans.ttf;${ONET_FONTS}/DejaVuSans-Bold.ttf")
target_link_options(onet PRIVATE
  -Oz
  -flto
  # SDL's renderer draws with WebGL 1 alone; enabling every extension the browser has costs
  # a tenth of a second of a phone's start.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=FS,ccall
  # SDL's audio resumes through these; they are listed in a file because a
  # "$" does not survive the build tool's quoting.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${ONET_FONTS}/NotoColorEmoji.ttf@${ONET_FONT_DIR_EMOJI}/NotoColorEmoji.ttf"
  "SHELL:--preload-file ${ONET_FONTS}/DejaVuSans.ttf@${ONET_FONT_DIR_TEXT}/DejaVuSans.ttf"
  "SHELL:--preload-file ${ONET_FONTS}/DejaVuSans-Bold.ttf@${ONET_FONT_DIR_TEXT}/DejaVuSans-Bold.ttf")

target_sources(onet_app PRIVATE ${CMAKE_SOURCE_DIR}/app/web/PageHooks.cpp)

# The home-screen icons, drawn by the native make_icon tool, then the release:
# the site folder with content-named files, their compressed copies and the
# service worker listing them; all after each build of the game.
set(ONET_ICON_TOOL "" CACHE FILEPATH "The native make_icon program")
if(NOT ONET_ICON_TOOL)
  message(FATAL_ERROR "set ONET_ICON_TOOL to a native build's make_icon")
endif()
file(GLOB ONET_PAGE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/*)
add_custom_target(onet_page ALL
  COMMAND ${ONET_ICON_TOOL} 192 ${ONET_WEB_OUT}/icon-192.png
  COMMAND ${ONET_ICON_TOOL} 512 ${ONET_WEB_OUT}/icon-512.png
  COMMAND ${ONET_PYTHON} ${CMAKE_SOURCE_DIR}/web/make_release.py
    ${CMAKE_SOURCE_DIR}/web/page ${ONET_WEB_OUT} ${ONET_SITE}
  DEPENDS onet ${ONET_PAGE_SOURCES} ${CMAKE_SOURCE_DIR}/web/make_release.py
  COMMENT "Icons and the release in site/")
