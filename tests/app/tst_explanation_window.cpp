// The expression boxes' colours, bracket marks and hover texts, and the explanation window, in
// the real main window.
#include "ColourScheme.h"
#include "ExplanationModel.h"
#include "ExplanationWindow.h"
#include "ExpressionAssist.h"
#include "FormParts.h"
#include "WorkbenchFixture.h"

#include <QHelpEvent>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <QTreeView>

#include <memory>

using Explain::ExplanationModel;

namespace {

ExpressionAssist* assistOf(EditBox* box)
{
    return box->findChild<ExpressionAssist*>(QString(), Qt::FindDirectChildrenOnly);
}

// The foreground the box's layout draws the character at `offset` in; invalid for none.
QColor colourAt(EditBox* box, int offset)
{
    const QTextBlock block = box->document()->findBlock(offset);
    const int inBlock = offset - block.position();
    for (const QTextLayout::FormatRange& r : block.layout()->formats()) {
        if (inBlock >= r.start && inBlock < r.start + r.length)
            return r.format.foreground().color();
    }
    return {};
}

// The ranges of the box's extra selections, with whether each has the given background.
QList<QPair<int, int>> markedRanges(EditBox* box, const QColor& background)
{
    QList<QPair<int, int>> ranges;
    for (const QTextEdit::ExtraSelection& s : box->extraSelections()) {
        if (s.format.background().color() == background)
            ranges.append({s.cursor.selectionStart(), s.cursor.selectionEnd()});
    }
    return ranges;
}

// The centre of the character at `offset`, in the box's viewport.
QPoint characterCentre(EditBox* box, int offset)
{
    QTextCursor c(box->document());
    c.setPosition(offset);
    const QRect left = box->cursorRect(c);
    c.setPosition(offset + 1);
    const QRect right = box->cursorRect(c);
    return QPoint((left.left() + right.left()) / 2, left.center().y());
}

} // namespace

class ExplanationWindowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Workbench> m_bench;
    MainWindow& w() { return m_bench->w(); }
    EditBox* expression() { return editBox(w(), "表达式"); }
    ExplanationWindow& explanation() { return w().explanationWindow(); }

