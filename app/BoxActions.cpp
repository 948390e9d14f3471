#include "BoxActions.h"

#include "BoxText.h"
#include "EditBox.h"

#include <QClipboard>
#include <QGuiApplication>

void clearBox(EditBox* box)
{
    box->setPlainText(QString());
}

void pasteIntoBox(EditBox* box)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    SetBoxText(box, clipboard ? clipboard->text() : QString());
}

void copyBox(EditBox* box)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(box->text());
}
