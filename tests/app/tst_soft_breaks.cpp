// A box that cuts long lines holds them as several blocks, and nothing of that shows in its text:
// what goes in comes out, every key acts on the text as in a box that does not cut, undo and redo
// bring back the text and the cuts, and positions that pass between the box and the text
// (highlights, the selection) land on the same characters.
#include "BoxDocument.h"
#include "BoxText.h"
#include "EditBox.h"
#include "MatchCollection.h"
#include "SoftBreaks.h"

#include <QApplication>
#include <QClipboard>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>

namespace {

// A line of `length` units in which a wrong position shows: letters and digits that do not repeat
// within 36 units, with a surrogate pair, a combining mark and CJK characters now and then.
QString line(int length)
{
    QString text;
    text.reserve(length);
    static const QString cycle = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    for (int i = 0; text.size() < length; ++i) {
        if (i % 997 == 0 && text.size() + 2 <= length)
            text += QString::fromUcs4(U"\U0001F600");
        else if (i % 1009 == 0)
            text += QChar(0x0301); // a combining acute accent, on the character before
        else if (i % 503 == 0)
            text += QChar(0x6B63);
        else
            text += cycle[i % cycle.size()];
    }
    return text;
}

// Every block at most `longest` units long (a piece, unless keys typed into it made it longer) and
// none beginning inside a character.
void verifyPieces(const QTextDocument* document, int longest = SoftPieceUnits)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QVERIFY2(block.length() - 1 <= longest, qPrintable(QString::number(block.length())));
        if (SoftBreaks::isSoft(block) && block.length() > 1) {
            const QChar first = document->characterAt(block.position());
            QVERIFY(!first.isLowSurrogate() && !first.isMark());
        }
    }
}

} // namespace

class SoftBreaksTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EditBox> m_box;

    void placeCaret(int textPosition)
    {
        QTextCursor cursor(m_box->document());
        cursor.setPosition(m_box->documentPosition(textPosition));
        m_box->setTextCursor(cursor);
    }
    int caret() const { return m_box->textPosition(m_box->textCursor().position()); }
    // The text read afresh from the document, against the text the box keeps as it follows edits.
    void verifyTextIs(const QString& expected)
    {
        QCOMPARE(m_box->text().size(), expected.size());
        QVERIFY(m_box->text() == expected);
        QVERIFY(readBoxText(m_box->document()) == expected);
        QCOMPARE(m_box->textLength(), int(expected.size()));
        // The index holds exactly the breaks the document marks.
        std::vector<int> marked;
        for (QTextBlock block = m_box->document()->begin(); block.isValid(); block = block.next()) {
            if (SoftBreaks::isSoft(block))
                marked.push_back(block.position() - 1);
        }
        QVERIFY(marked == SoftBreaks::of(m_box->document())->breaks());
    }

