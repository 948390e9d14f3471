#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QString>

#include <optional>

class QIODevice;

// The protocol of tarsel-probe, kept apart from its main() so that tests drive it directly.
namespace probe {

// Answers one request {"pattern", "text", "ignoreCase", "multiline", "global", "replacement"}
// (flags default to false; no replacement means no replace) with
// {"ok": true, "matches": [{"index", "value", "submatches"}], "replaced"} or
// {"ok": false, "error"}. A group that took no part is null; "replaced" is there only when a
// replacement was given.
QJsonObject answerRequest(const QJsonObject& request);

// One input line (its line break removed) to one compact JSON answer (no line break). A line
// that is not a valid request gives {"ok": false, "error": ...}.
QByteArray answerLine(QByteArrayView line);

// Reads JSON Lines from `in` until its end and writes one answer line per input line to `out`,
// in order, flushing after each so that the probe can be driven line by line through a pipe.
void answerStream(QIODevice& in, QIODevice& out);

// File mode: the settings of one run over a whole text.
struct FileRun
{
    QString pattern;
    bool ignoreCase = false;
    bool multiline = false;
    bool global = false;
    std::optional<QString> replacement;
};

struct FileResult
{
    bool ok = false;
    QString output; // the number of matches and a line break, or the replaced text
    QString error;
};

FileResult runOnText(const FileRun& run, const QString& text);

} // namespace probe
