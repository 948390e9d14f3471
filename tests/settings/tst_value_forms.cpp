/*
 * Pins down the text forms of values: numbers read by profileNumber() and written by
 * decimalText(), the truth words, line breaks coded as a backslash and n, and escaped text. The
 * functions under test are free functions and the tests share no state, so each stands alone. The
 * two text codings are checked in both directions from the same row, which means that a row added
 * there must be reversible.
 */
#include "ValueForms.h"

#include <QTest>

#include <climits>

class ValueFormsTest : public QObject
{
    Q_OBJECT

private slots:
    void profileNumber_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");

        QTest::newRow("plain") << "120" << 120;
        QTest::newRow("negative") << "-45" << -45;
        QTest::newRow("plus sign") << "+7" << 7;
        QTest::newRow("unit after digits") << "12px" << 12;
        QTest::newRow("fraction truncated") << "3.9" << 3;
        QTest::newRow("negative fraction toward zero") << "-3.9" << -3;
        QTest::newRow("below one") << "-0.5" << 0;
        QTest::newRow("no leading number") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("sign alone") << "-" << 0;
        QTest::newRow("point alone") << "." << 0;
        // The exponent is applied before the fraction is cut off: 0.9 times 10 gives 9, while
        // cutting first would give 0.
        QTest::newRow("fraction only") << ".9e1" << 9;
        QTest::newRow("leading white space") << " \t\r\n 42" << 42;
        QTest::newRow("exponent") << "1.5e3" << 1500;
        QTest::newRow("negative exponent") << "2500e-2" << 25;
        // An e without digits after it is not part of the number, so the 8 before it still counts.
        QTest::newRow("exponent without digits stops before e") << "8e+" << 8;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("small fraction with exponent") << "0.0005e4" << 5;
        QTest::newRow("full-width digits") << "１２３" << 123;
        QTest::newRow("full-width sign, point, exponent") << "－１．５Ｅ２" << -150;
        QTest::newRow("ideographic space skipped") << "\u3000 9" << 9;
        // Reading stops at the x, which leaves the leading 0.
        QTest::newRow("hex is not read") << "0x1F" << 0;
        QTest::newRow("int max") << "2147483647" << INT_MAX;
        QTest::newRow("int min") << "-2147483648" << INT_MIN;
        QTest::newRow("above int held to max") << "2147483648" << INT_MAX;
        QTest::newRow("far below int held to min") << "-99999999999999999999999" << INT_MIN;
        // The exponent itself is too large for an int, so this also covers overflow while the
        // exponent is being read.
        QTest::newRow("huge exponent") << "1e999999999999999999" << INT_MAX;
        QTest::newRow("tiny exponent") << "5e-999999999999999999" << 0;
        // Leading zeros must not count towards the size of the number, and the long run of nines
        // must not round 12 up to 13, as a conversion through double would.
        QTest::newRow("many digits then fraction")
            << QString(QString(400, u'0') + "12" + "." + QString(400, u'9')) << 12;
        // The exponent moves ten of the nines before the point, giving 9999999999, which is above
        // INT_MAX and is held there.
        QTest::newRow("digits beyond int in fraction position") << "0.99999999999999999999999e10" << INT_MAX;
    }

    void profileNumber()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        // The :: is needed because inside the class the plain name finds this test function, which
        // takes no arguments.
        QCOMPARE(::profileNumber(stored), expected);
    }

    void decimalText()
    {
        QCOMPARE(::decimalText(0), QStringLiteral("0"));
        QCOMPARE(::decimalText(1234567), QStringLiteral("1234567"));
        QCOMPARE(::decimalText(-3000), QStringLiteral("-3000"));
        // INT_MIN has no positive counterpart in int, so an implementation that negates first
        // would fail here.
        QCOMPARE(::decimalText(INT_MIN), QStringLiteral("-2147483648"));
    }

    void truthWords()
    {
        QCOMPARE(truthWord(true), QStringLiteral("真"));
        QCOMPARE(truthWord(false), QStringLiteral("假"));
        QVERIFY(isTruthWordTrue(u"真"));
        // Only the exact word counts as true; other common spellings, the empty text and the word
        // doubled do not.
        for (const char16_t* other : {u"假", u"", u"1", u"true", u"是", u"真真", u"TRUE"})
            QVERIFY2(!isTruthWordTrue(other), qPrintable(QString::fromUtf16(other)));
    }

    void lineBreakCoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("coded");

        QTest::newRow("three lines") << "x\r\ny\r\nz"
                                     << "x\\ny\\nz";
        QTest::newRow("lone CR and LF not coded") << "a\rb\nc"
                                                  << "a\rb\nc";
        QTest::newRow("LF CR is not CR LF") << "a\n\r\nb"
                                            << "a\n\\nb";
        // Only the CR directly before the LF belongs to the pair; the first one stays as it is.
        QTest::newRow("CR CR LF") << "a\r\r\nb"
                                  << "a\r\\nb";
        QTest::newRow("backslash before line break") << "a\\\r\nb"
                                                     << "a\\\\nb";
        QTest::newRow("Chinese around") << "第一\r\n第二"
                                        << "第一\\n第二";
    }

    void lineBreakCoding()
    {
        QFETCH(QString, text);
        QFETCH(QString, coded);
        QCOMPARE(codeLineBreaks(text), coded);
        // This holds only for texts without a typed backslash and n, which would come back as a
        // line break; escapeText() covers that case by doubling the backslash.
        QCOMPARE(decodeLineBreaks(coded), text);
    }

    void decodingIsExactAndLeftToRight()
    {
        QCOMPARE(decodeLineBreaks(u"a\\Nb"), QStringLiteral("a\\Nb"));
        QCOMPARE(decodeLineBreaks(u"a\\nb"), QStringLiteral("a\r\nb"));
        // "\\n": the first backslash does not start a match with the second, the second does.
        QCOMPARE(decodeLineBreaks(u"\\\\n"), QStringLiteral("\\\r\n"));
        QCOMPARE(decodeLineBreaks(u"\\n\\n"), QStringLiteral("\r\n\r\n"));
    }

    void escapeRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");

        QTest::newRow("backslash n typed") << "a\\nb"
                                           << "a\\\\nb";
        QTest::newRow("lone CR") << "a\rb"
                                 << "a\\rb";
        // CR and LF are escaped one by one here, whereas codeLineBreaks() turns the pair into a
        // single \n.
        QTest::newRow("CR LF") << "a\r\nb"
                               << "a\\r\\nb";
        QTest::newRow("trailing backslash") << "a\\"
                                            << "a\\\\";
        QTest::newRow("other backslashes") << "\\d\\t"
                                           << "\\\\d\\\\t";
    }

    void escapeRoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(escapeText(text), escaped);
        QCOMPARE(unescapeText(escaped), text);
    }

    // An unknown sequence such as \d and a lone backslash at the end pass through unchanged, so \d
    // and \\d both unescape to \d.
    void unescapeKeepsUnknownSequences() { QCOMPARE(unescapeText(u"\\d+\\"), QStringLiteral("\\d+\\")); }
};

QTEST_APPLESS_MAIN(ValueFormsTest)
#include "tst_value_forms.moc"