private slots:
    void init()
    {
        m_box = std::make_unique<EditBox>();
        m_box->setCutsLongLines(true);
        m_box->resize(400, 300);
        m_box->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    }

    void cleanup() { m_box.reset(); }

    // Text in and out, through every way a whole text goes into a box; a box that does not cut
    // keeps one block a line.
    void textGoesThroughWhole()
    {
        const QString text = QStringLiteral("first\n") + line(5 * SoftPieceUnits + 123) +
                             QStringLiteral("\n\nshort\r\nlast") + QChar(0x2029) + line(SoftPieceUnits + 1);
        const QString expected = boxTextOf(text);

        setBoxText(m_box.get(), text);
        verifyTextIs(expected);
        // "first", six pieces, the empty line, "short", two pieces ("last" and the held character
        // go before the second long line).
        QCOMPARE(m_box->document()->blockCount(), 1 + 6 + 1 + 1 + 2);
        verifyPieces(m_box->document());

        replaceBoxText(m_box.get(), text + QStringLiteral("!"));
        verifyTextIs(expected + QStringLiteral("!"));
        m_box->undo();
        verifyTextIs(expected);

        const std::atomic<bool> cancelled{false};
        BuiltBoxDocument built =
            buildBoxDocument(text + line(3 * PieceUnits), BoxDocumentSetup::of(m_box->document()), cancelled);
        const QString builtText = built.text;
        disposeOfDocument(m_box->adoptDocument(std::move(built)));
        verifyTextIs(builtText);
        verifyPieces(m_box->document());
        QVERIFY(m_box->document()->blockCount() > 3 * PieceUnits / SoftPieceUnits);

        EditBox plain;
        setBoxText(&plain, text);
        QVERIFY(plain.text() == expected);
        QCOMPARE(plain.document()->blockCount(), 5);
    }

    // Keys at a soft break and beside it act on the text's characters.
    void keysAtASoftBreak_data()
    {
        QTest::addColumn<int>("at");          // from the break; 0 is the end of the first piece
        QTest::addColumn<bool>("pieceStart"); // the caret at the start of the second piece instead
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<int>("removedFrom"); // from the break; the text removed or put in there
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("added");
        QTest::addColumn<int>("caretAfter"); // from the break

        const QString none;
        QTest::newRow("backspace") << 0 << false << QKeySequence(Qt::Key_Backspace) << -1 << "x" << none
                                   << -1;
        QTest::newRow("delete") << 0 << false << QKeySequence(Qt::Key_Delete) << 0 << "x" << none << 0;
        QTest::newRow("backspace after")
            << 1 << false << QKeySequence(Qt::Key_Backspace) << 0 << "x" << none << 0;
        QTest::newRow("delete before")
            << -1 << false << QKeySequence(Qt::Key_Delete) << -1 << "x" << none << -1;
        QTest::newRow("backspace at the piece start")
            << 0 << true << QKeySequence(Qt::Key_Backspace) << -1 << "x" << none << -1;
        QTest::newRow("delete at the piece start")
            << 0 << true << QKeySequence(Qt::Key_Delete) << 0 << "x" << none << 0;
        QTest::newRow("left from the piece start")
            << 0 << true << QKeySequence(Qt::Key_Left) << 0 << none << none << -1;
        QTest::newRow("enter at the piece start")
            << 0 << true << QKeySequence(Qt::Key_Return) << 0 << none << "\n"
            << 1;
        QTest::newRow("enter") << 0 << false << QKeySequence(Qt::Key_Return) << 0 << none << "\n" << 1;
        QTest::newRow("typed") << 0 << false << QKeySequence(Qt::Key_Q) << 0 << none << "q" << 1;
        QTest::newRow("left") << 0 << false << QKeySequence(Qt::Key_Left) << 0 << none << none << -1;
        QTest::newRow("right") << 0 << false << QKeySequence(Qt::Key_Right) << 0 << none << none << 1;
        QTest::newRow("left onto it") << 1 << false << QKeySequence(Qt::Key_Left) << 0 << none << none << 0;
        QTest::newRow("right onto it")
            << -1 << false << QKeySequence(Qt::Key_Right) << 0 << none << none << 0;
        QTest::newRow("shift+left, backspace")
            << 1 << false
            << QKeySequence(Qt::SHIFT | Qt::Key_Left, Qt::SHIFT | Qt::Key_Left,
                            QKeyCombination(Qt::Key_Backspace))
            << -1 << "xx" << none << -1;
        QTest::newRow("ctrl+backspace")
            << 0 << false << QKeySequence(Qt::CTRL | Qt::Key_Backspace) << -3 << "xxx" << none << -3;
    }
    void keysAtASoftBreak()
    {
        QFETCH(int, at);
        QFETCH(bool, pieceStart);
        QFETCH(QKeySequence, keys);
        QFETCH(int, removedFrom);
        QFETCH(QString, removed);
        QFETCH(QString, added);
        QFETCH(int, caretAfter);

        // Words of three letters around the break, so that a word deleted shows where it began.
        QString text = line(2 * SoftPieceUnits + 500);
        setBoxText(m_box.get(), text);
        const int cut = m_box->textPosition(m_box->document()->findBlockByNumber(1).position());
        QVERIFY(cut > SoftPieceUnits - 40 && cut <= SoftPieceUnits);
        text.replace(cut - 4, 8,
                     QStringLiteral(" abc"
                                    "defg"));
        setBoxText(m_box.get(), text);
        QCOMPARE(m_box->textPosition(m_box->document()->findBlockByNumber(1).position()), cut);
        // What the key removes is the characters there, whatever they are.
        removed = text.mid(cut + removedFrom, removed.size());

        m_box->setFocus();
        if (pieceStart) {
            QTextCursor cursor(m_box->document()->findBlockByNumber(1));
            m_box->setTextCursor(cursor);
        } else {
            placeCaret(cut + at);
        }
        const int blocks = m_box->document()->blockCount();
        for (int i = 0; i < keys.count(); ++i)
            QTest::keyClick(m_box.get(), keys[i].key(), keys[i].keyboardModifiers());

        QString expected = text;
        expected.replace(cut + removedFrom, removed.size(), added);
        verifyTextIs(expected);
        QCOMPARE(caret(), cut + caretAfter);
        QCOMPARE(m_box->document()->findBlockByNumber(1).isValid(), true);

        // One undo takes the edit back, with the break.
        if (expected != text) {
            m_box->undo();
            verifyTextIs(text);
            QCOMPARE(m_box->document()->blockCount(), blocks);
            QCOMPARE(m_box->textPosition(m_box->document()->findBlockByNumber(1).position()), cut);
        }
    }

    // Edits that join, split and remove pieces, and undo and redo over them, keep the text and the
    // index in step: the kept text and the text read afresh agree after every step.
    void editsAcrossPieces()
    {
        QString text = QStringLiteral("head\n") + line(4 * SoftPieceUnits) + QStringLiteral("\ntail");
        setBoxText(m_box.get(), text);
        const int lineStart = 5;
        QTextCursor cursor(m_box->document());

        // From the start of the long line into its second piece: the line break before it stays.
        cursor.setPosition(m_box->documentPosition(lineStart));
        cursor.setPosition(m_box->documentPosition(lineStart + SoftPieceUnits + 100),
                           QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        text.remove(lineStart, SoftPieceUnits + 100);
        verifyTextIs(text);

        // A paste of lines inside a piece: its line breaks are line breaks.
        const QString pasted = QStringLiteral("one\ntwo\r\nthree") + line(2 * SoftPieceUnits);
        const int at = lineStart + 2 * SoftPieceUnits + 7;
        placeCaret(at);
        QApplication::clipboard()->setText(pasted);
        m_box->paste();
        text.insert(at, boxTextOf(pasted));
        verifyTextIs(text);
        verifyPieces(m_box->document());

        // Across the pieces and the line breaks, to the text's end.
        cursor.setPosition(m_box->documentPosition(at - 3));
        cursor.setPosition(m_box->documentPosition(int(text.size()) - 2), QTextCursor::KeepAnchor);
        cursor.insertText(QStringLiteral("Z"));
        const QString before = text;
        text.replace(at - 3, text.size() - 2 - (at - 3), QStringLiteral("Z"));
        verifyTextIs(text);

        m_box->undo();
        verifyTextIs(before);
        m_box->undo();
        m_box->undo();
        m_box->redo();
        m_box->redo();
        verifyTextIs(before);
        m_box->redo();
        verifyTextIs(text);
    }

    // Random edits, keys, undo and redo, the same in a box that cuts and in one that does not,
    // both given the same text positions: their texts never part.
    void randomEditsAgainstABoxThatDoesNotCut()
    {
        EditBox plain;
        plain.resize(400, 300);
        const QString start =
            line(3 * SoftPieceUnits) + QStringLiteral("\nshort\n") + line(SoftPieceUnits + 9);
        setBoxText(m_box.get(), start);
        setBoxText(&plain, start);
        QRandomGenerator random(20261214);
        // A third of the places at a soft break or beside one.
        auto somewhere = [&] {
            const std::vector<int>& breaks = SoftBreaks::of(m_box->document())->breaks();
            if (breaks.empty() || random.bounded(3) != 0)
                return int(random.bounded(m_box->textLength() + 1));
            const int at = m_box->textPosition(breaks[random.bounded(int(breaks.size()))]);
            return std::clamp(at + int(random.bounded(3)) - 1, 0, m_box->textLength());
        };
        // At a soft break, the caret goes on either side of it.
        bool afterBreak = false;
        auto cursorAt = [&](EditBox* box, int from, int to) {
            QTextCursor cursor(box->document());
            int position = box->documentPosition(from);
            const std::vector<int>& breaks = SoftBreaks::of(box->document())->breaks();
            if (afterBreak && std::binary_search(breaks.begin(), breaks.end(), position))
                ++position;
            cursor.setPosition(position);
            cursor.setPosition(std::max(position, box->documentPosition(to)), QTextCursor::KeepAnchor);
            return cursor;
        };
        const int steps = 1000;
        for (int step = 0; step < steps; ++step) {
            const int kind = int(random.bounded(8));
            afterBreak = random.bounded(2) == 0;
            const int a = somewhere();
            const int b = std::min(m_box->textLength(), a + int(random.bounded(kind == 1 ? 40000 : 40)));
            QString inserted;
            if (kind == 0)
                inserted = random.bounded(4) == 0 ? line(int(random.bounded(2 * SoftPieceUnits)))
                                                  : QStringLiteral("ab\ncd");
            for (EditBox* box : {m_box.get(), &plain}) {
                QTextCursor cursor = cursorAt(box, a, kind <= 1 ? b : a);
                switch (kind) {
                case 0:
                case 1:
                    cursor.beginEditBlock();
                    insertBoxText(cursor, inserted);
                    cursor.endEditBlock();
                    break;
                case 2:
                    box->undo();
                    break;
                case 3:
                    box->redo();
                    break;
                default: {
                    static const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return,
                                                   Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Z};
                    const Qt::Key key = keys[(a + step) % 6];
                    box->setTextCursor(cursor);
                    QTest::keyClick(box, key);
                    QTest::keyClick(box, Qt::Key_Y);
                    break;
                }
                }
            }
            QVERIFY2(m_box->text() == plain.text(),
                     qPrintable(QStringLiteral("step %1, kind %2").arg(step).arg(kind)));
            QVERIFY2(caret() == plain.textPosition(plain.textCursor().position()),
                     qPrintable(QStringLiteral("step %1, kind %2: caret %3, not %4")
                                    .arg(step)
                                    .arg(kind)
                                    .arg(caret())
                                    .arg(plain.textCursor().position())));
        }
        verifyTextIs(plain.text());
        // Two characters typed a step at most.
        verifyPieces(m_box->document(), SoftPieceUnits + 2 * steps);
    }

    // Highlights and the selection: the same characters as in the text.
    void positionsThroughTheBox()
    {
        const QString text = line(3 * SoftPieceUnits);
        setBoxText(m_box.get(), text);
        const int cut = m_box->textPosition(m_box->document()->findBlockByNumber(1).position());

        // Select across the break: the selected text and a copy are the text's.
        QTextCursor cursor(m_box->document());
        cursor.setPosition(m_box->documentPosition(cut - 5));
        cursor.setPosition(m_box->documentPosition(cut + 5), QTextCursor::KeepAnchor);
        m_box->setTextCursor(cursor);
        QVERIFY(m_box->selectedText() == text.mid(cut - 5, 10));
        m_box->copy();
        QVERIFY(QApplication::clipboard()->text() == text.mid(cut - 5, 10));

        // A match across the break marks the end of one piece and the start of the next, and one
        // of no length at the break is marked once, at the start of the second piece: the marks
        // sit where the characters are.
        const QTextBlock second = m_box->document()->findBlockByNumber(1);
        m_box->setTextCursor(QTextCursor(second));
        m_box->ensureCursorVisible();
        // Where the caret would stand at a document position, in viewport coordinates.
        auto caretAt = [&](int documentPosition) {
            QTextCursor at(m_box->document());
            at.setPosition(documentPosition);
            return QRectF(m_box->cursorRect(at));
        };
        auto near = [](qreal a, qreal b) { return std::abs(a - b) < 1.5; };
        auto marksOf = [&](std::vector<std::int32_t> offsets) {
            m_box->setMatchHighlights(std::make_shared<MatchCollection>(text, 0, std::move(offsets)));
            return m_box->matchMarks(m_box->viewport()->rect());
        };
        QList<EditBox::MatchMark> marks = marksOf({cut - 5, cut + 5, cut + 20, cut + 21});
        QList<int> which;
        for (const EditBox::MatchMark& mark : marks)
            which << mark.match;
        QCOMPARE(which, (QList<int>{0, 0, 1}));
        const QRectF atStart = caretAt(second.position());
        QVERIFY(near(marks[1].rect.left(), atStart.left()));
        QVERIFY(near(marks[1].rect.top(), atStart.top()));
        QVERIFY(near(marks[1].rect.right(), caretAt(second.position() + 5).left()));
        QVERIFY(near(marks[2].rect.left(), caretAt(second.position() + 20).left()));
        QVERIFY(near(marks[0].rect.right(), caretAt(second.position() - 1).left()));

        marks = marksOf({cut, cut});
        QCOMPARE(marks.size(), 1);
        QVERIFY(marks[0].empty);
        QVERIFY(near(marks[0].rect.center().x(), atStart.left()));
        QVERIFY(near(marks[0].rect.top(), atStart.top()));

        // What the box shows is the text's stretch there.
        const QPair<int, int> shown = m_box->shownRange();
        QVERIFY(shown.first < cut && shown.second > cut);
        QVERIFY(shown.second <= int(text.size()));
    }
};

QTEST_MAIN(SoftBreaksTest)
#include "tst_soft_breaks.moc"
