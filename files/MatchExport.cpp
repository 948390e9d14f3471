/*
 * Writes a table of matches as CSV, TSV or JSON lines, to a byte sink or to a file.
 * writeMatchExport walks the matches once and feeds their fields to a RowWriter, which escapes
 * them for the form, gathers rows in a UTF-16 buffer and passes them on as UTF-8. A false from the
 * sink or the progress callback travels back up and ends the walk. For a file the sink is an
 * AtomicFileWriter, committed only after the last row and the last progress call.
 */
#include "MatchExport.h"

#include "AtomicFileWriter.h"
#include "MatchCollection.h"
#include "TextPosition.h"

#include <QStringEncoder>

namespace {

// Counted in UTF-16 units and tested only at the end of a row, so a piece can exceed it by part of
// a row, and its UTF-8 form can take up to three bytes per unit.
constexpr qsizetype FlushUnits = 32 * 1024;
constexpr int ProgressRows = 4096;

bool startsFormulaLike(QStringView text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    return first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' ||
           first == u'\r';
}

// A field that needs no quoting is copied as it is, an empty one included. Otherwise a"b becomes
// "a""b", and -5 becomes "-5" because of its first character.
void appendCsvField(QString& out, QStringView text)
{
    bool quote = startsFormulaLike(text);
    for (qsizetype i = 0; i < text.size() && !quote; ++i) {
        const QChar c = text[i];
        quote = c == u',' || c == u'"' || c == u'\r' || c == u'\n';
    }
    if (!quote) {
        out.append(text);
        return;
    }
    out.append(u'"');
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'"') {
            // The run includes the quote just found; the append after it supplies the second one.
            out.append(text.sliced(from, i + 1 - from));
            out.append(u'"');
            from = i + 1;
        }
    }
    out.append(text.sliced(from));
    out.append(u'"');
}

// Unescaped stretches are copied in one piece: `from` marks the first unit not yet written, and
// moves past each escaped character.
void appendTsvField(QString& out, QStringView text)
{
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const char16_t* escape = c == u'\\'   ? u"\\\\"
                                 : c == u'\t' ? u"\\t"
                                 : c == u'\n' ? u"\\n"
                                 : c == u'\r' ? u"\\r"
                                              : nullptr;
        if (!escape)
            continue;
        out.append(text.sliced(from, i - from));
        out.append(QStringView(escape));
        from = i + 1;
    }
    out.append(text.sliced(from));
}

void appendJsonString(QString& out, QStringView text)
{
    static constexpr char digits[] = "0123456789abcdef";
    out.append(u'"');
    const qsizetype size = text.size();
    qsizetype from = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        const bool lone = (QChar::isHighSurrogate(c) && !(i + 1 < size && text[i + 1].isLowSurrogate())) ||
                          (QChar::isLowSurrogate(c) && !(i > 0 && text[i - 1].isHighSurrogate()));
        if (c >= 0x20 && c != u'"' && c != u'\\' && !lone)
            continue;
        out.append(text.sliced(from, i - from));
        from = i + 1;
        switch (c) {
        case u'"':
            out.append(u"\\\"");
            break;
        case u'\\':
            out.append(u"\\\\");
            break;
        case u'\n':
            out.append(u"\\n");
            break;
        case u'\r':
            out.append(u"\\r");
            break;
        case u'\t':
            out.append(u"\\t");
            break;
        default: {
            const char16_t escape[] = {u'\\',
                                       u'u',
                                       char16_t(digits[(c >> 12) & 0xF]),
                                       char16_t(digits[(c >> 8) & 0xF]),
                                       char16_t(digits[(c >> 4) & 0xF]),
                                       char16_t(digits[c & 0xF])};
            out.append(reinterpret_cast<const QChar*>(escape), 6);
        }
        }
    }
    out.append(text.sliced(from));
    out.append(u'"');
}

// Builds the rows of one form into a text and hands it to the sink as UTF-8 in pieces.
class RowWriter
{
public:
    // The sink is kept by reference and must outlive the writer. The keys are escaped once here,
    // colon included, instead of again for every row.
    RowWriter(ExportFormat format, const QStringList& titles, const ByteSink& sink)
        : m_format(format), m_sink(sink), m_encoder(QStringConverter::Utf8)
    {
        m_buffer.reserve(FlushUnits + 4096);
        for (const QString& title : titles) {
            QString key;
            appendJsonString(key, title);
            m_keys.append(key + u':');
        }
    }

    bool start(const QStringList& titles)
    {
        // The mark goes straight to the sink, ahead of anything buffered, so it is the first thing
        // in the output.
        if (m_format == ExportFormat::Csv && !m_sink(QByteArrayView("\xEF\xBB\xBF", 3)))
            return false;
        // JSON lines need no title row, as each object carries the titles as its keys.
        if (m_format == ExportFormat::JsonLines)
            return true;
        beginRow();
        for (const QString& title : titles)
            text(title);
        return endRow();
    }

    void beginRow()
    {
        m_field = 0;
        if (m_format == ExportFormat::JsonLines)
            m_buffer.append(u'{');
    }

