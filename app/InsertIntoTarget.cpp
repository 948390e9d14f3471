#include "InsertIntoTarget.h"

#include "AppGlobals.h"
#include "BoxText.h"

#include <QPlainTextEdit>
#include <QTextCursor>

void InsertIntoTarget(const QString& text)
{
    auto* box = qobject_cast<QPlainTextEdit*>(globals().InsertTarget.data());
    if (!box)
        return;
    QTextCursor cursor = box->textCursor();
    // An edit block of its own: without it the document would merge this insertion into an
    // insertion just before it, and one undo would take back both.
    cursor.beginEditBlock();
    insertBoxText(cursor, text); // in place of the selection; the caret ends after the text
    cursor.endEditBlock();
    box->setTextCursor(cursor);
    box->setFocus(Qt::OtherFocusReason);
}
