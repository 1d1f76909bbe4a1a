// The program.
#include "shell/start_up.h"

int main() {
    gravelop::Application application;
    gravelop::startUp(application);
    application.run();
    return 0;
}
