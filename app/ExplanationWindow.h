#pragma once

#include "ExpressionAssist.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QTreeView;
namespace Explain {
class ExplanationModel;
}

// A tool window beside the main window that explains the expression of one expression box as
// a tree: one line per construct, with what it matches and the group numbers the result table
// uses. It follows the box it is given (the last focused expression box) and is rebuilt as the
// user types; choosing a line selects its source in the box.
class ExplanationWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ExplanationWindow(QWidget* mainWindow);

    // Shows the expression of `assist`'s box from now on.
    void follow(ExpressionAssist* assist);
    ExpressionAssist* followed() const { return m_assist; }

    // Whether the user wants the window shown. The window shows once the main window does: a
    // wish read from the settings at start-up waits for it.
    void setWanted(bool wanted);
    bool wanted() const { return m_wanted; }
    void toggle() { setWanted(!m_wanted); }

    // The place the window takes when it is shown, kept by the settings: its geometry while it
    // is shown, else the last one it had or was given. A place too small to read or on no
    // screen gives way, when the window shows, to one beside the main window.
    QRect place() const;
    void setPlace(const QRect& place);
    static bool isUsable(const QRect& place);

    QTreeView* tree() const { return m_tree; }
    Explain::ExplanationModel* model() const { return m_model; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void refresh();
    void selectSourceOf(const QModelIndex& index);
    void showIfWanted();
    QRect placeBesideMainWindow() const;

    QWidget* m_mainWindow;
    QPointer<ExpressionAssist> m_assist;
    QLabel* m_caption = nullptr;
    QTreeView* m_tree = nullptr;
    Explain::ExplanationModel* m_model = nullptr;
    bool m_wanted = false;
    QRect m_place;
};
