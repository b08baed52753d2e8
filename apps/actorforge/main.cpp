// actorforge: character sheets of 288 x 256 into eight character sheets each.
#include "apps/actorforge/Program.h"
#include "shell/ProgramMain.h"

#ifdef CHIPSHIFT_HAVE_WINDOW
#include "shell/window/Window.h"
constexpr chipshift::WindowFn kWindow = &chipshift::runWindow;
#else
constexpr chipshift::WindowFn kWindow = nullptr;
#endif

int main(int argc, char** argv) {
    return chipshift::programMain(chipshift::actorForgeProgram(), argc, argv, kWindow);
}
