// The embedded tutorials: each must be a well-formed document of its kind, read here with a parser
// of the test's own rather than the program's.
#include "TutorialDocuments.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>
#include <QUrl>

namespace {

// The titles are compared after decoding: the beginner's against the Subject header and the page's
// title element, the advanced one against the first line of the text.
const QString BeginnerTitle = QStringLiteral("正则表达式30分钟入门教程");
const QString AdvancedTitle = QStringLiteral("揭开正则表达式的神秘面纱");

// Headers and body of one MIME entity. It serves for the archive as a whole and for each part
// inside it, as both have the same layout.
struct Entity
{
    QMap<QByteArray, QByteArray> headers; // lower-case names, folded lines joined
    QByteArray body;
};

// Splits at the first empty line: what stands before it is headers, what follows is the body.
// Without an empty line the body stays empty. A header name that occurs twice keeps its last
// value.
Entity readEntity(const QByteArray& bytes)
{
    Entity entity;
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    QByteArray last;
    for (const QByteArray& line : bytes.left(end).split('\n')) {
        const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
        // A line that begins with a blank continues the header before it. "multipart/related;"
        // followed by an indented type parameter becomes one value with a single space between,
        // which is the form parameter() can search.
        if (text.startsWith('\t') || text.startsWith(' ')) {
            entity.headers[last] += ' ' + text.trimmed();
        } else {
            const qsizetype colon = text.indexOf(':');
            last = text.left(colon).toLower();
            entity.headers[last] = text.mid(colon + 1).trimmed();
        }
    }
    // The 4 skips the two CR LF pairs that form the empty line, so the body starts at its first
    // own byte.
    entity.body = end < 0 ? QByteArray() : bytes.mid(end + 4);
    return entity;
}

// Reads one parameter out of a header value, with or without quotation marks: type in
// multipart/related; type="text/html" gives text/html. The value ends at the first quotation mark
// or semicolon, and a missing parameter gives an empty array. The start or semicolon demanded
// before the name keeps it from matching the tail of a longer name.
QByteArray parameter(const QByteArray& value, const char* name)
{
    const QRegularExpression re(QStringLiteral("(?:^|;)\\s*%1=\"?([^\";]*)\"?").arg(QLatin1String(name)),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(QString::fromLatin1(value)).captured(1).toLatin1();
}

// Checks both directions, an LF without a CR before it and a CR without an LF after it. The tests
// on i come first in each condition, so the neighbour is not read beyond either end. An empty
// array passes.
bool onlyCrLfLineEnds(const QByteArray& bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return false;
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            return false;
    }
    return true;
}

} // namespace

class TutorialDocumentsTest : public QObject
{
    Q_OBJECT

private slots:
    void fileNames()
    {
        QCOMPARE(beginnerTutorialFileName(), QStringLiteral("正则表达式30分钟入门教程.mht"));
        QCOMPARE(advancedTutorialFileName(), QStringLiteral("揭开正则表达式的神秘面纱.txt"));
    }

