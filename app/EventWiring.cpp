#include "EventWiring.h"

#include "MainWindow.h"

// Provisional: filled in by its own change.
void WireMainWindowEvents(MainWindow&) {}
