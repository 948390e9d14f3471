/*
 * Shows a table of test texts and has them judged on a worker thread against one expression and
 * its options. The table edits a TestSetModel, which announces through judgementNeeded that
 * verdicts are due; judge() runs copies of the data in m_runs and gives the results back to the
 * model, whose signals renew the caption and, through summaryChanged, any listener outside. Cases
 * come from the user, a file or the catalogue, and m_offeredSet keeps a catalogue set that waits
 * for the user's consent. An opened file's expression goes out by expressionOpened and is expected
 * back through setExpression().
 */
#include "TestSetWindow.h"

#include "AppGlobals.h"
#include "BackgroundRun.h"
#include "CatalogueTestSets.h"
#include "SubjectRanges.h"
#include "TestSetFile.h"
#include "TestSetModel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr QSize DefaultSize{560, 340};
QString fileFilter()
{
    return QCoreApplication::translate("TestSetWindow", "测试集 (*.json);;所有文件 (*)");
}

// The verdict column in the colours of its verdict, and 期望 edited by choosing one of its two
// words.
class CaseDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        if (index.column() != TestSetModel::ExpectColumn)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* choice = new QComboBox(parent);
        choice->addItems({TestSetModel::expectWord(TestCase::Expect::Match),
                          TestSetModel::expectWord(TestCase::Expect::NoMatch)});
        return choice;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The editor's type tells which kind createEditor() made, so the column is not tested
        // again here or in setModelData(). A word that is not in the list leaves the box on its
        // first entry.
        if (auto* choice = qobject_cast<QComboBox*>(editor))
            choice->setCurrentText(index.data(Qt::EditRole).toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* choice = qobject_cast<QComboBox*>(editor))
            model->setData(index, choice->currentText());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base class fills the option from the model first; done later, it could overwrite the
        // colours and the font set below.
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() != TestSetModel::VerdictColumn)
            return;
        const QVariant verdict = index.data(TestSetModel::VerdictRole);
        // A case without a verdict yet keeps the plain look of the other columns.
        if (!verdict.isValid())
            return;
        // Red is the starting value, kept by both Fail and WeaknessChanged: a known weak point
        // that no longer behaves as recorded stands out like a failure. QColor takes these values
        // as opaque, whatever their top byte.
        QRgb background = 0xF2DEDE; // fails: red
        QRgb text = 0xA94442;
        switch (static_cast<CaseVerdict>(verdict.toInt())) {
        case CaseVerdict::Pass:
            background = 0xDFF0D8;
            text = 0x2B7A3B;
            break;
        case CaseVerdict::KnownWeakness:
            background = 0xFCF3D6;
            text = 0x8A6D3B;
            break;
        case CaseVerdict::Fail:
        case CaseVerdict::WeaknessChanged:
            break;
        }
        option->backgroundBrush = QColor(background);
        option->palette.setColor(QPalette::Text, QColor(text));
        option->font.setBold(true);
    }
};

} // namespace

TestSetWindow::TestSetWindow(QWidget* mainWindow) : ToolWindow(mainWindow, DefaultSize, 1)
{
    setObjectName(QStringLiteral("测试窗口"));
    setWindowTitle(tr("测试集"));
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("测试标题"));
    m_caption->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    QPushButton* add = addToolButton(buttons, tr("添加用例"), QStringLiteral("添加用例"),
                                     tr("把“要搜索的文本”中选中的每一行加为应匹配的用例；"
                                        "没有选中时加一个空用例"));
    QPushButton* remove =
        addToolButton(buttons, tr("删除用例"), QStringLiteral("删除用例"), tr("删除选中的用例"));
    QPushButton* open = addToolButton(buttons, tr("打开…"), tr("打开测试集"),
                                      tr("打开测试集文件：用例、表达式和选项一起载入"));
    QPushButton* save = addToolButton(buttons, tr("保存…"), tr("保存测试集"),
                                      tr("把用例连同当前的表达式和选项保存为测试集文件"));
    m_offered = addToolButton(buttons, tr("载入目录测试集"), QStringLiteral("载入目录测试集"), QString());
    // Stays hidden until offerCatalogueSet() has a set that may not replace the cases unasked.
    m_offered->hide();
    buttons->addStretch();

    m_model = new TestSetModel(this);
    // The model leaves the judging to this window: it emits judgementNeeded, which is connected to
    // judge() below.
    m_model->setJudgesItself(false);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("测试用例表"));
    m_table->setModel(m_model);
    m_table->setItemDelegate(new CaseDelegate(m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    const int widths[] = {70, 70, 170, 100};
    for (int c = 0; c < 4; ++c)
        m_table->setColumnWidth(c, widths[c]);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_caption);
    layout->addLayout(buttons);
    layout->addWidget(m_table);

    // Must exist before judgementNeeded is connected, because judge() uses it without a check.
    m_runs = new BackgroundRun(this);
    connect(m_model, &TestSetModel::judgementNeeded, this, &TestSetWindow::judge);
    connect(m_model, &TestSetModel::resultsChanged, this, &TestSetWindow::refreshCaption);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TestSetWindow::refreshCaption);
    connect(add, &QPushButton::clicked, this, &TestSetWindow::addCases);
    connect(remove, &QPushButton::clicked, this, &TestSetWindow::removeSelectedCases);
    connect(open, &QPushButton::clicked, this, &TestSetWindow::chooseAndOpen);
    connect(save, &QPushButton::clicked, this, &TestSetWindow::chooseAndSave);
    connect(m_offered, &QPushButton::clicked, this, &TestSetWindow::loadOfferedSet);
    refreshCaption();
}

