/*
 * Turns JSON requests into runs of the expression engine and their results back into JSON.
 * answerStream cuts the input into lines, answerLine parses one line and hands its object to
 * answerRequest, which checks the members, sets up an engine and calls execute or replace.
 * runOnText makes the same kind of run on a whole text without JSON. A bad request or a failed run
 * comes back as a value, an object with "ok" false or a FileResult with its error set. Each run
 * makes its own engine, so no options carry over from one request to the next.
 */
#include "ProbeProtocol.h"

#include "RegexEngine.h"

#include <QFileDevice>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace probe {
namespace {

QJsonObject failure(const QString& message)
{
    return QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), message}};
}

// Words for a run that gave no result. A status with a message of its own goes to
// describeRejection as it is; without one the kind decides, and a syntax error gets a general
// wording but keeps its position.
QString statusMessage(const RegexStatus& status)
{
    if (!status.message.isEmpty())
        return describeRejection(status);
    switch (status.kind) {
    case RegexFailure::Syntax:
        return describeRejection({status.kind, status.position, QStringLiteral("有错误")});
    case RegexFailure::Budget:
        return QStringLiteral("运行超出工作量上限");
    case RegexFailure::Cancelled:
        return QStringLiteral("运行已停止");
    case RegexFailure::Engine:
    // None names no failure, but callers come here only when a result is absent, so it shares the
    // general text.
    case RegexFailure::None:
        break;
    }
    return QStringLiteral("正则引擎出错");
}

QJsonArray matchesJson(const MatchCollection& matches)
{
    QJsonArray list;
    for (int i = 0; i < matches.count(); ++i) {
        QJsonArray submatches;
        // Groups count from 1 here because the whole match is written as "value". A group that
        // took part but matched nothing gives "", one that took no part gives null: (a)|(b) on "b"
        // gives [null, "b"].
        for (int g = 1; g <= matches.groupCount(); ++g)
            submatches.append(matches.participated(i, g) ? QJsonValue(matches.text(i, g))
                                                         : QJsonValue(QJsonValue::Null));
        list.append(QJsonObject{{QStringLiteral("index"), matches.start(i)},
                                {QStringLiteral("value"), matches.text(i)},
                                {QStringLiteral("submatches"), submatches}});
    }
    return list;
}

// Reads an optional boolean member; false when absent. Sets `error` when it is not a boolean.
bool readFlag(const QJsonObject& request, const QString& name, QString& error)
{
    const QJsonValue value = request.value(name);
    // Undefined means the member is absent. An explicit null is a different value and is refused
    // below like any other non-boolean.
    if (value.isUndefined())
        return false;
    if (!value.isBool()) {
        error = QStringLiteral("\"%1\" must be true or false").arg(name);
        return false;
    }
    return value.toBool();
}

} // namespace

QJsonObject answerRequest(const QJsonObject& request)
{
    const QJsonValue pattern = request.value(QStringLiteral("pattern"));
    const QJsonValue text = request.value(QStringLiteral("text"));
    if (!pattern.isString())
        return failure(QStringLiteral("\"pattern\" must be a string"));
    if (!text.isString())
        return failure(QStringLiteral("\"text\" must be a string"));
    QString error;
    const bool ignoreCase = readFlag(request, QStringLiteral("ignoreCase"), error);
    const bool multiline = readFlag(request, QStringLiteral("multiline"), error);
    const bool global = readFlag(request, QStringLiteral("global"), error);
    // One check serves all three flags: readFlag never clears the error, so a good flag read later
    // does not hide a bad one. With several bad flags the message names the last one read.
    if (!error.isEmpty())
        return failure(error);
    const QJsonValue replacement = request.value(QStringLiteral("replacement"));
    // A null replacement is refused, while "" is a real one: it removes the matches, and
    // "replaced" is still in the answer.
    if (!replacement.isUndefined() && !replacement.isString())
        return failure(QStringLiteral("\"replacement\" must be a string"));

    std::unique_ptr<RegexEngine> engine = defaultEngineFactory()();
    if (!engine)
        return failure(QStringLiteral("无法创建正则引擎"));
    engine->setIgnoreCase(ignoreCase);
    engine->setMultiline(multiline);
    engine->setGlobal(global);
    engine->setPattern(pattern.toString());

    const QString subject = text.toString();
    QJsonObject answer{{QStringLiteral("ok"), true}};
    if (replacement.isString()) {
        std::shared_ptr<const MatchCollection> matches;
        // The same call hands back the matches, so "matches" and "replaced" describe one run and
        // no second one is needed.
        const std::optional<QString> replaced = engine->replace(subject, replacement.toString(), &matches);
        if (!replaced || !matches)
            return failure(statusMessage(engine->lastStatus()));
        answer.insert(QStringLiteral("matches"), matchesJson(*matches));
        answer.insert(QStringLiteral("replaced"), *replaced);
    } else {
        const std::shared_ptr<const MatchCollection> matches = engine->execute(subject);
        if (!matches)
            return failure(statusMessage(engine->lastStatus()));
        answer.insert(QStringLiteral("matches"), matchesJson(*matches));
    }
    return answer;
}

