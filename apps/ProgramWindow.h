#pragma once
// The window a program opens without arguments: the Qt window where it is
// built (CHIPSHIFT_HAVE_WINDOW), none otherwise (the usage is shown). With
// the window comes the translated wording of the command line's texts.

#include "shell/ProgramMain.h"

#ifdef CHIPSHIFT_HAVE_WINDOW
#include "shell/window/Window.h"
#include "translations/wording/TranslatedWording.h"
inline constexpr chipshift::WindowFn kProgramWindow = &chipshift::runWindow;
inline const chipshift::Wording& programWording() { return chipshift::translatedWording(); }
#else
inline constexpr chipshift::WindowFn kProgramWindow = nullptr;
inline const chipshift::Wording& programWording() { return chipshift::originalWording(); }
#endif