void TestSetWindow::setExpression(const QString& expression, const MatchOptions& options)
{
    // The expression box's textChanged can also fire when the text is the same; without this test
    // such a signal would hand the model an unchanged expression again.
    if (expression == m_model->expression() && options == m_model->options())
        return;
    m_model->setExpression(expression, options);
}

void TestSetWindow::setTestSet(const TestSet& set)
{
    m_model->setTestSet(set);
}

TestSet TestSetWindow::testSet() const
{
    return m_model->testSet();
}

void TestSetWindow::judge()
{
    const QList<TestCase> cases = testSet().cases;
    if (cases.isEmpty()) {
        // Nothing to run the expression on.
        m_runs->giveUp();
        // The empty results replace those of the cases that were there before, after giveUp() has
        // dealt with a run still under way.
        m_model->applyResults({});
        return;
    }
    const QString expression = m_model->expression();
    const MatchOptions options = m_model->options();
    TestSetModel* model = m_model;
    // The job holds its own copies of the cases, expression, options and engine factory, so the
    // user can go on editing while it runs. The model is touched only in the function the job
    // returns, not in the job itself.
    m_runs->start([cases, expression, options, model,
                   factory = globals().EngineFactory](RunControl& control) -> std::function<void()> {
        // Shared, because a std::function must be copyable and its copies then share one set of
        // results.
        auto results =
            std::make_shared<TestSetResults>(runTestCases(cases, expression, options, factory, &control));
        // The window owns the runs, whose results go with it: the model outlives the result.
        return [model, results] { model->applyResults(*results); };
    });
}

QString TestSetWindow::summary() const
{
    return m_model->rowCount() == 0 ? QString() : m_model->summaryCaption();
}

bool TestSetWindow::allAsExpected() const
{
    // False while the verdicts are still awaited, so a caller that wants to show a failure has to
    // ask the model's judged() as well, as the summary label does.
    return m_model->judged() && m_model->results().allAsExpected();
}

void TestSetWindow::refreshCaption()
{
    const QString title = m_model->testSet().title;
    QString caption = title.isEmpty() ? tr("检验“正则搜索”页的正则表达式")
                                      : tr("“%1”的测试集，检验“正则搜索”页的正则表达式").arg(title);
    if (m_model->rowCount() == 0)
        caption = tr("%1：还没有测试用例。在“要搜索的文本”中选中几行，再按“添加用例”").arg(caption);
    else
        caption = tr("%1：%2").arg(caption, m_model->judged() ? m_model->summaryCaption() : tr("正在判断…"));
    m_caption->setText(caption);
    emit summaryChanged();
}

bool TestSetWindow::showsUnchangedCatalogueSet() const
{
    // With no cases there is nothing to lose, so the empty set counts as unchanged. Otherwise the
    // title finds the catalogue's set and the cases must equal it: one edited, added or removed
    // case makes this false, and so does a title the catalogue lacks. The expression and options
    // are not compared.
    const TestSet shown = testSet();
    if (shown.cases.isEmpty())
        return true;
    const std::optional<TestSet> catalogue = catalogueTestSet(shown.title);
    return catalogue && catalogue->cases == shown.cases;
}

