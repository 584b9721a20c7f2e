// Morvanti Games: the program's entry point.
#include "app/PlenvoApp.h"
#include "platform/App.h"

CPlenvoApp theApp;

int main(int argc, char** argv) {
    CPlenvoApp::BeforeApplication();
    const int code = platform::RunApplication(argc, argv, [] { return theApp.InitInstance(); });
    // The windows go while Qt is still there; the static application object outlives Qt's statics.
    theApp.ExitInstance();
    return code;
}
