#include "ExplanationWindow.h"

#include "EditBox.h"
#include "ExplanationModel.h"
#include "ExpressionAssist.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

using Explain::ExplanationModel;

namespace {

// A tree of more lines than this opens with its top level only: expanding every line of a
// very long expression costs the view a layout of every row on each keystroke.
constexpr int ExpandAllUpTo = 2000;
constexpr QSize DefaultSize{480, 520};

} // namespace

ExplanationWindow::ExplanationWindow(QWidget* mainWindow) : ToolWindow(mainWindow, DefaultSize, 0)
{
    setObjectName(QStringLiteral("解释窗口"));
    setWindowTitle(tr("表达式解释"));
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("解释标题"));
    m_caption->setWordWrap(true);
    m_model = new ExplanationModel(this);
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("解释树"));
    m_tree->setModel(m_model);
    m_tree->setUniformRowHeights(true);
    m_tree->setAlternatingRowColors(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->header()->setStretchLastSection(true);
    m_tree->setColumnWidth(ExplanationModel::SourceColumn, 140);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_caption);
    layout->addWidget(m_tree);

    // Only the user's choice of a line selects in the box: not the first line a view makes
    // current when it gets the focus or its model is reset (that would move the user's caret).
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                if (previous.isValid() && m_tree->hasFocus())
                    selectSourceOf(current);
            });
    connect(m_tree, &QTreeView::clicked, this, [this](const QModelIndex& index) { selectSourceOf(index); });
}

void ExplanationWindow::follow(ExpressionAssist* assist)
{
    if (assist == m_assist)
        return;
    if (m_assist)
        disconnect(m_assist, nullptr, this, nullptr);
    m_assist = assist;
    if (assist)
        connect(assist, &ExpressionAssist::analysisChanged, this, [this] { refresh(); });
    refresh();
}

void ExplanationWindow::showEvent(QShowEvent* event)
{
    ToolWindow::showEvent(event);
    if (m_behind)
        refresh();
}

void ExplanationWindow::refresh()
{
    // Most users never open the window: its tree is not rebuilt and laid out on every key.
    m_behind = !isVisible();
    if (m_behind)
        return;
    if (!m_assist) {
        m_model->setAnalysis(nullptr);
        m_caption->clear();
        return;
    }
    const auto& analysis = m_assist->analysis();
    m_model->setAnalysis(analysis);
    if (analysis->lines().size() <= std::size_t(ExpandAllUpTo))
        m_tree->expandAll();
    QString caption = m_assist->title();
    if (analysis->pattern().isEmpty())
        caption += tr("：空表达式，在每个位置匹配空字符串");
    else if (analysis->rejected())
        caption += tr("：表达式有错误，红色部分起无法解释");
    else if (analysis->captureCount() > 0)
        caption += tr("：%1个捕获组").arg(analysis->captureCount());
    m_caption->setText(caption);
}

void ExplanationWindow::selectSourceOf(const QModelIndex& index)
{
    if (!m_assist || !index.isValid())
        return;
    const QPoint range = index.data(ExplanationModel::SourceRangeRole).toPoint();
    EditBox* box = m_assist->box();
    const int length = int(box->text().size());
    QTextCursor cursor(box->document());
    cursor.setPosition(std::clamp(range.x(), 0, length));
    cursor.setPosition(std::clamp(range.y(), 0, length), QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
}
