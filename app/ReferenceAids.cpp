#include "ReferenceAids.h"

#include "MainWindow.h"

// Provisional: filled in by its own change.
void ConnectReferenceAids(MainWindow&) {}