void TestSetWindow::offerCatalogueSet(const std::optional<TestSet>& set)
{
    // Every call replaces the earlier offer; without a set it withdraws it and the button
    // disappears. If the user has three cases of their own, the new set is kept here and the
    // button shown; if the table is empty, the set is loaded at once and the offer cleared again.
    m_offeredSet = set;
    if (set && showsUnchangedCatalogueSet()) {
        setTestSet(*set);
        m_offeredSet.reset();
    }
    m_offered->setVisible(m_offeredSet.has_value());
    if (m_offeredSet)
        m_offered->setToolTip(
            tr("用目录中“%1”的测试集替换现在的用例（现在的用例会丢失，可先保存）").arg(m_offeredSet->title));
}

void TestSetWindow::loadOfferedSet()
{
    if (!m_offeredSet)
        return;
    setTestSet(*m_offeredSet);
    m_offeredSet.reset();
    m_offered->hide();
}

void TestSetWindow::addCases()
{
    const QString selected = m_selection ? m_selection() : QString();
    QStringList texts;
    for (const SubjectRange& line : splitLines(selected)) {
        // A line without characters makes no case, so a selection of nothing but blank lines ends
        // in the branch below, like no selection at all.
        if (line.end > line.start)
            texts << selected.mid(line.start, line.end - line.start);
    }
    if (texts.isEmpty()) {
        m_model->appendCase(TestCase());
        // The row just appended is the last one; its text cell is opened for editing so that the
        // user can type at once.
        const QModelIndex text = m_model->index(m_model->rowCount() - 1, TestSetModel::TextColumn);
        m_table->setCurrentIndex(text);
        m_table->edit(text);
        return;
    }
    QList<TestCase> cases;
    cases.reserve(texts.size());
    for (const QString& text : std::as_const(texts)) {
        TestCase testCase;
        testCase.text = text;
        cases.append(testCase);
    }
    m_model->appendCases(cases);
    m_table->scrollToBottom();
}

void TestSetWindow::removeSelectedCases()
{
    // Row numbers are copied out before anything is removed, as removing rows invalidates or
    // shifts the model indexes.
    QList<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        rows << index.row();
    // selectedRows() lists only rows selected in full; with none, the row of the current cell is
    // taken.
    if (rows.isEmpty() && m_table->currentIndex().isValid())
        rows << m_table->currentIndex().row();
    // Removed from the bottom up, so the remaining numbers stay right. For rows 1 and 3, removing
    // 1 first would turn row 3 into row 2, and the next call would hit the wrong case.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (int row : std::as_const(rows))
        m_model->removeCase(row);
}

bool TestSetWindow::openFile(const QString& path)
{
    const TestSetParse parsed = readTestSetFile(path);
    if (!parsed.set) {
        tell(tr("无法打开测试集“%1”：%2").arg(QFileInfo(path).fileName(), parsed.error));
        return false;
    }
    setTestSet(*parsed.set);
    // An offer made against the former cases is dropped, so its button cannot replace the file's
    // cases with an older choice.
    m_offeredSet.reset();
    m_offered->hide();
    // Emitted after the cases are in place. wireTestSets() answers by setting the option boxes and
    // the expression box, whose change signals lead back to setExpression().
    emit expressionOpened(parsed.set->expression, parsed.set->options);
    return true;
}

bool TestSetWindow::saveFile(const QString& path)
{
    // An empty string means the file was written; otherwise it is the message for the user.
    const QString error = writeTestSetFile(path, testSet());
    if (!error.isEmpty()) {
        tell(error);
        return false;
    }
    return true;
}

void TestSetWindow::chooseAndOpen()
{
    const auto& choose = globals().ChooseOpenPath;
    // Without a chooser the path is empty, and an empty path ends the action with no message and
    // no change; chooseAndSave() works the same way.
    const QString path = choose ? choose(this, tr("打开测试集"), fileFilter()) : QString();
    if (!path.isEmpty())
        openFile(path);
}

void TestSetWindow::chooseAndSave()
{
    const auto& choose = globals().ChooseSavePath;
    const QString path = choose ? choose(this, tr("保存测试集"), fileFilter()) : QString();
    if (!path.isEmpty())
        saveFile(path);
}

void TestSetWindow::tell(const QString& message)
{
    // An unset std::function would throw when called, so without a notice function the message is
    // dropped; openFile() and saveFile() still return false.
    if (globals().FileNotice)
        globals().FileNotice(this, message);
}
