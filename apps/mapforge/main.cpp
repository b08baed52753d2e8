// mapforge: map chipsets of 480 x 256 into tilesets, autotiles and animation strips.
#include "apps/mapforge/Program.h"
#include "shell/ProgramMain.h"

#ifdef CHIPSHIFT_HAVE_WINDOW
#include "shell/window/Window.h"
constexpr chipshift::WindowFn kWindow = &chipshift::runWindow;
#else
constexpr chipshift::WindowFn kWindow = nullptr;
#endif

int main(int argc, char** argv) {
    return chipshift::programMain(chipshift::mapForgeProgram(), argc, argv, kWindow);
}
