#pragma once

#include <QString>

class QWidget;

// The file dialogs of the window, as AppGlobals' defaults: the path the user chose, or the empty
// text when the dialog was cancelled. `filter` is in QFileDialog's form ("文本文件 (*.txt)").
QString chooseFileToOpen(QWidget* parent, const QString& title, const QString& filter);
QString chooseFileToSave(QWidget* parent, const QString& title, const QString& filter);

// Tells the user why a file could not be opened, saved or exported: a warning box over the
// window that does not hold up the event loop (a file dropped from another program must not
// leave that program waiting for the box).
void showFileNotice(QWidget* window, const QString& message);
