#include "BoxActions.h"

#include "BoxText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

void clearBox(QPlainTextEdit* box)
{
    box->setPlainText(QString());
}

void pasteIntoBox(QPlainTextEdit* box)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    SetBoxText(box, clipboard ? clipboard->text() : QString());
}

void copyBox(QPlainTextEdit* box)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(BoxText(box));
}
