#pragma once

#include <QString>

// Puts `text` into the expression box that last had the keyboard focus (InsertTarget), in place
// of its selection, leaves the caret after it and gives the box the focus. The change is an
// ordinary edit: the box's text-changed handling follows, and one undo step takes it back.
// An empty text removes the selection. Does nothing while no expression box has had the focus.
void InsertIntoTarget(const QString& text);
