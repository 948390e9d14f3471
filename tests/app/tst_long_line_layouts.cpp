// A box keeps what Qt computed to draw the long lines on screen, and only those: a line that
// leaves the screen, is edited away or goes with its document lets go of it, and none of that
// touches memory that is gone (the suite runs under AddressSanitizer too).
#include "BoxDocument.h"
#include "BoxText.h"
#include "EditBox.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

class LongLineLayoutsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EditBox> m_box;

    // Paints the box as the window would.
    void paint() { m_box->viewport()->repaint(); }
    QTextLayout* layoutOf(int blockNumber)
    {
        return m_box->document()->findBlockByNumber(blockNumber).layout();
    }

    const QString m_long = QString(3 * LongLineUnits, u'a');

private slots:
    void init()
    {
        m_box = std::make_unique<EditBox>();
        m_box->resize(300, 200);
        m_box->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    }

    void cleanup() { m_box.reset(); }

    // Only the long lines on screen keep their layouts, and a line scrolled off lets go of its.
    void onlyTheLongLinesOnScreen()
    {
        QStringList lines{QStringLiteral("short"), m_long};
        for (int i = 0; i < 300; ++i)
            lines << QStringLiteral("line %1").arg(i);
        lines << m_long;
        setBoxText(m_box.get(), lines.join(u'\n'));
        const int lastLong = int(lines.size()) - 1;
        paint();
        QCOMPARE(m_box->keptLongLineLayouts(), 1);
        QVERIFY(layoutOf(1)->cacheEnabled());
        QVERIFY(!layoutOf(0)->cacheEnabled());

        m_box->verticalScrollBar()->setValue(m_box->verticalScrollBar()->maximum());
        paint();
        QCOMPARE(m_box->keptLongLineLayouts(), 1);
        QVERIFY(!layoutOf(1)->cacheEnabled());
        QVERIFY(layoutOf(lastLong)->cacheEnabled());

        // The text stays exactly what was put in, and the line still draws its text after it
        // let go and came back.
        m_box->verticalScrollBar()->setValue(0);
        paint();
        QVERIFY(layoutOf(1)->cacheEnabled());
        QVERIFY(!layoutOf(lastLong)->cacheEnabled());
        QVERIFY(m_box->text() == lines.join(u'\n'));
        QVERIFY(layoutOf(1)->lineCount() > 1);
    }

    // A kept line typed into keeps its layout; one removed by an edit, by undo or by a new text
    // goes off the list with its block.
    void editsThatRemoveTheLine()
    {
        setBoxText(m_box.get(), m_long + QStringLiteral("\nshort"));
        paint();
        QCOMPARE(m_box->keptLongLineLayouts(), 1);

        QTextCursor cursor(m_box->document());
        cursor.setPosition(int(m_long.size()) / 2);
        m_box->setTextCursor(cursor);
        QTest::keyClick(m_box.get(), Qt::Key_B);
        paint();
        QCOMPARE(m_box->keptLongLineLayouts(), 1);
        QVERIFY(layoutOf(0)->cacheEnabled());

        // The line shortened below the limit is drawn as any other.
        cursor.setPosition(0);
        cursor.setPosition(int(m_long.size()) - 10, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        paint();
        QCOMPARE(m_box->keptLongLineLayouts(), 0);

        m_box->undo();
        paint();
        QCOMPARE(m_box->keptLongLineLayouts(), 1);
        // The line break before "short" removed: the two blocks become one, the kept one goes.
        cursor = QTextCursor(m_box->document());
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.deletePreviousChar();
        paint();
        QCOMPARE(m_box->keptLongLineLayouts(), 1);
        QVERIFY(layoutOf(0)->cacheEnabled());

        setBoxText(m_box.get(), QStringLiteral("nothing long"));
        QCOMPARE(m_box->keptLongLineLayouts(), 0);
        paint();
        QCOMPARE(m_box->keptLongLineLayouts(), 0);
    }

    // A document built on a worker takes the place of one whose long line was kept; the former
    // document is freed on a worker, as the window does it, while the box goes on painting.
    void documentReplaced()
    {
        setBoxText(m_box.get(), m_long);
        paint();
        QCOMPARE(m_box->keptLongLineLayouts(), 1);

        const std::atomic<bool> cancelled{false};
        const QString next = m_long + QStringLiteral("\n") + m_long;
        std::unique_ptr<QTextDocument> former =
            m_box->adoptDocument(buildBoxDocument(next, BoxDocumentSetup::of(m_box->document()), cancelled));
        QCOMPARE(m_box->keptLongLineLayouts(), 0);
        disposeOfDocument(std::move(former));
        paint();
        QVERIFY(m_box->keptLongLineLayouts() >= 1);
        QVERIFY(m_box->text() == next);
    }
};

QTEST_MAIN(LongLineLayoutsTest)
#include "tst_long_line_layouts.moc"
