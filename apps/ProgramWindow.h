#pragma once
// The window a program opens without arguments: the Qt window where it is
// built (CHIPSHIFT_HAVE_WINDOW), none otherwise (the usage is shown). With
// it come the translations of the programs' texts.

#include "shell/ProgramMain.h"

#ifdef CHIPSHIFT_HAVE_WINDOW
#include "window/Window.h"
#include "translations/Translators.h"
inline constexpr chipshift::WindowFn kProgramWindow = &chipshift::runWindow;
inline chipshift::Translations programTranslations() { return chipshift::qtTranslations(); }
#else
inline constexpr chipshift::WindowFn kProgramWindow = nullptr;
inline chipshift::Translations programTranslations() { return {}; }
#endif
