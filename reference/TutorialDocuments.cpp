/*
 * Serves two embedded documents as byte arrays and turns a MIME HTML archive into one page that
 * carries its other parts inline. singlePageFromMhtml runs parseEntity first on the whole archive
 * and then on each piece between boundary lines, so the archive and its parts share one type. The
 * small helpers read type, parameters and encoding from the headers that parseEntity has already
 * unfolded and put in lower case. An archive that cannot be used ends in an empty array, which
 * openTutorialIn takes as no page to write.
 */
#include "TutorialDocuments.h"

#include <QFile>
#include <QList>
#include <QResource>

namespace {

// The resource's bytes in place when rcc stored them uncompressed (as the build asks), else a copy.
QByteArray resourceBytes(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    // The array only points into the resource's data, so that data must stay in place while the
    // array or an unmodified copy of it is in use.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    return resource.uncompressedData();
}

struct MimePart
{
    QList<QPair<QByteArray, QByteArray>> headers; // names in lower case, values unfolded
    QByteArray body;

    // The name must be given in lower case, as parseEntity stores it. The first of several equal
    // headers wins, and an absent one gives an empty array.
    QByteArray header(const QByteArray& name) const
    {
        for (const auto& [key, value] : headers)
            if (key == name)
                return value;
        return {};
    }
};

// Splits a header block from its body and unfolds the headers (RFC 5322 continuation lines).
MimePart parseEntity(const QByteArray& entity)
{
    MimePart part;
    qsizetype split = entity.indexOf("\r\n\r\n");
    qsizetype bodyStart = split + 4;
    // Without a blank line everything is header and the body is empty. bodyStart is reset as well,
    // since -1 + 4 would point at byte 3.
    if (split < 0) {
        split = entity.size();
        bodyStart = entity.size();
    }
    const QList<QByteArray> lines = entity.left(split).split('\n');
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // A continuation needs an earlier header to join; its leading whitespace shrinks to one
        // space.
        if ((line.front() == ' ' || line.front() == '\t') && !part.headers.isEmpty()) {
            part.headers.last().second += ' ' + line.trimmed();
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        part.headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    }
    part.body = entity.mid(bodyStart);
    return part;
}

// The value of a parameter such as boundary="..." in a header value.
QByteArray headerParameter(const QByteArray& value, const QByteArray& name)
{
    // The media type in front has no "=" and is skipped. For boundary="a=b" the first "=" is at 8,
    // so the value is "a=b" in quotes and the quotes are then removed. The value keeps its case
    // because boundaries are case-sensitive.
    const QList<QByteArray> pieces = value.split(';');
    for (const QByteArray& piece : pieces) {
        const QByteArray trimmed = piece.trimmed();
        const qsizetype eq = trimmed.indexOf('=');
        if (eq <= 0 || trimmed.left(eq).trimmed().toLower() != name)
            continue;
        QByteArray v = trimmed.mid(eq + 1).trimmed();
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
            v = v.mid(1, v.size() - 2);
        return v;
    }
    return {};
}

QByteArray mediaType(const MimePart& part)
{
    // With no such header split() still gives one empty piece, so first() has an element to
    // return.
    return part.header("content-type").split(';').first().trimmed().toLower();
}

QByteArray decodedBody(const MimePart& part)
{
    const QByteArray encoding = part.header("content-transfer-encoding").trimmed().toLower();
    // fromBase64 skips characters outside its alphabet, so the line breaks of wrapped base64 do no
    // harm.
    if (encoding == "base64")
        return QByteArray::fromBase64(part.body);
    return part.body;
}

} // namespace

QByteArray BeginnerTutorial()
{
    // Read on the first call and shared by later ones; an empty result would be kept too.
    static const QByteArray bytes = resourceBytes(QStringLiteral(":/tutorials/beginner.mht"));
    return bytes;
}

QByteArray AdvancedTutorial()
{
    static const QByteArray bytes = resourceBytes(QStringLiteral(":/tutorials/advanced.txt"));
    return bytes;
}

QString beginnerTutorialFileName()
{
    // The ".mht" ending matters: openTutorialIn tests for it and cuts four characters to name the
    // ".html" page.
    return QStringLiteral("正则表达式30分钟入门教程.mht");
}

QString advancedTutorialFileName()
{
    return QStringLiteral("揭开正则表达式的神秘面纱.txt");
}

QByteArray singlePageFromMhtml(const QByteArray& mhtml)
{
    const MimePart top = parseEntity(mhtml);
    if (mediaType(top) != "multipart/related")
        return {};
    const QByteArray boundary = headerParameter(top.header("content-type"), "boundary");
    if (boundary.isEmpty())
        return {};

    // The parts lie between "--boundary" delimiter lines; "--boundary--" closes the last one.
    const QByteArray delimiter = "\r\n--" + boundary;
    // The delimiter starts with a line break, which parseEntity has already cut off when the first
    // boundary line opens the body, so it is put back here.
    const QByteArray body = "\r\n" + top.body;
    QList<MimePart> parts;
    qsizetype at = body.indexOf(delimiter);
    while (at >= 0) {
        qsizetype partStart = at + delimiter.size();
        if (body.mid(partStart, 2) == "--")
            break;
        const qsizetype lineEnd = body.indexOf("\r\n", partStart);
        if (lineEnd < 0)
            break;
        partStart = lineEnd + 2;
        // A part counts only when another delimiter follows it, so a last part that is cut short
        // is dropped. The same delimiter then opens the next round.
        const qsizetype next = body.indexOf(delimiter, partStart);
        if (next < 0)
            break;
        parts.append(parseEntity(body.mid(partStart, next - partStart)));
        at = next;
    }

    const QByteArray rootType = headerParameter(top.header("content-type"), "type").toLower();
    qsizetype root = -1;
    // The first part of the wanted type becomes the root; without a type parameter that is
    // text/html.
    for (qsizetype i = 0; i < parts.size() && root < 0; ++i)
        if (mediaType(parts[i]) == (rootType.isEmpty() ? QByteArray("text/html") : rootType))
            root = i;
    if (root < 0)
        return {};

    QByteArray page = decodedBody(parts[root]);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QByteArray location = parts[i].header("content-location");
        if (i == root || location.isEmpty())
            continue;
        const QByteArray dataUri =
            "data:" + mediaType(parts[i]) + ";base64," + decodedBody(parts[i]).toBase64();
        // The quotes are part of the search, so "a.jpg" is not replaced inside "xa.jpg". Only
        // references in double quotes that equal the location exactly are changed.
        page.replace("\"" + location + "\"", "\"" + dataUri + "\"");
    }
    return page;
}
