#include "CloseNotice.h"

#include "TerminationSignals.h"

#include <QMessageBox>

#include <cstdio>

void ShowCloseNotice(QWidget* window, const QString& message)
{
    if (ClosingOnTerminationSignal()) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    QMessageBox::warning(window, QStringLiteral("Tarsel正则调试器"), message);
}
