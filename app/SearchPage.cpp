/*
 * Builds the search page from its table of boxes and connects the parts. Label actions for the
 * page go to one handler, which copies rows or emits a request to run; no search starts here. The
 * current row of the result list, while selected, drives both the selection in the text box and
 * the details label in the header. Both read the matches held by the result model, and check the
 * row against them, since rows, matches and text can change separately.
 */
#include "SearchPage.h"

#include "BoxFileOpener.h"
#include "EditBox.h"
#include "MatchDetails.h"
#include "ReportList.h"
#include "ResultExport.h"
#include "RowCopy.h"
#include "RunProgress.h"
#include "SearchResultModel.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTextCursor>

#include <algorithm>

// The page's boxes from the top down, each with its header, the labels lying over the header's
// left end and the bar below it.
const std::array<BoxSection<SearchPage>, 3>& SearchPage::sections()
{
    using P = SearchPage;
    using A = LabelAction;
    // clang-format off
    static const std::array<BoxSection<P>, 3> table{{
        {{&P::标签2, "标签2", QT_TRANSLATE_NOOP("BoxSections", "要搜索的文本")}, {{{&P::标签23, "标签23", QT_TRANSLATE_NOOP("BoxSections", "清空"), A::Clear},       {&P::标签10, "标签10", QT_TRANSLATE_NOOP("BoxSections", "粘贴"), A::Paste},            {&P::标签11, "标签11", QT_TRANSLATE_NOOP("BoxSections", "复制"), A::Copy}}}, boxSlot<&P::搜索文本>("搜索文本"), {&P::分隔条_搜索1, "分隔条_搜索1"}},
        {{&P::标签1, "标签1", QT_TRANSLATE_NOOP("BoxSections", "正则表达式")},   {{{&P::标签22, "标签22", QT_TRANSLATE_NOOP("BoxSections", "清空"), A::Clear},       {&P::标签8, "标签8", QT_TRANSLATE_NOOP("BoxSections", "粘贴"), A::Paste},              {&P::标签9, "标签9", QT_TRANSLATE_NOOP("BoxSections", "复制"), A::Copy}}},   boxSlot<&P::表达式>("表达式"),     {&P::分隔条_搜索2, "分隔条_搜索2"}},
        {{&P::标签3, "标签3", QT_TRANSLATE_NOOP("BoxSections", "搜索结果")},     {{{&P::标签13, "标签13", QT_TRANSLATE_NOOP("BoxSections", "复制"), A::CopyAllRows}, {&P::标签12, "标签12", QT_TRANSLATE_NOOP("BoxSections", "复选"), A::CopySelectedRows}, {&P::标签19, "标签19", QT_TRANSLATE_NOOP("BoxSections", "搜索"), A::Run}}},  boxSlot<&P::搜索结果>("搜索结果"), {}},
    }};
    // clang-format on
    return table;
}

SearchPage::SearchPage(QWidget* parent) : BoxSectionPage(parent)
{
    setObjectName(QStringLiteral("框1"));
    setFrameShape(QFrame::NoFrame);
    // Fills the label, box and bar members, which are null until then, so it comes before
    // everything that uses them.
    buildBoxSections(*this, sections());
    m_runs = new BackgroundRun(this);
    m_stopLabel = attachRunProgress(m_runs, 标签3, tr("搜索结果"), QStringLiteral("停止搜索"));
    m_detailsLabel = new FormLabel(FormLabel::Kind::Header, QString());
    m_detailsLabel->setObjectName(QStringLiteral("匹配详情"));
    标签3->addEndLabel(m_detailsLabel);
    m_detailsLabel->hide();

    搜索结果->setFrameStyle(QFrame::Box | QFrame::Plain);
    搜索结果->setTextColor(QColor(0x80, 0x00, 0x00));
    m_resultModel = new SearchResultModel(搜索结果);
    // Setting the model gives the view its selection model and the header its columns, so the
    // section widths and the selection connections below must come later.
    搜索结果->setModel(m_resultModel);
    QAbstractItemDelegate* plainCells = 搜索结果->itemDelegate();
    m_resultCells = new ResultCellDelegate(搜索结果);
    搜索结果->setItemDelegate(m_resultCells);
    // A view does not own its delegate, so the former one is deleted here, after it has been
    // replaced.
    delete plainCells;
    搜索结果->setItemRowHeight(20);
    const int widths[] = {50, 100, 150};
    for (int c = 0; c < 3; ++c)
        搜索结果->horizontalHeader()->resizeSection(c, widths[c]);

    m_fileOpener = new BoxFileOpener(搜索文本, 标签2, this);
    m_exporter = new ResultExporter(this);
    搜索文本->setAcceptsFiles(true);
    搜索文本->setCutsLongLines(true);
    connect(搜索文本, &EditBox::fileDropped, m_fileOpener, &BoxFileOpener::open);

    m_lineModeLabel = new FormLabel(FormLabel::Kind::Action, QString());
    m_lineModeLabel->setObjectName(QStringLiteral("逐行_搜索"));
    m_lineModeLabel->setToolTip(
        tr("逐行匹配：每一行单独作为要搜索的文本（不选“匹配多行”时 ^ 和 $ 也在每行的两端成立），"
           "并在文本左边标出匹配和没有匹配的行（Ctrl+L）"));
    标签2->addEndLabel(m_lineModeLabel);
    m_lineModeAction = new QAction(tr("逐行匹配"), this);
    m_lineModeAction->setObjectName(QStringLiteral("逐行匹配开关"));
    m_lineModeAction->setCheckable(true);
    m_lineModeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    addAction(m_lineModeAction); // the key works while the page is shown
    connect(m_lineModeAction, &QAction::toggled, this, &SearchPage::setLineMode);
    connect(m_lineModeLabel, &FormLabel::pressed, this, [this] { setLineMode(!m_lineMode); });
    // The mode is already off, so this emits nothing; it gives the label its first text.
    setLineMode(false);

    connectBoxSectionLabels(*this, sections(), [this](LabelAction action) { onPageAction(action); });
    for (EditBox* box : {搜索文本, 表达式})
        connect(box, &QPlainTextEdit::textChanged, this, &SearchPage::inputChanged);
    // The current row of 搜索结果 (the last one clicked) shows its match while it is selected.
    const QItemSelectionModel* selection = 搜索结果->selectionModel();
    // Current row and selection change through separate signals, in either order, and the slots
    // need both to agree. Listening to both lets the later signal find the final state.
    connect(selection, &QItemSelectionModel::currentChanged, this, &SearchPage::showMatchOfCurrentRow);
    connect(selection, &QItemSelectionModel::selectionChanged, this, &SearchPage::showMatchOfCurrentRow);
    connect(selection, &QItemSelectionModel::currentChanged, this, &SearchPage::showDetailsOfCurrentRow);
    connect(selection, &QItemSelectionModel::selectionChanged, this, &SearchPage::showDetailsOfCurrentRow);
    // A model reset clears the selection without the selection model's signals, so the details
    // label needs this one to be brought up to date.
    connect(m_resultModel, &QAbstractItemModel::modelReset, this, &SearchPage::showDetailsOfCurrentRow);
}

