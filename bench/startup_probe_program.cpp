// The program's own start-up, ended as soon as its window has painted for the first time.
#include "app/startup.h"
#include "bench/first_paint.h"

int main(int argc, char* argv[]) {
    app::StartupHooks hooks;
    hooks.BeforeShow = [](TForm1& form) { QuitAfterFirstPaint(form); };
    return app::RunProgram(argc, argv, hooks);
}
