// The widths summed from per-character advances and pair kernings against the text laid out in
// full, in the list's font at several sizes.
#include "TextAdvances.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

class TextAdvancesTest : public QObject
{
    Q_OBJECT

private:
    static QFont sized(qreal points)
    {
        QFont font = QApplication::font();
        font.setPointSizeF(points);
        return font;
    }

    // The laid-out width within the estimate's slack; equal to it when the slack is nil.
    static void checkWithinSlack(TextAdvances& table, const QFont& font, const QString& text)
    {
        const TextAdvances::Width w = table.oneLine(text);
        QVERIFY2(w.known, qPrintable(text));
        const qreal laidOut = TextAdvances::laidOutWidth(text, font);
        if (w.slack == 0)
            QCOMPARE(w.estimate, laidOut);
        else
            QVERIFY2(std::abs(laidOut - w.estimate) <= w.slack,
                     qPrintable(QStringLiteral("%1: %2 against %3 ± %4")
                                    .arg(text)
                                    .arg(laidOut)
                                    .arg(w.estimate)
                                    .arg(w.slack)));
    }

private slots:
    void summedWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("known");

        QTest::newRow("empty") << QString() << true;
        QTest::newRow("lower-case ASCII") << QStringLiteral("u12345@h123.com") << true;
        QTest::newRow("kerned capitals") << QStringLiteral("AVATAR WAVY To Yo") << true;
        QTest::newRow("ends in ff") << QStringLiteral("staff") << true;
        QTest::newRow("Chinese with full-width punctuation") << QStringLiteral("匹配文本：（一）。") << true;
        QTest::newRow("Latin next to Chinese") << QStringLiteral("T-V中文AV，f") << true;
        QTest::newRow("trailing spaces") << QStringLiteral("AVf   ") << true;
        QTest::newRow("leading spaces") << QStringLiteral("  abc") << true;
        QTest::newRow("Greek and Cyrillic") << QStringLiteral("αβγ Жизнь") << true;
        QTest::newRow("match number") << QStringLiteral("(1499)") << true;
        QTest::newRow("tab") << QStringLiteral("a\tb") << false;
        QTest::newRow("line break") << QStringLiteral("a\nb") << false;
        QTest::newRow("emoji, a surrogate pair") << QString::fromUtf8("a\xF0\x9F\x98\x80") << false;
        QTest::newRow("combining mark") << QStringLiteral("e\u0301") << false;
        QTest::newRow("Arabic") << QStringLiteral("\u0633\u0644\u0627\u0645") << false;
        QTest::newRow("zero-width joiner") << QStringLiteral("a\u200Db") << false;
        QTest::newRow("only spaces") << QStringLiteral("   ") << true;
        QTest::newRow("ideographic space at the end") << QStringLiteral("中\u3000") << true;
    }

    void summedWidth()
    {
        QFETCH(QString, text);
        QFETCH(bool, known);
        for (qreal points : {7.0, 9.0, 12.0, 15.5}) {
            const QFont font = sized(points);
            TextAdvances table(font);
            QCOMPARE(table.oneLine(text).known, known);
            if (known)
                checkWithinSlack(table, font, text);
        }
    }

    // Many random texts of the characters a list shows most (ASCII with its kerned pairs,
    // Chinese, full-width punctuation), alone and mixed: never outside the slack, and most of
    // them exact with no slack at all, or a long list would measure most of its cells.
    void randomTexts()
    {
        const QString ascii = QStringLiteral(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,;:@()-_=+/\\'\"!?*&%$#");
        const QString chinese =
            QStringLiteral("的一是了我不人在他有这个上们来到时大地为子中你说生国年着就那和要：，。（）");
        for (qreal points : {7.0, 9.0, 12.0, 15.5}) {
            const QFont font = sized(points);
            TextAdvances& table = TextAdvances::of(font);
            QRandomGenerator random(11);
            int exact = 0;
            constexpr int Texts = 3000;
            for (int t = 0; t < Texts; ++t) {
                const int kind = t % 3; // ASCII, Chinese, mixed
                QString text;
                const int length = 1 + random.bounded(30);
                for (int i = 0; i < length; ++i) {
                    const QString& pool = kind == 0           ? ascii
                                          : kind == 1         ? chinese
                                          : random.bounded(2) ? ascii
                                                              : chinese;
                    text += pool.at(random.bounded(static_cast<int>(pool.size())));
                }
                checkWithinSlack(table, font, text);
                if (QTest::currentTestFailed())
                    return;
                exact += table.oneLine(text).slack == 0 ? 1 : 0;
            }
            QVERIFY2(exact > Texts / 4, qPrintable(QString::number(exact)));
        }
    }

    // A long list sums one row number per digit count when the digits are alike, and takes
    // that sum for every other number of as many digits: it must be theirs, to the last bit.
    void rowNumbersOfOneDigitCountSumAlike()
    {
        for (qreal points : {7.0, 9.0, 12.0, 15.5}) {
            TextAdvances table(sized(points));
            QVERIFY(table.digitsAlike(u'(', u')'));
            TextAdvances::Width first;
            qsizetype digits = 0;
            for (int number = 1; number <= 120000; ++number) {
                const QString text = QLatin1Char('(') + QString::number(number) + QLatin1Char(')');
                const TextAdvances::Width w = table.oneLine(text);
                QVERIFY(w.known);
                if (text.size() - 2 > digits) {
                    digits = text.size() - 2;
                    first = w;
                    continue;
                }
                if (w.estimate != first.estimate || w.slack != first.slack)
                    QFAIL(qPrintable(QStringLiteral("%1 at %2 pt").arg(text).arg(points)));
            }
            // A neighbour that cannot be summed leaves nothing alike.
            QVERIFY(!table.digitsAlike(u'(', u'\t'));
            QVERIFY(table.digitsAlike(u'(', u')'));
        }
    }

    // One table per font, and a font of another size has its own.
    void tablePerFont()
    {
        TextAdvances& nine = TextAdvances::of(sized(9));
        QCOMPARE(&TextAdvances::of(sized(9)), &nine);
        TextAdvances& twelve = TextAdvances::of(sized(12));
        QVERIFY(&twelve != &nine);
        QVERIFY(twelve.oneLine(QStringLiteral("WWW")).estimate >
                nine.oneLine(QStringLiteral("WWW")).estimate);
    }
};

QTEST_MAIN(TextAdvancesTest)
#include "tst_text_advances.moc"