    // `null` matters only for JSON lines; the other two forms write `value` whatever it says.
    void text(QStringView value, bool null = false)
    {
        separate();
        switch (m_format) {
        case ExportFormat::Csv:
            appendCsvField(m_buffer, value);
            break;
        case ExportFormat::Tsv:
            appendTsvField(m_buffer, value);
            break;
        case ExportFormat::JsonLines:
            if (null)
                m_buffer.append(u"null");
            else
                appendJsonString(m_buffer, value);
            break;
        }
    }

    void number(qsizetype value)
    {
        separate();
        m_buffer.append(QString::number(value));
    }

    bool endRow()
    {
        switch (m_format) {
        case ExportFormat::Csv:
            m_buffer.append(u"\r\n");
            break;
        case ExportFormat::Tsv:
            m_buffer.append(u'\n');
            break;
        case ExportFormat::JsonLines:
            m_buffer.append(u"}\n");
            break;
        }
        // A short buffer counts as success without touching the sink, so a sink failure shows up
        // only at the row that fills a piece, or at the final flush().
        return m_buffer.size() < FlushUnits || flush();
    }

    bool flush()
    {
        // One encoder for the whole export: a surrogate pair split between two pieces stays whole.
        const QByteArray bytes = m_encoder.encode(m_buffer);
        m_buffer.clear();
        return bytes.isEmpty() || m_sink(bytes);
    }

private:
    // Must run exactly once before each value, because it also advances the field index. In JSON
    // lines that index picks the key, so a row may not have more fields than there are titles.
    void separate()
    {
        if (m_format == ExportFormat::JsonLines) {
            if (m_field > 0)
                m_buffer.append(u',');
            m_buffer.append(m_keys[m_field]);
        } else if (m_field > 0) {
            m_buffer.append(m_format == ExportFormat::Csv ? u',' : u'\t');
        }
        ++m_field;
    }

    ExportFormat m_format;
    const ByteSink& m_sink;
    QStringEncoder m_encoder;
    QStringList m_keys;
    QString m_buffer;
    int m_field = 0;
};

} // namespace

// The order here must match the order in which writeMatchExport writes the fields, since values
// and titles are paired by position alone. Two groups give eight columns.
QStringList exportColumnTitles(int groupCount)
{
    QStringList titles{QStringLiteral("序号"), QStringLiteral("匹配文本")};
    for (int j = 1; j <= groupCount; ++j)
        titles.append(QStringLiteral("子匹配文本 (%1)").arg(j));
    titles.append(
        {QStringLiteral("起始位置"), QStringLiteral("长度"), QStringLiteral("行号"), QStringLiteral("列号")});
    return titles;
}

QString csvField(QStringView text)
{
    QString out;
    appendCsvField(out, text);
    return out;
}

QString tsvField(QStringView text)
{
    QString out;
    appendTsvField(out, text);
    return out;
}

QString jsonString(QStringView text)
{
    QString out;
    appendJsonString(out, text);
    return out;
}

bool writeMatchExport(const MatchCollection& matches, ExportFormat format, const ByteSink& sink,
                      const FileProgress& progress)
{
    const QStringList titles = exportColumnTitles(matches.groupCount());
    RowWriter writer(format, titles, sink);
    if (!writer.start(titles))
        return false;
    TextPositionCursor cursor(matches.subject());
    const int count = matches.count();
    for (int i = 0; i < count; ++i) {
        // Also asked before the first row. With 9000 matches the calls come at 0, 4096 and 8192,
        // then once more at 9000 after the last flush.
        if (progress && i % ProgressRows == 0 && !progress(i, count))
            return false;
        writer.beginRow();
        writer.number(i + 1);
        writer.text(matches.view(i));
        for (int group = 1; group <= matches.groupCount(); ++group)
            writer.text(matches.view(i, group), !matches.participated(i, group));
        // Matches come in the order of the text, so one walk over it places them all.
        const TextPosition start = cursor.at(matches.start(i));
        // Asked after the start, so the cursor moves forward only; an empty match has both at the
        // same place and length 0.
        const TextPosition end = cursor.at(matches.end(i));
        writer.number(start.character);
        writer.number(end.character - start.character);
        writer.number(start.line);
        writer.number(start.column);
        if (!writer.endRow())
            return false;
    }
    // Sends the rows still below the flush limit; without it the end of the table would be lost.
    if (!writer.flush())
        return false;
    // Even this last call can refuse, and a file export is then dropped before its commit.
    return !progress || progress(count, count);
}

FileWriteResult exportMatchesToFile(const QString& path, const MatchCollection& matches, ExportFormat format,
                                    const FileProgress& progress)
{
    AtomicFileWriter file(path);
    if (!file.open())
        return file.result();
    const ByteSink sink = [&file](QByteArrayView bytes) { return file.write(bytes); };
    if (!writeMatchExport(matches, format, sink, progress)) {
        FileWriteResult result = file.result();
        file.cancel();
        // A failed write has already left its reason in the result. If there is none, the progress
        // callback must have stopped the export.
        if (result.ok())
            result.failure = FileFailure::Cancelled;
        return result;
    }
    if (!file.commit())
        return file.result();
    return {};
}
