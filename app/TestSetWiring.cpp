#include "TestSetWiring.h"

#include "AppGlobals.h"
#include "BoxText.h"
#include "CatalogueComboBox.h"
#include "CatalogueTestSets.h"
#include "EditBox.h"
#include "FormLabels.h"
#include "MainWindow.h"
#include "OptionsBar.h"
#include "SearchPage.h"
#include "TestSetModel.h"
#include "TestSetWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>

namespace {

constexpr QRgb FailingColour = 0xD00000;
constexpr QRgb ActionColour = 0x0000FF;

// The "测试集" label: the summary while the set has cases, red while a case goes otherwise than
// expected.
FormLabel* addSummaryLabel(MainWindow& window, TestSetWindow& tests)
{
    FormLabel* header = window.searchPage().subjectHeader();
    auto* label = new FormLabel(FormLabel::Kind::Action, QString());
    label->setObjectName(QStringLiteral("测试_搜索"));
    label->setToolTip(QCoreApplication::translate(
        "TestSetWiring", "显示或隐藏测试集：正则表达式应匹配和不应匹配的文本（Ctrl+T）"));
    header->addEndLabel(label);
    auto refresh = [label, header, &tests] {
        const QString summary = tests.summary();
        label->setText(summary.isEmpty() ? QCoreApplication::translate("TestSetWiring", "测试集") : summary);
        const bool failing = !summary.isEmpty() && tests.model()->judged() && !tests.allAsExpected();
        label->setTextColor(QColor(failing ? FailingColour : ActionColour));
        header->layOutEndLabels();
    };
    refresh();
    QObject::connect(&tests, &TestSetWindow::summaryChanged, label, refresh);
    QObject::connect(label, &FormLabel::pressed, &tests, [&tests] { tests.toggle(); });
    return label;
}

} // namespace

void wireTestSets(MainWindow& window)
{
    TestSetWindow& tests = window.testSetWindow();
    SearchPage& page = window.searchPage();
    OptionsBar& options = window.optionsBar();
    EditBox* expression = page.expressionBox();

    auto follow = [&tests, expression, &options] {
        tests.setExpression(expression->text(), options.matchOptions());
    };
    follow();
    QObject::connect(expression, &QPlainTextEdit::textChanged, &tests, follow);
    for (QCheckBox* box : {options.ignoreCaseBox(), options.multilineBox(), options.globalBox()})
        QObject::connect(box, &QCheckBox::toggled, &tests, follow);

    addSummaryLabel(window, tests);
    tests.setSelectionSource([&page] { return page.subjectBox()->selectedText(); });

    auto* toggle = new QAction(QCoreApplication::translate("TestSetWiring", "测试集"), &window);
    toggle->setObjectName(QStringLiteral("测试集开关"));
    toggle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    window.addAction(toggle);
    tests.addAction(toggle);
    QObject::connect(toggle, &QAction::triggered, &tests, [&tests] { tests.toggle(); });

    // Only a catalogue pattern that went into 表达式 is the expression the set checks.
    CatalogueComboBox* catalogue = options.catalogue();
    QObject::connect(catalogue, &CatalogueComboBox::itemChosen, &tests,
                     [&tests, catalogue, expression](int index) {
                         if (globals().InsertTarget == expression)
                             tests.offerCatalogueSet(catalogueTestSet(catalogue->itemText(index)));
                     });

    // A set opened from a file brings its expression and options: the options first, so that
    // the run the new expression starts uses them. The expression replaces the box's text as
    // one step that Ctrl+Z takes back.
    QObject::connect(&tests, &TestSetWindow::expressionOpened, &window,
                     [&options, expression](const QString& pattern, const MatchOptions& opened) {
                         options.ignoreCaseBox()->setChecked(opened.ignoreCase);
                         options.multilineBox()->setChecked(opened.multiline);
                         options.globalBox()->setChecked(opened.global);
                         if (expression->text() != pattern)
                             replaceBoxText(expression, pattern);
                     });
}
