# The modules of src/, lowest floor first, and what each may include besides its own files. The one list
# behind the module libraries (src/), their tests (tests/) and the floor check (CheckFloors.cmake, run by the
# test "layout_floors"). A module is a folder of src/ and builds every .cpp in it; engine3d/collision and the
# minigames/ folders are modules of their own. The shell is two modules: its helpers (shell, every file of
# shell/ not named below) and its driver (shell_driver: start-up order, main and engine loops), on top.
set(CV_MODULES
  platform
  services
  engine3d engine3d/collision
  shell
  gui
  career
  match minigames/casino minigames/stable minigames/karting minigames/darts
  screens
  shell_driver)

# The files of shell/ that form the driver; main.cpp belongs to it as well. A driver source's header stays
# on the helpers' floor unless it is listed too: it only declares the driver's entry points that screens
# and engines call (run the engine loop, draw one GUI frame, the settings read at start-up), so it may
# include nothing above the helpers, while the source that defines them calls into everything. The court-line
# overlay is here too: the match draws it, and it projects through the match camera at the karting speed.
set(CV_SHELL_DRIVER
  EngineLoop.cpp GraphicsSetup.cpp LanguageSetup.cpp LoadingScreen.cpp MainLoop.cpp MusicRotation.cpp
  SettingsDialog.cpp SettingsFile.cpp ShutDown.cpp Startup.cpp StartupPaths.cpp TGameLinks.cpp TGameLinks.h
  TLine.cpp TypeStatics.cpp)

# What a module may include: modules, or single headers (a path under src/).
set(_engine_math engine3d/TVector.h engine3d/TMatrix.h engine3d/TQuaternion.h engine3d/BoxMath.h
    engine3d/EngineMath.h)
set(_leisure career gui shell engine3d engine3d/collision services platform)
set(CV_MAY_INCLUDE_platform "")
set(CV_MAY_INCLUDE_services platform)
set(CV_MAY_INCLUDE_engine3d engine3d/collision services platform)
set(CV_MAY_INCLUDE_engine3d/collision ${_engine_math} services platform)   # of the engine, its math only
set(CV_MAY_INCLUDE_shell engine3d engine3d/collision services platform)
set(CV_MAY_INCLUDE_gui shell engine3d engine3d/collision services platform)
set(CV_MAY_INCLUDE_career shell engine3d engine3d/collision services platform)   # never gui, screens, match, games
set(CV_MAY_INCLUDE_match ${_leisure})
set(CV_MAY_INCLUDE_minigames/casino ${_leisure})
set(CV_MAY_INCLUDE_minigames/stable ${_leisure})
set(CV_MAY_INCLUDE_minigames/karting ${_leisure})
set(CV_MAY_INCLUDE_minigames/darts ${_leisure})
set(CV_MAY_INCLUDE_screens match minigames/casino minigames/stable minigames/karting minigames/darts ${_leisure})
set(CV_MAY_INCLUDE_shell_driver ${CV_MODULES})
unset(_engine_math)
unset(_leisure)
