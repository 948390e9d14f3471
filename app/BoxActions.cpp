#include "BoxActions.h"

#include "BoxText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

void ClearBox(QPlainTextEdit* box)
{
    box->setPlainText(QString());
}

void PasteIntoBox(QPlainTextEdit* box)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    SetBoxText(box, clipboard ? clipboard->text() : QString());
}

void CopyBox(QPlainTextEdit* box)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(BoxText(box));
}
