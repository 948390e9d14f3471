#include "BoxActions.h"

#include "BoxText.h"
#include "EditBox.h"

#include <QClipboard>
#include <QGuiApplication>

// Both replace the whole text as one step that Ctrl+Z takes back.
void clearBox(EditBox* box)
{
    ReplaceBoxText(box, QString());
}

void pasteIntoBox(EditBox* box)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    ReplaceBoxText(box, clipboard ? clipboard->text() : QString());
}

void copyBox(EditBox* box)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(box->text());
}
