#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

class QHBoxLayout;
class QPushButton;

// A tool window beside the main window (the explanation, the test set): it is shown while the
// user wants it and the main window is shown, takes no focus when it appears, and keeps the place
// the user gave it, which the settings store. A place too small to read or on no screen gives
// way, when the window shows, to one beside the main window.
class ToolWindow : public QWidget
{
    Q_OBJECT

public:
    // `row` stacks the default places of several tool windows beside the main window: row 0
    // starts at its top, row 1 lower down.
    ToolWindow(QWidget* mainWindow, QSize defaultSize, int row);

    // Whether the user wants the window shown. The window shows once the main window does: a
    // wish read from the settings at start-up waits for it.
    void setWanted(bool wanted);
    bool wanted() const { return m_wanted; }
    void toggle() { setWanted(!m_wanted); }

    // The place the window takes when it is shown: its geometry while it is shown, else the last
    // one it had or was given.
    QRect place() const;
    void setPlace(const QRect& place);
    static bool isUsable(const QRect& place);

signals:
    // The window was shown or hidden by setWanted or closed by the user.
    void wantedChanged(bool wanted);

protected:
    // A push button at the end of a row of the window's buttons, named and explained; Enter in
    // the window does not press it.
    static QPushButton* addToolButton(QHBoxLayout* row, const QString& text, const QString& name,
                                      const QString& tip);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    QWidget* mainWindow() const { return m_mainWindow; }

private:
    void showIfWanted();
    QRect placeBesideMainWindow() const;

    QWidget* m_mainWindow;
    QSize m_defaultSize;
    int m_row = 0;
    bool m_wanted = false;
    QRect m_place;
};
