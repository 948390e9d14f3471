#pragma once

#include <QString>

class QWidget;

// Tells the user at close what the program could not keep: a warning box over the window, which
// the close waits for. When a termination signal is closing the program, no one may be there to
// answer a box and it would hold up the end, so the message goes to standard error instead.
void showCloseNotice(QWidget* window, const QString& message);
