# Libraries each layer links beyond the standard library; subsystems append what they bring in.
set(BUDNI_PLATFORM_LIBS)
set(BUDNI_GAME_LIBS)
set(BUDNI_APP_LIBS)
set(BUDNI_TOOL_LIBS)

# The web service: downloads with libcurl, pictures decoded with libpng.
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
list(APPEND BUDNI_PLATFORM_LIBS PkgConfig::CURL PkgConfig::PNG)