namespace {

// Whether the bytes are one JSON value such as null, 42 or "x": Qt's reader takes only an
// object or an array as a whole document, so the value is read as the one member of an array.
bool isSingleJsonValue(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + bytes + ']', &error);
    // The size matters as well as the parse: an empty line becomes [] with no member, and 1,2
    // becomes [1,2] with two, so neither counts as a single value.
    return error.error == QJsonParseError::NoError && wrapped.array().size() == 1;
}

} // namespace

QByteArray answerLine(QByteArrayView line)
{
    QByteArray bytes = line.toByteArray();
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    // This has to come before the replacement below, which would turn a leading mark into an
    // escape outside any string and make the line invalid.
    if (bytes.startsWith(byteOrderMark)) // a file saved with a byte order mark
        bytes.remove(0, byteOrderMark.size());
    // Qt's JSON reader drops a U+FEFF that starts a string; the escaped form survives. Outside
    // strings U+FEFF is no valid JSON either way, so the replacement changes nothing else.
    bytes.replace(byteOrderMark, QByteArrayLiteral("\\ufeff"));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    QJsonObject answer;
    // Three cases in order: broken text such as {"a" is reported with its byte offset; a lone
    // value such as 42, which is JSON but no document to Qt, gets the object message; so does an
    // array, which parses but is no object.
    if (parseError.error != QJsonParseError::NoError && !isSingleJsonValue(bytes))
        answer = failure(
            QStringLiteral("not JSON: %1 at byte %2").arg(parseError.errorString()).arg(parseError.offset));
    else if (parseError.error != QJsonParseError::NoError || !document.isObject())
        answer = failure(QStringLiteral("a request must be a JSON object"));
    else
        answer = answerRequest(document.object());
    // Written escaped for the same reason, so that a Qt reader of the answer keeps it too.
    return QJsonDocument(answer)
        .toJson(QJsonDocument::Compact)
        .replace(byteOrderMark, QByteArrayLiteral("\\ufeff"));
}

void answerStream(QIODevice& in, QIODevice& out)
{
    for (;;) {
        QByteArray line = in.readLine();
        if (line.isEmpty()) // the end: even an empty input line still holds its "\n"
            break;
        // The "\n" goes first so that the "\r" of a "\r\n" ending is then the last byte. A last
        // line without a line break is answered too.
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        // A blank line is answered as well, with a "not JSON" failure, which keeps answers and
        // input lines in step.
        out.write(answerLine(line));
        out.write("\n", 1);
        // flush() belongs to QFileDevice, not to QIODevice, so other devices, such as a buffer in
        // memory, are only written to.
        if (auto* file = qobject_cast<QFileDevice*>(&out))
            file->flush();
    }
}

FileResult runOnText(const FileRun& run, const QString& text)
{
    FileResult result;
    std::unique_ptr<RegexEngine> engine = defaultEngineFactory()();
    if (!engine) {
        result.error = QStringLiteral("无法创建正则引擎");
        return result;
    }
    engine->setIgnoreCase(run.ignoreCase);
    engine->setMultiline(run.multiline);
    engine->setGlobal(run.global);
    engine->setPattern(run.pattern);
    // Tests whether a replacement was given, not whether it has text: an empty one still replaces.
    if (run.replacement) {
        const std::optional<QString> replaced = engine->replace(text, *run.replacement);
        if (!replaced) {
            result.error = statusMessage(engine->lastStatus());
            return result;
        }
        result.output = *replaced;
    } else {
        const std::shared_ptr<const MatchCollection> matches = engine->execute(text);
        if (!matches) {
            result.error = statusMessage(engine->lastStatus());
            return result;
        }
        result.output = QString::number(matches->count()) + QLatin1Char('\n');
    }
    // Set only here, so each early return above leaves ok false beside its error.
    result.ok = true;
    return result;
}

} // namespace probe
