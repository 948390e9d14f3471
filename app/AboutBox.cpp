/*
 * Builds the about text and shows it in a message box that does not hold up its caller.
 */
#include "AboutBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QtGlobal>

// The values go in through one arg() call, so a "%1" inside a path is not filled in by a later
// one.
QString aboutText(const QString& settingsPath, const QString& tutorialDirectory)
{
    //: The English text also says that the tutorials are in Chinese.
    return QCoreApplication::translate("AboutBox",
                                       "Tarsel正则调试器 %1\n\n"
                                       "编写、调试和学习 JavaScript/VBScript 风格正则表达式的工具。\n\n"
                                       "设置文件：%2\n"
                                       "教程文件：%3\n\n"
                                       "基于 Qt %4 与 PCRE2。")
        .arg(QStringLiteral(TARSEL_VERSION), settingsPath, tutorialDirectory,
             QString::fromLatin1(qVersion()));
}

void showAboutBox(QWidget* window, const QString& text)
{
    // open() returns at once, so the box lives on the heap and deletes itself when closed.
    auto* box = new QMessageBox(QMessageBox::Information,
                                QCoreApplication::translate("AboutBox", "关于 Tarsel正则调试器"), text,
                                QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
