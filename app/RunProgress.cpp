/*
 * Puts a stop label into the result header: each progress report writes the caption and shows the
 * label.
 */
#include "RunProgress.h"

#include "BackgroundRun.h"
#include "FormLabels.h"
#include "RunOutcome.h"

#include <QCoreApplication>

FormLabel* attachRunProgress(BackgroundRun* runs, FormLabel* header, const QString& title,
                             const QString& stopName)
{
    auto* stop = new FormLabel(FormLabel::Kind::Action, QCoreApplication::translate("RunProgress", "停止"));
    stop->setObjectName(stopName);
    stop->setToolTip(QCoreApplication::translate("RunProgress", "停止正在进行的匹配（Esc）"));
    header->addEndLabel(stop);
    stop->hide();
    QObject::connect(stop, &FormLabel::pressed, runs, &BackgroundRun::stop);
    // With the header as context, the connection ends when the header is destroyed.
    QObject::connect(runs, &BackgroundRun::progress, header, [header, stop, title](qint64 found) {
        showRunCaption(header, progressCaption(title, found));
        stop->show();
    });
    // Only the label goes; the progress caption stands until another one is written.
    QObject::connect(runs, &BackgroundRun::progressEnded, stop, &QWidget::hide);
    return stop;
}
