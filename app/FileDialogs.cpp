#include "FileDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString ChooseFileToSave(QWidget* parent, const QString& title, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, title, QString(), filter);
}

void ShowFileNotice(QWidget* window, const QString& message)
{
    auto* notice = new QMessageBox(QMessageBox::Warning, QStringLiteral("Tarsel正则调试器"), message,
                                   QMessageBox::Ok, window);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->open();
}
