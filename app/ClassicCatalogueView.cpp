#include "ClassicCatalogueView.h"

#include "MainWindow.h"

// Provisional: filled in by its own change.
void BuildClassicCatalogue(MainWindow&) {}
