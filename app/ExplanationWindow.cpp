#include "ExplanationWindow.h"

#include "EditBox.h"
#include "ExplanationModel.h"
#include "ExpressionAssist.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTreeView>
#include <QVBoxLayout>

using Explain::ExplanationModel;

namespace {

// A tree of more lines than this opens with its top level only: expanding every line of a
// very long expression costs the view a layout of every row on each keystroke.
constexpr int ExpandAllUpTo = 2000;
constexpr QSize DefaultSize{480, 520};

} // namespace

ExplanationWindow::ExplanationWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("解释窗口"));
    setWindowTitle(QStringLiteral("表达式解释"));
    // F1 while typing keeps the caret in the expression box: showing the window takes no focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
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
    resize(DefaultSize);

    // Only the user's choice of a line selects in the box: not the first line a view makes
    // current when it gets the focus or its model is reset (that would move the user's caret).
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                if (previous.isValid() && m_tree->hasFocus())
                    selectSourceOf(current);
            });
    connect(m_tree, &QTreeView::clicked, this, [this](const QModelIndex& index) { selectSourceOf(index); });
    mainWindow->installEventFilter(this);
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

void ExplanationWindow::refresh()
{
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
        caption += QStringLiteral("：空表达式，在每个位置匹配空字符串");
    else if (analysis->rejected())
        caption += QStringLiteral("：表达式有错误，红色部分起无法解释");
    else if (analysis->captureCount() > 0)
        caption += QStringLiteral("：%1个捕获组").arg(analysis->captureCount());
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

void ExplanationWindow::setWanted(bool wanted)
{
    m_wanted = wanted;
    if (!wanted) {
        if (isVisible())
            m_place = geometry();
        hide();
    } else
        showIfWanted();
}

void ExplanationWindow::showIfWanted()
{
    if (!m_wanted || !m_mainWindow->isVisible() || isVisible())
        return;
    if (!isUsable(m_place))
        m_place = placeBesideMainWindow();
    setGeometry(m_place);
    show();
}

QRect ExplanationWindow::place() const
{
    return isVisible() ? geometry() : m_place;
}

void ExplanationWindow::setPlace(const QRect& place)
{
    // Taken as given (the settings give it one coordinate at a time); judged when shown.
    m_place = place;
    if (isVisible() && isUsable(m_place))
        setGeometry(m_place);
}

bool ExplanationWindow::isUsable(const QRect& place)
{
    // Large enough to read, and on a screen that is still there.
    if (place.width() < 120 || place.height() < 120)
        return false;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect seen = screen->availableGeometry().intersected(place);
        if (seen.width() >= 60 && seen.height() >= 40)
            return true;
    }
    return false;
}

QRect ExplanationWindow::placeBesideMainWindow() const
{
    const QRect frame = m_mainWindow->frameGeometry();
    const QScreen* screen = m_mainWindow->screen();
    const QRect available = screen ? screen->availableGeometry() : frame;
    QRect place(QPoint(frame.right() + 1, frame.top()), DefaultSize);
    if (place.right() > available.right()) // no room on the right: on the left, else over it
        place.moveRight(std::max(frame.left() - 1, available.left() + DefaultSize.width() - 1));
    place.moveTop(std::clamp(place.top(), available.top(),
                             std::max(available.top(), available.bottom() - place.height())));
    return place;
}

bool ExplanationWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_mainWindow && event->type() == QEvent::Show)
        showIfWanted();
    return false;
}

void ExplanationWindow::closeEvent(QCloseEvent* event)
{
    // Closing the tool window is the user's "hide": it stays hidden at the next start.
    m_place = geometry();
    m_wanted = false;
    QWidget::closeEvent(event);
}
