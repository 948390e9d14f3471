#pragma once

#include <QString>

class QPlainTextEdit;

// The whole text of a box, as toPlainText() gives it, kept between reads until the box's
// content changes: a run that reads a large box it did not change costs nothing for it.
QString BoxText(QPlainTextEdit* box);
