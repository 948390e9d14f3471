// Build step that turns the editable tutorial sources into the documents the program ships:
//
//   tarsel-tutorial-pack mhtml PAGE.html PICTURE.jpg OUT.mht
//       a MIME HTML archive (RFC 2557), CR LF line ends: the page as text/html (utf-8, base64)
//       and the picture as image/jpeg (base64); the page's reference to the picture's file name
//       is rewritten to the picture part's Content-Location.
//   tarsel-tutorial-pack text TUTORIAL.txt OUT.txt
//       the UTF-8 text as GB18030 bytes with CR LF line ends and one line break after the last line.
//
// The output is a function of the inputs only (no dates, no random boundary), so builds repeat.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstdio>

namespace {

const QString Title = QStringLiteral("正则表达式30分钟入门教程");
const QByteArray Boundary = "----=_NextPart_Tarsel_Tutorial_0001";
// The parts are addressed with http URLs: a browser resolves a part's Content-Location inside
// the archive only for such addresses (file: ones are left to the file system, where nothing
// lies, so the picture would show broken). The host is under the reserved .invalid domain, so
// a reader that looks the address up outside the archive finds nothing and reaches nobody.
const QByteArray Base = "http://tutorial.tarsel.invalid/";
const QByteArray PageName = "beginner.html";
const QByteArray PictureName = "match-diagram.jpg";

bool readFile(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    bytes = file.readAll();
    return true;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    file.close();
    return file.error() == QFileDevice::NoError;
}

// Base64 in lines of 76 characters, each ended by CR LF.
QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray out;
    out.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < encoded.size(); i += 76) {
        out += encoded.mid(i, 76);
        out += "\r\n";
    }
    return out;
}

int packMhtml(const QString& pagePath, const QString& picturePath, const QString& outPath)
{
    QByteArray page;
    QByteArray picture;
    if (!readFile(pagePath, page) || !readFile(picturePath, picture))
        return 1;
    if (page.startsWith("\xEF\xBB\xBF"))
        page.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString pageText = utf8.decode(page);
    if (utf8.hasError()) {
        std::fprintf(stderr, "%s is not valid UTF-8\n", qPrintable(pagePath));
        return 1;
    }
    if (!pageText.contains(QStringLiteral("<title>") + Title + QStringLiteral("</title>"))) {
        std::fprintf(stderr, "%s lacks the title element\n", qPrintable(pagePath));
        return 1;
    }

    const QByteArray pictureLocation = Base + PictureName;
    const QByteArray relativeRef = "src=\"" + PictureName + "\"";
    if (!page.contains(relativeRef)) {
        std::fprintf(stderr, "%s does not show %s\n", qPrintable(pagePath), PictureName.constData());
        return 1;
    }
    page.replace(relativeRef, "src=\"" + pictureLocation + "\"");
    page.replace("\r\n", "\n");
    page.replace("\n", "\r\n");

    QStringEncoder gb2312("GB2312");
    if (!gb2312.isValid()) {
        std::fprintf(stderr, "no GB2312 codec\n");
        return 1;
    }
    const QByteArray titleBytes = gb2312.encode(Title);
    if (gb2312.hasError())
        return 1;

    QByteArray out;
    out += "Subject: =?gb2312?B?" + titleBytes.toBase64() + "?=\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: multipart/related;\r\n"
           "\ttype=\"text/html\";\r\n"
           "\tboundary=\"" +
           Boundary + "\"\r\n";
    out += "\r\n";
    out += "This is a multi-part message in MIME format.\r\n";
    out += "\r\n";
    out += "--" + Boundary + "\r\n";
    out += "Content-Type: text/html;\r\n\tcharset=\"utf-8\"\r\n";
    out += "Content-Transfer-Encoding: base64\r\n";
    out += "Content-Location: " + Base + PageName + "\r\n";
    out += "\r\n";
    out += base64Lines(page);
    out += "\r\n";
    out += "--" + Boundary + "\r\n";
    out += "Content-Type: image/jpeg\r\n";
    out += "Content-Transfer-Encoding: base64\r\n";
    out += "Content-Location: " + pictureLocation + "\r\n";
    out += "\r\n";
    out += base64Lines(picture);
    out += "\r\n";
    out += "--" + Boundary + "--\r\n";
    return writeFile(outPath, out) ? 0 : 1;
}

int packText(const QString& textPath, const QString& outPath)
{
    QByteArray bytes;
    if (!readFile(textPath, bytes))
        return 1;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        std::fprintf(stderr, "%s is not valid UTF-8\n", qPrintable(textPath));
        return 1;
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    text += QLatin1Char('\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));

    QStringEncoder gb18030("GB18030");
    if (!gb18030.isValid()) {
        std::fprintf(stderr, "no GB18030 codec\n");
        return 1;
    }
    const QByteArray out = gb18030.encode(text);
    if (gb18030.hasError()) {
        std::fprintf(stderr, "%s has characters GB18030 cannot hold\n", qPrintable(textPath));
        return 1;
    }
    return writeFile(outPath, out) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("mhtml") && argc == 5)
        return packMhtml(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                         QString::fromLocal8Bit(argv[4]));
    if (mode == QLatin1String("text") && argc == 4)
        return packText(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    std::fprintf(stderr, "usage: tarsel-tutorial-pack mhtml PAGE.html PICTURE.jpg OUT.mht\n"
                         "       tarsel-tutorial-pack text TUTORIAL.txt OUT.txt\n");
    return 2;
}
