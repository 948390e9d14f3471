#pragma once

class MainWindow;
class QComboBox;

// The window-created step of the catalogue: one entry of ClassicEntries and one item of
// `经典正则组` (item value 0) per line of the catalogue, group headers included. The combo
// box's text field keeps showing its design text until an item is chosen.
void BuildClassicCatalogue(MainWindow& window);

// The item-chosen handling: the pattern of the current item's entry goes into the expression
// box (a group header has the empty pattern, which only removes the selection); nothing when
// there is no current item.
void onCatalogueItemChosen(QComboBox* combo);

// Connects the item-chosen handling to the choices made in the combo box's open list, a click
// on an item or Enter on the highlighted one. QComboBox raises `activated` also for Enter in
// its text field, for a completion and when the focus leaves a text field holding an item's
// title; those insert nothing.
void connectCatalogueChoice(QComboBox* combo);
