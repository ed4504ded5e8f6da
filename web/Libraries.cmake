# The libraries of the browser build, static WebAssembly builds from Debian's
# source packages (scripts/install-web-deps puts them in ONET_WEB_DEPS), under
# the target names the native build gets from find_package.
set(ONET_WEB_DEPS "$ENV{ONET_WEB_DEPS}" CACHE PATH "Where the web build's libraries are")
if(NOT ONET_WEB_DEPS)
  message(FATAL_ERROR "set ONET_WEB_DEPS to the folder scripts/install-web-deps built")
endif()
# The script keeps the one list of libraries and knows when each is out of date.
execute_process(COMMAND env ONET_WEB_DEPS=${ONET_WEB_DEPS} bash ${CMAKE_SOURCE_DIR}/scripts/install-web-deps --check
  RESULT_VARIABLE deps_incomplete ERROR_VARIABLE deps_report)
if(deps_incomplete)
  message(FATAL_ERROR "${deps_report}")
endif()

# In the page's file system the assets sit at the root.
set(ONET_ASSETS_DIR /assets)

function(onet_web_library target)
  add_library(${target} INTERFACE IMPORTED)
  list(TRANSFORM ARGN PREPEND "${ONET_WEB_DEPS}/lib/")
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}"
    INTERFACE_INCLUDE_DIRECTORIES "${ONET_WEB_DEPS}/include;${ONET_WEB_DEPS}/include/SDL2")
endfunction()

onet_web_library(SDL2::SDL2 libSDL2.a)
onet_web_library(PkgConfig::SDL2_TTF libSDL2_ttf.a libfreetype.a libpng16.a libz.a)
onet_web_library(PkgConfig::SDL2_IMAGE libSDL2_image.a libpng16.a libz.a)
onet_web_library(PkgConfig::SDL2_MIXER libSDL2_mixer.a)
onet_web_library(SQLite::SQLite3 libsqlite3.a)
onet_web_library(nlohmann_json::nlohmann_json)

# Optimised for size, across files at link time: the page is a download first.
set(CMAKE_C_FLAGS_RELEASE "-Oz -flto -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -flto -DNDEBUG")

# This Emscripten has only the experimental coroutines, and warns at every use.
add_compile_options(-Wno-deprecated-experimental-coroutine)
