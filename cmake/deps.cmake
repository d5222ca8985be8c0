# The desktop build. Libraries each layer links beyond the standard library; subsystems append what they
# bring in.
set(BUDNI_MAIN app/main.cpp)
set(BUDNI_OTHER_PLATFORM "_web\\.cpp$")
set(BUDNI_PLATFORM_LIBS)
set(BUDNI_GAME_LIBS)
set(BUDNI_APP_LIBS)
set(BUDNI_TOOL_LIBS)

# Conversation files: libxml2's streaming reader and its writer.
pkg_check_modules(LIBXML2 REQUIRED IMPORTED_TARGET libxml-2.0)
list(APPEND BUDNI_GAME_LIBS PkgConfig::LIBXML2)
# The conversation authoring tool reads its descriptions as JSON.
find_package(nlohmann_json 3 REQUIRED)
list(APPEND BUDNI_TOOL_LIBS nlohmann_json::nlohmann_json)
# The web service: downloads with libcurl, pictures decoded with libpng. libcurl is opened on the first
# download (dlopen), so only its headers are used here; the package names its library by hand.
pkg_check_modules(CURL REQUIRED libcurl)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
list(APPEND BUDNI_PLATFORM_LIBS PkgConfig::PNG ${CMAKE_DL_LIBS})
set(BUDNI_PLATFORM_INCLUDES ${CURL_INCLUDE_DIRS})
# The window: SDL2 with fonts and pictures; the sounds are made and mixed by the game on SDL's own audio.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
list(APPEND BUDNI_APP_LIBS PkgConfig::SDL2)
