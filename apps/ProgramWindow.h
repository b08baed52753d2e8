#pragma once
// The window a program opens without arguments: the Qt window where it is
// built (CHIPSHIFT_HAVE_WINDOW), none otherwise (the usage is shown).

#include "shell/ProgramMain.h"

#ifdef CHIPSHIFT_HAVE_WINDOW
#include "shell/window/Window.h"
inline constexpr chipshift::WindowFn kProgramWindow = &chipshift::runWindow;
#else
inline constexpr chipshift::WindowFn kProgramWindow = nullptr;
#endif
