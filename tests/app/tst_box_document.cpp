// A box's document built on a worker and taken by the box, and the box's kept text following
// the document's edits piece by piece.
#include "BoxDocument.h"
#include "BoxText.h"
#include "EditBox.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>

#include <atomic>
#include <thread>

namespace {

// `text` built into a document on a thread of its own, as the file opener does.
BuiltBoxDocument buildOnWorker(const QString& text, const BoxDocumentSetup& setup,
                               const std::atomic<bool>& cancelled = std::atomic<bool>(false))
{
    BuiltBoxDocument built;
    std::thread worker([&] { built = buildBoxDocument(text, setup, cancelled); });
    worker.join();
    return built;
}

// A line without a line break whose `pair` (a CR LF or a surrogate pair) straddles the first
// piece's end, then more text.
QString straddling(const QString& pair)
{
    return QString(PieceUnits - 1, u'x') + pair + QStringLiteral("tail\r\nnext");
}

} // namespace

class BoxDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    // The built document holds the text exactly as setBoxText puts it in a box: the same
    // characters read back, the same blocks, and the text that comes with it is the one read.
    void builtDocumentHoldsWhatSetBoxTextWould_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("line ends") << QStringLiteral("a\r\nb\rc\nd\r\n\r\n");
        QTest::newRow("held characters") << QStringLiteral("a\u2029b\uFDD0\uFDD1c\u2028d\u00A0e");
        QTest::newRow("held at a piece's end")
            << QString(PieceUnits - 1, u'y') + QStringLiteral("\u2029\u2029z\n");
        QTest::newRow("CR LF across a piece's end") << straddling(QStringLiteral("\r\n"));
        QTest::newRow("surrogate pair across a piece's end") << straddling(QStringLiteral("😀"));
        QTest::newRow("lines over several pieces")
            << QStringLiteral("第一行 line\r\n").repeated(int(3 * PieceUnits / 12));
    }

    void builtDocumentHoldsWhatSetBoxTextWould()
    {
        QFETCH(QString, text);
        EditBox box;
        setBoxText(&box, text);
        const BuiltBoxDocument built = buildOnWorker(text, BoxDocumentSetup::of(box.document()));
        QVERIFY(built.document);
        QCOMPARE(built.document->thread(), nullptr);
        QVERIFY(readBoxText(built.document.get()) == box.text());
        QVERIFY(built.text == box.text());
        QCOMPARE(built.document->blockCount(), box.document()->blockCount());
        QVERIFY(!built.document->isModified());
        QVERIFY(!built.document->isUndoAvailable());
    }

    // A raised flag ends the build with nothing.
    void cancelledBuildGivesNothing()
    {
        const std::atomic<bool> cancelled(true);
        const BuiltBoxDocument built =
            buildOnWorker(QStringLiteral("text\n").repeated(1000), BoxDocumentSetup{}, cancelled);
        QVERIFY(!built.document);
    }

    // The box shows the built document as setBoxText would show its text: text-changed once with
    // the new text readable at once, the caret at the start, nothing to undo, the wrap mode the
    // text asks for, the box's own settings kept. Edits then go on as in any box.
    void boxTakesTheBuiltDocument()
    {
        EditBox box;
        box.setShowInvisibleCharacters(true);
        setBoxText(&box, QStringLiteral("former"));
        const QString text = QString(LongLineUnits + 1, u'w') + QStringLiteral("\r\nsecond");
        BuiltBoxDocument built = buildOnWorker(text, BoxDocumentSetup::of(box.document()));
        QTextDocument* document = built.document.get();

        QStringList seen;
        connect(&box, &QPlainTextEdit::textChanged, &box, [&] { seen << box.text(); });
        QSignalSpy replaced(&box, &EditBox::documentReplaced);
        const std::unique_ptr<QTextDocument> former = box.adoptDocument(std::move(built));
        QCOMPARE(box.document(), document);
        QCOMPARE(readBoxText(former.get()), QStringLiteral("former"));
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(seen, QStringList{boxTextOf(text)});
        QCOMPARE(box.textCursor().position(), 0);
        QVERIFY(!document->isUndoAvailable());
        QCOMPARE(box.wordWrapMode(), QTextOption::WrapAnywhere);
        QVERIFY(box.showsInvisibleCharacters());

        QTest::keyClicks(&box, QStringLiteral("ab"));
        QCOMPARE(box.text(), QStringLiteral("ab") + boxTextOf(text));
        QVERIFY(document->isUndoAvailable());
    }

    // The kept text follows every kind of edit by reading only what the edit touched, and is
    // always what reading the whole document again gives: typing, removing, pasting line
    // breaks and held characters, undo and redo, format changes, and whole replacements.
    void keptTextFollowsEveryEdit_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 6; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    void keptTextFollowsEveryEdit()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        static const QStringList pieces = {QStringLiteral("a"),      QStringLiteral("xyz"),
                                           QStringLiteral("\n"),     QStringLiteral("\r\n"),
                                           QStringLiteral("\r"),     QStringLiteral("\u2029"),
                                           QStringLiteral("\uFDD0"), QStringLiteral("\u2028q"),
                                           QStringLiteral("😀"),      QStringLiteral("第\n二\u2029")};
        EditBox box;
        setBoxText(&box, QStringLiteral("start\nof\u2029the text"));
        box.text();
        const int wholeReads = box.wholeReads();
        for (int step = 0; step < 300; ++step) {
            const int length = box.document()->characterCount() - 1;
            const int at = int(random.bounded(length + 1));
            const int to = std::min(length, at + int(random.bounded(6)));
            QTextCursor cursor(box.document());
            cursor.setPosition(at);
            cursor.setPosition(to, QTextCursor::KeepAnchor);
            switch (random.bounded(7)) {
            case 0:
            case 1: {
                QString piece;
                for (int k = int(random.bounded(1, 4)); k > 0; --k)
                    piece += pieces[int(random.bounded(int(pieces.size())))];
                insertBoxText(cursor, piece);
                break;
            }
            case 2:
                cursor.removeSelectedText();
                break;
            case 3:
                box.undo();
                break;
            case 4:
                box.redo();
                break;
            case 5: {
                QTextCharFormat bold;
                bold.setFontWeight(QFont::Bold);
                cursor.mergeCharFormat(bold);
                break;
            }
            default:
                if (random.bounded(10) == 0)
                    replaceBoxText(&box, QStringLiteral("whole\r\nnew\u2029text"));
                else
                    QTest::keyClick(&box, Qt::Key_Backspace);
            }
            QVERIFY2(box.text() == readBoxText(box.document()),
                     qPrintable(QStringLiteral("step %1").arg(step)));
        }
        // Every edit was followed where it happened: the whole text was never read again.
        QCOMPARE(box.wholeReads(), wholeReads);
    }

    // A large kept text that a run holds is copied into fresh memory on each edit: the edit is
    // in the box's text, and what the run holds is the text as it was.
    void largeSharedTextFollowsEdits()
    {
        EditBox box;
        const QString line = QStringLiteral("0123456789 第二行\n");
        setBoxText(&box, line.repeated(400000)); // 6.4 million units
        QString expected = box.text();
        const int wholeReads = box.wholeReads();
        struct Edit
        {
            int at;
            int removed;
            QString added;
        };
        const QList<Edit> edits = {{0, 0, QStringLiteral("x")},
                                   {int(expected.size()), 0, QStringLiteral("end\n")},
                                   {3000001, 5, QString()},
                                   {17, 2, QStringLiteral("😀\n")}};
        for (const Edit& edit : edits) {
            const QString heldByRun = box.text();
            const QString before = heldByRun;
            QTextCursor cursor(box.document());
            cursor.setPosition(edit.at);
            cursor.setPosition(edit.at + edit.removed, QTextCursor::KeepAnchor);
            insertBoxText(cursor, edit.added);
            expected.replace(edit.at, edit.removed, edit.added);
            QVERIFY(box.text() == expected);
            QVERIFY(heldByRun == before);
        }
        QCOMPARE(box.wholeReads(), wholeReads); // each edit was followed, not read again
        QVERIFY(readBoxText(box.document()) == expected);
    }

    // While a large kept text is shared with a run or a shown result, edits wait beside it rather
    // than copying it on every key: the snapshot a run takes makes the text whole, the whole text
    // offered back for the version it was taken at becomes the kept text again, and an offer of
    // an older version is ignored. A read of the text makes it whole; too many edits waiting are
    // made whole on a worker.
    void sharedTextEditsWaitForTheRun()
    {
        EditBox box;
        setBoxText(&box, QStringLiteral("0123456789 第二行\n").repeated(400000)); // 6.4 million units
        QString expected = box.text();
        const QString original = expected;
        const QString heldByResult = box.text();
        const QList<std::pair<int, QString>> edits = {{0, QStringLiteral("x")},
                                                      {int(expected.size()) + 1, QStringLiteral("end\n")},
                                                      {3000001, QString()},
                                                      {17, QStringLiteral("😀\n")}};
        for (const auto& [at, added] : edits) {
            QTextCursor cursor(box.document());
            cursor.setPosition(at);
            cursor.setPosition(at + (added.isEmpty() ? 5 : 0), QTextCursor::KeepAnchor);
            insertBoxText(cursor, added);
            expected.replace(at, added.isEmpty() ? 5 : 0, added);
        }
        QCOMPARE(box.pendingEdits(), 4);
        const BoxTextSnapshot snapshot = box.textSnapshot();
        QVERIFY(snapshot.base.constData() == heldByResult.constData()); // not copied
        const QString whole = snapshot.whole();
        QVERIFY(whole == expected);
        QVERIFY(heldByResult == original);

        // Two more edits, then the offer of the text the run made whole: the two wait on.
        QTextCursor cursor(box.document());
        cursor.setPosition(100);
        insertBoxText(cursor, QStringLiteral("yz"));
        cursor.setPosition(1000);
        cursor.deletePreviousChar();
        QString later = expected;
        later.insert(100, QStringLiteral("yz"));
        later.remove(999, 1);
        box.offerText(snapshot.version, whole);
        QCOMPARE(box.pendingEdits(), 2);
        QVERIFY(box.textSnapshot().base.constData() == whole.constData());
        QVERIFY(box.textSnapshot().whole() == later);
        // An offer older than the kept text goes.
        box.offerText(snapshot.version - 1, original);
        QCOMPARE(box.pendingEdits(), 2);
        QVERIFY(box.textSnapshot().base.constData() == whole.constData());
        const QString shown = box.textSnapshot().whole(); // held, as a shown result holds it
        box.offerText(box.textSnapshot().version, shown);
        QCOMPARE(box.pendingEdits(), 0);
        expected = later;

        // Keys with no run to take them: past MostPendingEdits, a worker makes the text whole and
        // offers it back; no key makes it whole here, which would copy the whole text.
        QTextCursor end(box.document());
        end.movePosition(QTextCursor::End);
        box.setTextCursor(end);
        for (int k = 0; k < 65; ++k)
            QTest::keyClick(&box, Qt::Key_A);
        QCOMPARE(box.pendingEdits(), 65);
        QTRY_COMPARE(box.pendingEdits(), 0);
        for (int k = 0; k < 85; ++k)
            QTest::keyClick(&box, Qt::Key_A);
        expected += QString(150, u'a');
        QVERIFY(box.text() == expected);
        QCOMPARE(box.pendingEdits(), 0);
        QVERIFY(whole.size() == expected.size() - 150 - 1); // what the run held is as it was
        QVERIFY(readBoxText(box.document()) == expected);
    }
};

QTEST_MAIN(BoxDocumentTest)
#include "tst_box_document.moc"
