# The browser build (emcmake, from scripts/web.sh): the libraries scripts/web-deps.sh built for WebAssembly
# into BUDNI_WEB_DEPS, the page's own edges (the *_web.cpp files), and what the page downloads beside the
# program: the conversations and the font.
set(BUDNI_WEB_DEPS "" CACHE PATH "The browser's libraries, as built by scripts/web-deps.sh")
if(NOT EXISTS "${BUDNI_WEB_DEPS}/include/SDL2/SDL.h")
  message(FATAL_ERROR "BUDNI_WEB_DEPS must name the libraries scripts/web-deps.sh built (run scripts/web.sh)")
endif()
set(BUDNI_MAIN app/main_web.cpp)
set(BUDNI_OTHER_PLATFORM "/app/main\\.cpp$|/platform/web_curl\\.cpp$")

# Headers the browser's older C++ library lacks. Its clang also warns of fields the game keeps as the design
# names them though no operation reads them (as `possx` of the drag camera).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-unused-private-field)

set(deps ${BUDNI_WEB_DEPS})
# Static libraries link in order: each before the ones it uses.
add_library(budni_web_png INTERFACE)
target_include_directories(budni_web_png INTERFACE ${deps}/include)
target_link_libraries(budni_web_png INTERFACE ${deps}/lib/libpng16.a ${deps}/lib/libz.a)

add_library(budni_web_xml2 INTERFACE)
target_include_directories(budni_web_xml2 INTERFACE ${deps}/include/libxml2)
target_link_libraries(budni_web_xml2 INTERFACE ${deps}/lib/libxml2.a)

add_library(budni_web_sdl2 INTERFACE)
target_include_directories(budni_web_sdl2 INTERFACE ${deps}/include/SDL2)
target_link_libraries(budni_web_sdl2 INTERFACE ${deps}/lib/libSDL2_ttf.a ${deps}/lib/libSDL2_image.a
  ${deps}/lib/libSDL2.a ${deps}/lib/libfreetype.a budni_web_png)

# The page: the canvas and its shell (web/index.html), the save's folder kept in IndexedDB, the files the
# game reads at the paths it reads them from.
set(font_dir /usr/share/fonts/truetype/dejavu)
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS ${font_dir}/${font})
    message(FATAL_ERROR "${font_dir}/${font} is missing (fonts-dejavu-core)")
  endif()
  list(APPEND page_files "SHELL:--preload-file ${font_dir}/${font}@${font_dir}/${font}")
endforeach()
# SDL's audio calls these from its own page code (in a file: a $ does not survive the link command's quoting)
file(WRITE ${CMAKE_BINARY_DIR}/sdl_page_functions.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
add_library(budni_web_page INTERFACE)
target_link_options(budni_web_page INTERFACE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -lidbfs.js
  # The page's own calls (web/index.html); the last two are app/page_probe_web.cpp's.
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free','_budni_page_state','_budni_page_download']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall']"
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl_page_functions.json
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/Resources@/Resources" ${page_files})
configure_file(${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)

set(BUDNI_PLATFORM_LIBS budni_web_png)
set(BUDNI_GAME_LIBS budni_web_xml2)
set(BUDNI_APP_LIBS budni_web_sdl2 budni_web_page)
set(BUDNI_TOOL_LIBS)
