#include "SyntaxReferenceView.h"

#include "MainWindow.h"

// Provisional: filled in by its own change.
void BuildSyntaxReference(MainWindow&) {}
