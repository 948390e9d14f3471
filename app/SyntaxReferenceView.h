#pragma once

#include <QString>

class MainWindow;
class SymbolButton;

// The window-created step of the syntax reference: one row of `语法`, one entry of
// SyntaxEntries and one symbol button (a copy of the template `符_`) per line of the syntax
// table, the buttons side by side from x = 5; then the list's columns are fitted.
void BuildSyntaxReference(MainWindow& window);

// The click handling of every symbol button: the button's entry, whose explanation becomes the
// tooltip again, and the caption goes into the expression box.
void onSymbolButtonClicked(SymbolButton* source);

// The tooltip of a symbol button: the whole explanation, wrapped at 400 pixels (shorter
// texts keep their own width). The empty text shows no tip.
QString symbolTooltip(const QString& description);
