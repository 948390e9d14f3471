#include "TutorialLinks.h"

#include "MainWindow.h"

// Provisional: filled in by its own change.
void ConnectTutorialLinks(MainWindow&) {}
