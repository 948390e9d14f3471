// Positions of offsets in characters, lines and columns, and the same answers however the cursor
// is walked.
#include "TextPosition.h"

#include <QRandomGenerator>
#include <QTest>

// Checks that TextPositionCursor turns an offset in UTF-16 units into a character, line and
// column. The table gives fixed answers for line ends, surrogate pairs and the end of the text.
// The cursor is moved by the calls to at(), so both tests also ask it after going forwards and
// backwards, where its answer must not depend on the path taken.
class TextPositionTest : public QObject
{
    Q_OBJECT

private slots:
    // Offsets and characters count from 0, lines and columns from 1.
    void positions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("character");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");

        QTest::newRow("start") << QStringLiteral("abc") << 0 << 0 << 1 << 1;
        QTest::newRow("end of a line") << QStringLiteral("abc") << 3 << 3 << 1 << 4;
        QTest::newRow("after LF") << QStringLiteral("ab\ncd") << 4 << 4 << 2 << 2;
        // CR and LF count as two characters but end one line, so offset 5, just after the c, is
        // character 5 in column 2.
        QTest::newRow("after CR LF, one line end") << QStringLiteral("ab\r\ncd") << 5 << 5 << 2 << 2;
        QTest::newRow("between CR and LF") << QStringLiteral("ab\r\ncd") << 3 << 3 << 2 << 1;
        QTest::newRow("lone CR") << QStringLiteral("a\rb") << 2 << 2 << 2 << 1;
        QTest::newRow("LF CR is two line ends") << QStringLiteral("a\n\rb") << 3 << 3 << 3 << 1;
        QTest::newRow("empty lines") << QStringLiteral("\n\n\nx") << 3 << 3 << 4 << 1;
        QTest::newRow("U+2028 and U+2029") << QStringLiteral("a\u2028b\u2029c") << 4 << 4 << 3 << 1;
        QTest::newRow("form feed and NEL end no line") << QStringLiteral("a\f\u0085b") << 3 << 3 << 1 << 4;
        QTest::newRow("Chinese counts one each") << QStringLiteral("中文\n第二行") << 5 << 5 << 2 << 3;
        QTest::newRow("surrogate pair counts one") << QStringLiteral("😀😀x") << 4 << 2 << 1 << 3;
        // The pair already counts as a whole character once its first half is passed.
        QTest::newRow("between the halves of a pair") << QStringLiteral("a😀") << 2 << 2 << 1 << 3;
        QTest::newRow("offset past the end is the end") << QStringLiteral("ab") << 9 << 2 << 1 << 3;
    }

    void positions()
    {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(int, character);
        QFETCH(int, line);
        QFETCH(int, column);
        TextPositionCursor cursor(text);
        const TextPosition expected{character, line, column};
        QCOMPARE(cursor.at(offset), expected);
        // Asked again, and after a walk to the end and back.
        QCOMPARE(cursor.at(offset), expected);
        // Called only to move the cursor; the answer is not used.
        cursor.at(text.size());
        QCOMPARE(cursor.at(offset), expected);
    }

    // One cursor walked over increasing offsets, with steps backwards in between, answers what a
    // fresh cursor answers for each offset.
    void walkedCursorAgreesWithFreshOnes()
    {
        // The fixed seed gives the same text and offsets in each run.
        QRandomGenerator random(20);
        // Both surrogate halves are separate entries, so the text gets whole pairs and single
        // halves, as well as CR and LF in either order.
        const char16_t alphabet[] = {u'a', u'\n', u'\r', u'中', u'\u2028', 0xD83D, 0xDE00};
        QString text;
        for (int i = 0; i < 2000; ++i)
            text.append(QChar(alphabet[random.bounded(int(std::size(alphabet)))]));
        TextPositionCursor walked(text);
        for (int i = 0; i < 400; ++i) {
            // About one offset in ten is a random jump, the end included. The others rise by 5 up
            // to 1995, so a far jump is followed by a step back.
            const int offset = random.bounded(10) == 0 ? random.bounded(int(text.size()) + 1) : i * 5;
            TextPositionCursor fresh(text);
            QCOMPARE(walked.at(offset), fresh.at(offset));
        }
    }
};

QTEST_GUILESS_MAIN(TextPositionTest)
#include "tst_text_position.moc"
