// Morvanti Games: the program's entry point.
#include "app/PlenvoApp.h"
#include "platform/App.h"

CPlenvoApp theApp;

int main(int argc, char** argv) {
    return platform::RunApplication(argc, argv, [] { return theApp.InitInstance(); });
}
