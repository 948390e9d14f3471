#pragma once

#include "ExpressionAssist.h"
#include "ToolWindow.h"

#include <QPointer>

class QLabel;
class QTreeView;
namespace Explain {
class ExplanationModel;
}

// The tool window beside the main window that explains the expression of one expression box as
// a tree: one line per construct, with what it matches and the group numbers the result table
// uses. It follows the box it is given (the last focused expression box) and is rebuilt as the
// user types; choosing a line selects its source in the box.
class ExplanationWindow : public ToolWindow
{
    Q_OBJECT

public:
    explicit ExplanationWindow(QWidget* mainWindow);

    // Shows the expression of `assist`'s box from now on.
    void follow(ExpressionAssist* assist);
    ExpressionAssist* followed() const { return m_assist; }

    QTreeView* tree() const { return m_tree; }
    Explain::ExplanationModel* model() const { return m_model; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Rebuilds the tree from the followed box's analysis; a window out of sight only notes that
    // it is behind, and is rebuilt when it shows.
    void refresh();
    void selectSourceOf(const QModelIndex& index);

    QPointer<ExpressionAssist> m_assist;
    QLabel* m_caption = nullptr;
    QTreeView* m_tree = nullptr;
    Explain::ExplanationModel* m_model = nullptr;
    bool m_behind = false; // an analysis came while the window was hidden
};
