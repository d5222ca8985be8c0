# Libraries each layer links beyond the standard library; subsystems append what they bring in.
set(BUDNI_PLATFORM_LIBS)
set(BUDNI_GAME_LIBS)
set(BUDNI_APP_LIBS)
set(BUDNI_TOOL_LIBS)
