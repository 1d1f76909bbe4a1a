// The program.
#include "shell/start_up.h"

// The application object must exist before startUp and outlive the event loop.
int main() {
    gravelop::Application application;
    gravelop::startUp(application);
    gravelop::Application::run();
    return 0;
}
