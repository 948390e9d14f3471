// The escaped form of table cells: every invisible character named, nothing else changed.
#include "InvisibleCharacters.h"

#include <QTest>

// Each row gives a text and its escaped form. In the expected strings a doubled backslash is one
// real backslash, so "\\t" means the two characters that a cell shows.
class InvisibleCharactersTest : public QObject
{
    Q_OBJECT

private slots:
    void escapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");

        QTest::newRow("plain text unchanged") << QStringLiteral("abc 中文 😀") << QStringLiteral("abc 中文 😀");
        QTest::newRow("tab told from a space") << QStringLiteral("a\tb c") << QStringLiteral("a\\tb c");
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("a\\r\\nb");
        QTest::newRow("lone LF and CR") << QStringLiteral("\n\r") << QStringLiteral("\\n\\r");
        // The escape has exactly four uppercase hex digits, so the zeros after it remain text.
        QTest::newRow("no-break space") << QStringLiteral("1\u00A0000") << QStringLiteral("1\\u00A0000");
        QTest::newRow("ideographic space") << QStringLiteral("中\u3000文") << QStringLiteral("中\\u3000文");
        QTest::newRow("zero-width space and joiner")
            << QStringLiteral("a\u200Bb\u200D") << QStringLiteral("a\\u200Bb\\u200D");
        QTest::newRow("byte order mark") << QStringLiteral("\uFEFFx") << QStringLiteral("\\uFEFFx");
        // The length is given because the text begins with NUL, which would otherwise end it at
        // once.
        QTest::newRow("NUL, escape and DEL")
            << QString::fromUtf16(u"\0\x1B\x7F", 3) << QStringLiteral("\\u0000\\u001B\\u007F");
        QTest::newRow("C1 control NEL") << QStringLiteral("a\u0085b") << QStringLiteral("a\\u0085b");
        QTest::newRow("line and paragraph separators")
            << QStringLiteral("\u2028\u2029") << QStringLiteral("\\u2028\\u2029");
        QTest::newRow("right-to-left override")
            << QStringLiteral("\u202Eabc") << QStringLiteral("\\u202Eabc");
        QTest::newRow("soft hyphen") << QStringLiteral("co\u00ADop") << QStringLiteral("co\\u00ADop");
        // Without the doubling, a typed backslash and t would look the same as an escaped tab.
        QTest::newRow("backslash doubled")
            << QStringLiteral("\\t is not a tab") << QStringLiteral("\\\\t is not a tab");
        // U+E0001 is stored as the pair DB40 DC01, and each half is written as its own escape. The
        // emoji in the first row is a pair too, but visible, and stays.
        QTest::newRow("format character beyond U+FFFF as its surrogates")
            << QStringLiteral("a\U000E0001b") << QStringLiteral("a\\uDB40\\uDC01b");
        // Low half before high half, so the two do not form a valid pair.
        QTest::newRow("unpaired surrogates")
            << QString(QChar(0xDC00)) + QChar(0xD800) << QStringLiteral("\\uDC00\\uD800");
        // The combining accent U+0301 has no width of its own but is visible on its letter, so it
        // stays.
        QTest::newRow("visible Latin-1 and marks unchanged")
            << QStringLiteral("é©ü\u0301") << QStringLiteral("é©ü\u0301");
        QTest::newRow("empty") << QString() << QString();
    }

    void escapes()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(escapeInvisibleCharacters(text), escaped);
    }
};

QTEST_GUILESS_MAIN(InvisibleCharactersTest)
#include "tst_invisible_characters.moc"
