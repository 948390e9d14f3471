/*
 * Wraps Qt's file choosers and a warning box in free functions that keep no state between calls.
 */
#include "FileDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

QString chooseFileToOpen(QWidget* parent, const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString chooseFileToSave(QWidget* parent, const QString& title, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, title, QString(), filter);
}

void showFileNotice(QWidget* window, const QString& message)
{
    auto* notice =
        new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("FileDialogs", "Tarsel正则调试器"),
                        message, QMessageBox::Ok, window);
    // open() returns at once, so the box outlives this function and must delete itself when
    // closed.
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->open();
}
