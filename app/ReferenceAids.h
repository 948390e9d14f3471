#pragma once

class MainWindow;

// Connects the reference aids to the form: the got-focus handling of the three expression
// boxes, which makes the box the insertion target, and the catalogue's item-chosen handling.
// The symbol buttons are connected as BuildSyntaxReference makes them.
void connectReferenceAids(MainWindow& window);