private slots:
    void init()
    {
        m_bench = std::make_unique<Workbench>();
        QVERIFY(m_bench->exposed());
    }

    void cleanup() { m_bench.reset(); }

    void coloursFollowTheParser()
    {
        EditBox* box = expression();
        m_bench->setQuietly(box, QStringLiteral("(a\\d)+|[x]"));
        QCOMPARE(colourAt(box, 0), Explain::groupColour(1)); // "("
        QCOMPARE(colourAt(box, 4), Explain::groupColour(1)); // ")"
        QCOMPARE(colourAt(box, 2), Explain::tokenStyle({2, 4, Explain::TokenKind::ClassEscape}).foreground);
        QCOMPARE(colourAt(box, 5), Explain::tokenStyle({5, 6, Explain::TokenKind::Quantifier}).foreground);
        QCOMPARE(colourAt(box, 7), Explain::tokenStyle({7, 10, Explain::TokenKind::Class}).foreground);

        // Edits recolour what they change, before and after them: an unclosed group is marked
        // until a later edit closes it, and the group inside it takes the next depth's colour.
        QTextCursor c(box->document());
        c.insertText(QStringLiteral("(?:"));
        QCOMPARE(colourAt(box, 0), Explain::unmatchedBracketStyle().foreground);
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral(")"));
        QCOMPARE(colourAt(box, 0), Explain::groupColour(1));
        QCOMPARE(colourAt(box, 3), Explain::groupColour(2));
    }

    // A long expression is coloured where it is on screen, and further as it scrolls into view.
    void longExpressionColouredWhereShown()
    {
        EditBox* box = expression();
        w().pageTabs().setCurrentIndex(0);
        const QString unit = QStringLiteral("(a|b)+c");
        const QString pattern = unit.repeated(3000);
        m_bench->setQuietly(box, pattern);
        QCoreApplication::processEvents();
        const int last = int(pattern.size()) - 7; // the "(" of the last unit
        QCOMPARE(colourAt(box, 0), Explain::groupColour(1));
        QVERIFY(!colourAt(box, last).isValid());

        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
        QTRY_COMPARE(colourAt(box, last), Explain::groupColour(1));
        QTRY_COMPARE(colourAt(box, last + 5),
                     Explain::tokenStyle({0, 1, Explain::TokenKind::Quantifier}).foreground);
    }

    // Colouring is no edit: typing raises one text-changed event per key and takes the same undo
    // steps as a box without colours, and recolouring for other reasons raises none.
    void colouringIsNoEdit()
    {
        EditBox* coloured = expression();
        EditBox* plain = editBox(w(), "替换表达式");
        QVERIFY(!assistOf(plain));
        QSignalSpy colouredChanges(coloured, &QPlainTextEdit::textChanged);
        QSignalSpy plainChanges(plain, &QPlainTextEdit::textChanged);
        const QString keys = QStringLiteral("(a|b)+\\1 x");
        Workbench::type(coloured, keys);
        Workbench::type(plain, keys);
        QCOMPARE(colouredChanges.size(), keys.size());
        QCOMPARE(plainChanges.size(), keys.size());
        QCOMPARE(coloured->document()->availableUndoSteps(), plain->document()->availableUndoSteps());

        colouredChanges.clear();
        const bool modified = coloured->document()->isModified();
        const int undoSteps = coloured->document()->availableUndoSteps();
        ExpressionAssist* assist = assistOf(coloured);
        QSignalSpy reread(assist, &ExpressionAssist::analysisChanged);
        Workbench::click(checkBox(w(), "忽略大小写"));
        coloured->setErrorMark(2, QStringLiteral("测试"));
        coloured->clearErrorMark();
        QTRY_VERIFY(reread.size() >= 1);
        QCOMPARE(colouredChanges.size(), 0);
        QCOMPARE(coloured->document()->availableUndoSteps(), undoSteps);
        QCOMPARE(coloured->document()->isModified(), modified);
    }

    // Emptying a box clears its document outside any edit, and the document then puts back the
    // cursors it had before its signals ran: marks made or dropped from those signals would be
    // left dangling (this crashed on the next key).
    void emptyingTheBoxThenTyping()
    {
        EditBox* box = expression();
        Workbench::type(box, QStringLiteral("(a)(b)"));
        QTRY_VERIFY(!box->extraSelections().isEmpty()); // the caret is beside ")"
        for (int round = 0; round < 3; ++round) {
            box->setPlainText(QString());
            Workbench::type(box, QStringLiteral("(c)(d)"));
        }
        QTRY_COMPARE(assistOf(box)->analysis()->pattern(), QStringLiteral("(c)(d)"));
        QCOMPARE(colourAt(box, 3), Explain::groupColour(1));
        QTRY_COMPARE(markedRanges(box, Explain::bracketPairBackground()).size(), 2);
    }

    void bracketBesideTheCaretIsMarked_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QList<int>>("paired");
        QTest::addColumn<QList<int>>("unmatched");
        using L = QList<int>;
        QTest::newRow("after (") << "a(b[c]d)e" << 2 << L{1, 7} << L{};
        QTest::newRow("before )") << "a(b[c]d)e" << 7 << L{1, 7} << L{};
        QTest::newRow("class") << "a(b[c]d)e" << 4 << L{3, 5} << L{};
        QTest::newRow("quantifier") << "x{2,3}" << 2 << L{1, 5} << L{};
        QTest::newRow("no bracket") << "a(b)c" << 5 << L{} << L{};
        QTest::newRow("unclosed (") << "(ab" << 1 << L{} << L{0};
        QTest::newRow("( in a class is no bracket") << "[(]" << 2 << L{0, 2} << L{};
    }

    void bracketBesideTheCaretIsMarked()
    {
        QFETCH(QString, pattern);
        QFETCH(int, caret);
        QFETCH(QList<int>, paired);
        QFETCH(QList<int>, unmatched);
        EditBox* box = expression();
        m_bench->setQuietly(box, pattern);
        QTextCursor c = box->textCursor();
        c.setPosition(caret);
        box->setTextCursor(c);
        QCoreApplication::processEvents(); // the marks follow the caret from the event loop

        QList<int> pairedSeen;
        for (const auto& r : markedRanges(box, Explain::bracketPairBackground()))
            pairedSeen.append(r.first);
        std::sort(pairedSeen.begin(), pairedSeen.end());
        QCOMPARE(pairedSeen, paired);
        QList<int> unmatchedSeen;
        for (const auto& r : markedRanges(box, Explain::unmatchedBracketStyle().background))
            unmatchedSeen.append(r.first);
        QCOMPARE(unmatchedSeen, unmatched);
    }

    void hoverExplainsTheToken()
    {
        EditBox* box = expression();
        m_bench->setQuietly(box, QStringLiteral("(a)x\\d{3,4}\\1"));
        QCoreApplication::processEvents(); // the edit's own marks come first
        ExpressionAssist* assist = assistOf(box);
        QVERIFY(assist);

        QCOMPARE(assist->characterAt(characterCentre(box, 5)), 5);
        QCOMPARE(assist->tipAt(5),
                 QStringLiteral("\\d{3,4}：一个数字（只认 ASCII 的 0 到 9），重复3到4次，尽可能多"));

        // Resting on the back-reference shows its text and marks the group it refers to.
        const QPoint reference = characterCentre(box, 12);
        QHelpEvent help(QEvent::ToolTip, reference, box->viewport()->mapToGlobal(reference));
        QApplication::sendEvent(box->viewport(), &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCoreApplication::processEvents();
        QVERIFY2(QToolTip::text().startsWith(QStringLiteral("\\1")), qPrintable(QToolTip::text()));
        QCOMPARE(markedRanges(box, Explain::referencedGroupBackground()), (QList<QPair<int, int>>{{0, 3}}));

        // Leaving the box takes the mark away; past the end of the text there is no token.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(box->viewport(), &leave);
        QVERIFY(markedRanges(box, Explain::referencedGroupBackground()).isEmpty());
        QCOMPARE(assist->characterAt(QPoint(box->viewport()->width() - 2, characterCentre(box, 0).y())), -1);
    }

    // A rejection the parser does not see (the engine's limits) still colours the rest as rejected.
    void engineRejectionColoursTheRest()
    {
        EditBox* box = expression();
        m_bench->setQuietly(box, QStringLiteral("abc"));
        const QColor plain = colourAt(box, 2);
        box->setErrorMark(1, QStringLiteral("太大"));
        const QColor rejected = colourAt(box, 2);
        QVERIFY(rejected != plain);
        QCOMPARE(colourAt(box, 0), plain);
        QVERIFY(assistOf(box)->analysis()->rejected());
        box->clearErrorMark();
        QCOMPARE(colourAt(box, 2), plain);
        QVERIFY(!assistOf(box)->analysis()->rejected());
    }

    void explanationWindowFollowsTheFocusedBox()
    {
        QVERIFY(!explanation().isVisible());
        QTest::keyClick(expression(), Qt::Key_F1);
        QTRY_VERIFY(explanation().isVisible());

        Workbench::type(expression(), QStringLiteral("(\\d+)-(x)"));
        // Showing and rebuilding the tree leaves the user's caret where it is.
        QTRY_COMPARE(explanation().model()->rowCount(), 3);
        QVERIFY(!expression()->textCursor().hasSelection());
        QCOMPARE(expression()->textCursor().position(), 9);
        QCOMPARE(explanation().followed()->box(), expression());
        QTRY_COMPARE(explanation().model()->analysis()->pattern(), QStringLiteral("(\\d+)-(x)"));
        QCOMPARE(explanation().model()->analysis()->captureCount(), 2);

        // Choosing a line selects its source in the expression.
        ExplanationModel* model = explanation().model();
        const QModelIndex second = model->index(2, ExplanationModel::SourceColumn);
        QVERIFY(second.isValid());
        QTreeView* tree = explanation().tree();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(second).center());
        QCOMPARE(expression()->textCursor().selectedText(), QStringLiteral("(x)"));

        // The replace page's expression box takes over once it has the focus.
        w().pageTabs().setCurrentIndex(1);
        EditBox* match = editBox(w(), "匹配表达式");
        w().activateWindow();
        QTRY_VERIFY(w().isActiveWindow());
        match->setFocus();
        QTRY_COMPARE(explanation().followed()->box(), match);
        Workbench::type(match, QStringLiteral("a|b"));
        QTRY_COMPARE(explanation().model()->analysis()->pattern(), QStringLiteral("a|b"));

        // F1 again, or the header's label, hides and shows it.
        QTest::keyClick(match, Qt::Key_F1);
        QTRY_VERIFY(!explanation().isVisible());
        Workbench::press(formLabel(w(), "解释_替换"));
        QTRY_VERIFY(explanation().isVisible());
        Workbench::press(formLabel(w(), "解释_替换"));
        QTRY_VERIFY(!explanation().isVisible());
    }

    // Out of sight the tree is not rebuilt on every key; the window shows the expression as it
    // stands once it opens.
    void hiddenWindowCatchesUpWhenShown()
    {
        QVERIFY(!explanation().isVisible());
        QSignalSpy analysed(explanation().followed(), &ExpressionAssist::analysisChanged);
        QSignalSpy rebuilt(explanation().model(), &QAbstractItemModel::modelReset);
        Workbench::type(expression(), QStringLiteral("(a)(b)"));
        QTRY_VERIFY(analysed.count() > 0);
        QCOMPARE(rebuilt.count(), 0);

        QTest::keyClick(expression(), Qt::Key_F1);
        QTRY_VERIFY(explanation().isVisible());
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(explanation().model()->analysis()->pattern(), QStringLiteral("(a)(b)"));
        QCOMPARE(explanation().model()->analysis()->captureCount(), 2);
        QCOMPARE(explanation().model()->rowCount(), 2);

        // Shown, it follows every key again.
        Workbench::type(expression(), QStringLiteral("c"));
        QTRY_COMPARE(explanation().model()->analysis()->pattern(), QStringLiteral("(a)(b)c"));
    }

    void explanationWindowKeptInTheSettings()
    {
        explanation().setWanted(true);
        QTRY_VERIFY(explanation().isVisible());
        const QRect place(explanation().geometry().topLeft() + QPoint(7, 9), QSize(333, 444));
        explanation().setGeometry(place);
        QTRY_COMPARE(explanation().geometry(), place);
        const QString ini = globals().IniPath;
        m_bench->w().close();

        // A new window from the same file shows it again at the same place.
        auto again = std::make_unique<MainWindow>();
        again->show();
        QVERIFY(QTest::qWaitForWindowExposed(again.get()));
        QTRY_VERIFY(again->explanationWindow().isVisible());
        QCOMPARE(again->explanationWindow().geometry(), place);
        again->explanationWindow().setWanted(false);
        again->close();

        auto hidden = std::make_unique<MainWindow>();
        hidden->show();
        QVERIFY(QTest::qWaitForWindowExposed(hidden.get()));
        QVERIFY(!hidden->explanationWindow().isVisible());
        QCOMPARE(hidden->explanationWindow().place(), place);
    }

    void unusablePlaceGivesWayToOneBesideTheWindow()
    {
        explanation().setPlace(QRect(-90000, -90000, 300, 300));
        explanation().setWanted(true);
        QTRY_VERIFY(explanation().isVisible());
        QVERIFY(ExplanationWindow::isUsable(explanation().geometry()));
    }
};

QTEST_MAIN(ExplanationWindowTest)
#include "tst_explanation_window.moc"
