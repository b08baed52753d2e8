#pragma once
// The window a program opens without arguments: the Qt window where it is
// built (CHIPSHIFT_HAVE_WINDOW), none otherwise (the usage is shown). The
// translations of the programs' texts (CHIPSHIFT_HAVE_TRANSLATIONS) need Qt
// Core only, so a build without the window still speaks both languages on
// the command line.

#include "shell/ProgramMain.h"

#ifdef CHIPSHIFT_HAVE_WINDOW
#include "window/Window.h"
inline constexpr chipshift::WindowFn kProgramWindow = &chipshift::runWindow;
#else
inline constexpr chipshift::WindowFn kProgramWindow = nullptr;
#endif

#ifdef CHIPSHIFT_HAVE_TRANSLATIONS
#include "translations/Translators.h"
inline chipshift::Translations programTranslations() { return chipshift::qtTranslations(); }
#else
inline chipshift::Translations programTranslations() { return {}; }
#endif
