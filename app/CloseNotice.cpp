/*
 * When a termination signal is closing the program, the message goes to standard error and the
 * call returns at once, without a box.
 */
#include "CloseNotice.h"

#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>

void showCloseNotice(QWidget* window, const QString& message)
{
    if (closingOnTerminationSignal()) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    QMessageBox::warning(window, QCoreApplication::translate("CloseNotice", "Tarsel正则调试器"), message);
}
