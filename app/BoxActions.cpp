#include "BoxActions.h"

#include "BoxText.h"
#include "EditBox.h"

#include <QClipboard>
#include <QGuiApplication>

// Both replace the whole text as one step that Ctrl+Z takes back.
void clearBox(EditBox* box)
{
    replaceBoxText(box, QString());
}

void pasteIntoBox(EditBox* box)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    replaceBoxText(box, clipboard ? clipboard->text() : QString());
}

void copyBox(EditBox* box)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(box->text());
}
