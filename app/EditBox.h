#pragma once

#include <QPlainTextEdit>

// The multi-line text boxes of the form: text wraps at the box's width, a vertical scroll bar
// and no horizontal one, dark red (#800000) on white, a one-pixel border, no length limit, and
// the selection stays visible while another component has the focus. Enter inserts a line
// break; Tab moves the focus and Esc goes on to the window, so an editable box claims only
// Enter. gotFocus() is raised when the box receives the keyboard focus.
class EditBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit EditBox(QWidget* parent = nullptr);

    // Read-only boxes take no typing but still select and copy with mouse and keyboard.
    void setReadOnlyBox(bool readOnly);

signals:
    void gotFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