void SearchPage::showDetailsOfCurrentRow()
{
    const QItemSelectionModel* selection = 搜索结果->selectionModel();
    const QModelIndex current = selection->currentIndex();
    const std::shared_ptr<const MatchCollection> matches = m_resultModel->matches();
    // Without a selected current row that has a match, the label is hidden rather than left with
    // another row's details.
    if (!matches || !current.isValid() || !selection->isSelected(current) ||
        current.row() >= matches->count()) {
        m_detailsLabel->hide();
        return;
    }
    m_detailsLabel->setText(matchDetailsCaption(*matches, current.row()));
    m_detailsLabel->setToolTip(matchDetailsText(*matches, current.row()));
    标签3->layOutEndLabels();
    m_detailsLabel->show();
}

void SearchPage::setLineMode(bool on)
{
    const bool changed = on != m_lineMode;
    // Stored before setChecked, which emits toggled when the action's state differs and so calls
    // this method again. Pressing the label while off: the outer call sets true, the nested one
    // finds no change and emits nothing, and lineModeChanged goes out once.
    m_lineMode = on;
    m_lineModeAction->setChecked(on);
    m_lineModeLabel->setText(on ? tr("逐行：开") : tr("逐行：关"));
    标签2->layOutEndLabels();
    // Switching on sets no marks; they come with the result of the next per-line run.
    if (!on)
        搜索文本->setLineMarks(nullptr);
    if (changed)
        emit lineModeChanged(on);
}

void SearchPage::onPageAction(LabelAction action)
{
    if (action == LabelAction::Run)
        emit runRequested();
    else if (action == LabelAction::CopyAllRows)
        CopyAllRows(*this);
    else if (action == LabelAction::CopySelectedRows)
        CopySelectedRows(*this);
}

void SearchPage::showMatchOfCurrentRow()
{
    const QItemSelectionModel* selection = 搜索结果->selectionModel();
    const QModelIndex current = selection->currentIndex();
    // A current row that is no longer selected leaves the text box's selection as it was.
    if (current.isValid() && selection->isSelected(current))
        showMatchOfRow(current.row());
}

void SearchPage::showMatchOfRow(int row)
{
    const std::shared_ptr<const MatchCollection> matches = m_resultModel->matches();
    if (!matches || row < 0 || row >= matches->count())
        return;
    const int textEnd = 搜索文本->textLength();
    // The text may have become shorter since the run. A match from 12 to 15 in a text now 13 long
    // selects 12 to 13; in one 5 long both ends become 5, an empty selection. Taking start as the
    // lower bound for end keeps the range in order.
    const int start = std::clamp(matches->start(row), 0, textEnd);
    const int end = std::clamp(matches->end(row), start, textEnd);
    // The end is brought into view first and then the start, so a match longer than the box
    // shows from its beginning.
    QTextCursor cursor(搜索文本->document());
    cursor.setPosition(搜索文本->documentPosition(end));
    搜索文本->setTextCursor(cursor);
    搜索文本->ensureCursorVisible();
    // KeepAnchor leaves the anchor at the match's end, so the match is selected backwards with the
    // cursor at its start.
    cursor.setPosition(搜索文本->documentPosition(start), QTextCursor::KeepAnchor);
    搜索文本->setTextCursor(cursor);
    搜索文本->ensureCursorVisible();
}
