# Libraries each layer links beyond the standard library; subsystems append what they bring in.
set(BUDNI_PLATFORM_LIBS)
set(BUDNI_GAME_LIBS)
set(BUDNI_APP_LIBS)
set(BUDNI_TOOL_LIBS)

# The window: SDL2 with fonts, PNG pictures and sound
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
list(APPEND BUDNI_APP_LIBS PkgConfig::SDL2)