    void beginnerIsMhtmlWithPageAndPicture()
    {
        const QByteArray mhtml = BeginnerTutorial();
        QVERIFY(mhtml.size() > 20000);
        QVERIFY(onlyCrLfLineEnds(mhtml));
        QCOMPARE(BeginnerTutorial().constData(), mhtml.constData()); // one constant array

        const Entity top = readEntity(mhtml);
        QCOMPARE(top.headers.value("mime-version"), QByteArray("1.0"));

        // Subject: RFC 2047 encoded-word in GB2312, base64.
        const QByteArray subject = top.headers.value("subject");
        QVERIFY2(subject.startsWith("=?gb2312?B?") && subject.endsWith("?="), subject.constData());
        // The prefix =?gb2312?B? is 11 bytes long and the closing ?= is 2, hence 11 and size - 13.
        // With the abort option a foreign character makes the decoding fail instead of being
        // skipped, so damaged base64 cannot yield the title by luck.
        const QByteArray subjectBytes = QByteArray::fromBase64(subject.mid(11, subject.size() - 13),
                                                               QByteArray::AbortOnBase64DecodingErrors);
        // GB18030 contains GB2312, so its decoder reads the header as well. Its error state is
        // asked for after decoding.
        QStringDecoder gb("GB18030");
        QCOMPARE(gb.decode(subjectBytes), BeginnerTitle);
        QVERIFY(!gb.hasError());

        const QByteArray contentType = top.headers.value("content-type");
        QVERIFY(contentType.startsWith("multipart/related;"));
        QCOMPARE(parameter(contentType, "type"), QByteArray("text/html"));
        QVERIFY(contentType.endsWith('"'));
        const QByteArray boundary = parameter(contentType, "boundary");
        QVERIFY(!boundary.isEmpty());

        // Split on the delimiter lines; the body must end with the close delimiter.
        QVERIFY(top.body.endsWith("\r\n--" + boundary + "--\r\n"));
        QList<QByteArray> pieces = top.body.split('\n');
        QList<Entity> parts;
        QByteArray current;
        bool inPart = false;
        // Lines before the first delimiter are dropped, as inPart is still false there. Each later
        // delimiter ends the part collected so far. The close delimiter also sets inPart back to
        // false, so nothing after it is collected.
        for (const QByteArray& line : pieces) {
            const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
            if (text == "--" + boundary || text == "--" + boundary + "--") {
                if (inPart)
                    parts.append(readEntity(current));
                current.clear();
                inPart = text == "--" + boundary;
                continue;
            }
            // The line still has its CR, and adding the LF back restores the original bytes.
            // readEntity() needs them, as it looks for CR LF CR LF.
            if (inPart)
                current += line + '\n';
        }
        // The checks below take the page as the first part and the picture as the second, so their
        // order matters.
        QCOMPARE(parts.size(), 2);

        const Entity& html = parts[0];
        QCOMPARE(html.headers.value("content-type"), QByteArray("text/html; charset=\"utf-8\""));
        QCOMPARE(html.headers.value("content-transfer-encoding"), QByteArray("base64"));
        const QByteArray htmlLocation = html.headers.value("content-location");
        QVERIFY(!htmlLocation.isEmpty());
        // The base64 text is folded over many lines. simplified() turns each line break into one
        // space and replace() removes the spaces; left in, they would count as decoding errors
        // under the abort option.
        const QByteArray pageBytes = QByteArray::fromBase64(html.body.simplified().replace(" ", ""),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString page = utf8.decode(pageBytes);
        QVERIFY(!utf8.hasError());
        QVERIFY(page.contains(QStringLiteral("<title>") + BeginnerTitle + QStringLiteral("</title>")));

        const Entity& jpeg = parts[1];
        QCOMPARE(jpeg.headers.value("content-type"), QByteArray("image/jpeg"));
        QCOMPARE(jpeg.headers.value("content-transfer-encoding"), QByteArray("base64"));
        const QByteArray pictureLocation = jpeg.headers.value("content-location");
        QVERIFY(!pictureLocation.isEmpty());
        // Browsers look a part up in the archive by an http address only; with a file: address
        // the picture shows broken (scripts/check-tutorial-picture.sh looks in a real browser).
        for (const QByteArray& location : {htmlLocation, pictureLocation}) {
            const QUrl url(QString::fromLatin1(location), QUrl::StrictMode);
            QVERIFY2(url.isValid() && url.scheme() == u"http" && !url.host().isEmpty(), location.constData());
        }
        // The image source has to equal the picture's Content-Location character for character,
        // because that is how the page refers to the part.
        QVERIFY2(page.contains(QStringLiteral("src=\"%1\"").arg(QString::fromLatin1(pictureLocation))),
                 "the page does not show the picture part");
        const QByteArray pictureBytes = QByteArray::fromBase64(jpeg.body.simplified().replace(" ", ""),
                                                               QByteArray::AbortOnBase64DecodingErrors);
        QImage picture;
        QVERIFY(picture.loadFromData(pictureBytes, "JPEG"));
        QVERIFY(picture.width() >= 200 && picture.height() >= 100);

        // The single-page form used when the desktop cannot open the archive carries the picture.
        const QByteArray single = singlePageFromMhtml(mhtml);
        // Everything before the first image must be taken over byte for byte. The next two checks
        // want the old address gone and the same picture bytes in its place, as base64 without
        // line breaks.
        QVERIFY(single.startsWith(pageBytes.left(pageBytes.indexOf("<img"))));
        QVERIFY(!single.contains(pictureLocation));
        QVERIFY(single.contains("src=\"data:image/jpeg;base64," + pictureBytes.toBase64() + "\""));
    }

    // Each input lacks something at a different stage: any content, a multipart type, a boundary,
    // and finally a page among parts that can otherwise be split. The result must be empty for
    // each of them.
    void singlePageOfSomethingElseIsEmpty_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("plain text") << QByteArray("Subject: x\r\n\r\nhello\r\n");
        QTest::newRow("multipart without boundary")
            << QByteArray("Content-Type: multipart/related; type=\"text/html\"\r\n\r\n--x\r\n\r\n--x--\r\n");
        QTest::newRow("no html part")
            << QByteArray("Content-Type: multipart/related; boundary=\"b\"\r\n\r\n"
                          "--b\r\nContent-Type: image/jpeg\r\n\r\nAAAA\r\n--b--\r\n");
    }

    void singlePageOfSomethingElseIsEmpty()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(singlePageFromMhtml(bytes).isEmpty());
    }

    void advancedIsGb18030WithCrLf()
    {
        const QByteArray text = AdvancedTutorial();
        QVERIFY(!text.isEmpty());
        QVERIFY(onlyCrLfLineEnds(text));
        QVERIFY(text.endsWith("\r\n"));
        // Together with the check above, this asks for exactly one line break at the end.
        QVERIFY(!text.endsWith("\r\n\r\n"));
        // These three bytes are the UTF-8 byte order mark, which has no place in a GB18030 text.
        QVERIFY(!text.startsWith("\xEF\xBB\xBF"));

        QStringDecoder gb("GB18030");
        const QString decoded = gb.decode(text);
        QVERIFY(!gb.hasError());
        // Undecodable bytes can turn into U+FFFD, so the decoded text is searched for it as well
        // as the decoder asked for errors.
        QVERIFY(!decoded.contains(QChar::ReplacementCharacter));
        QCOMPARE(decoded.section(QStringLiteral("\r\n"), 0, 0), AdvancedTitle);

        // Not left in UTF-8: the title's GB18030 bytes start the document.
        QStringEncoder encoder("GB18030");
        const QByteArray titleBytes = encoder.encode(AdvancedTitle);
        QVERIFY(text.startsWith(titleBytes + "\r\n"));
    }
};

// Unlike the appless tests, this one creates an application object. It decodes a JPEG, and Qt
// finds its image formats as plugins through the application's library paths.
QTEST_MAIN(TutorialDocumentsTest)
#include "tst_tutorial_documents.moc"
