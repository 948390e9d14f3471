/*
 * Turns test sets into JSON files and back. Reading checks the path, reads a bounded number of
 * bytes and parses them: first the format and version, then the other members, the options and the
 * cases one by one, stopping at the first problem. The readers of nested objects share one error
 * string, so whichever fails first decides the message, and the set is handed over only when
 * nothing failed. Writing builds the text by hand and replaces the target file only once all of it
 * is written.
 */
#include "TestSetFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>

namespace {

// Written by serializeTestSet and demanded by parseTestSet, so files written with one value are
// refused by a program with another.
const QString FormatName = QStringLiteral("tarsel-testset");

// Puts a member name in curly quotation marks, so that it stands out from the message around it.
QString member(const QString& name)
{
    return QChar(0x201C) + name + QChar(0x201D);
}

// An error with the place it is in: "第3行第7列：缺少逗号".
QString placed(const QString& place, const QString& what)
{
    //: %1 is where in the file, %2 what is wrong there
    return QCoreApplication::translate("TestSetFile", "%1：%2").arg(place, what);
}

QString missing(const QString& name)
{
    return QCoreApplication::translate("TestSetFile", "缺少%1").arg(member(name));
}

QString notObject(const QString& name)
{
    return QCoreApplication::translate("TestSetFile", "%1应为一个对象").arg(member(name));
}

QString notArray(const QString& name)
{
    return QCoreApplication::translate("TestSetFile", "%1应为数组").arg(member(name));
}

// Gives the parser's error codes a wording for the window. NoError and codes without a case of
// their own end at the general message after the switch.
QString syntaxErrorText(QJsonParseError::ParseError error)
{
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return QCoreApplication::translate("TestSetFile", "对象没有结束，缺少 } 或逗号");
    case QJsonParseError::MissingNameSeparator:
        return QCoreApplication::translate("TestSetFile", "成员名后缺少冒号");
    case QJsonParseError::UnterminatedArray:
        return QCoreApplication::translate("TestSetFile", "数组没有结束，缺少 ] 或逗号");
    case QJsonParseError::MissingValueSeparator:
        return QCoreApplication::translate("TestSetFile", "缺少逗号");
    case QJsonParseError::IllegalValue:
        return QCoreApplication::translate("TestSetFile", "这里不是合法的值");
    case QJsonParseError::TerminationByNumber:
        return QCoreApplication::translate("TestSetFile", "文件在数字处意外结束");
    case QJsonParseError::IllegalNumber:
        return QCoreApplication::translate("TestSetFile", "不合法的数字");
    case QJsonParseError::IllegalEscapeSequence:
        return QCoreApplication::translate("TestSetFile", "不合法的转义序列");
    case QJsonParseError::IllegalUTF8String:
        return QCoreApplication::translate("TestSetFile", "文本不是合法的 UTF-8");
    case QJsonParseError::UnterminatedString:
        return QCoreApplication::translate("TestSetFile", "文本没有结束，缺少右引号");
    case QJsonParseError::MissingObject:
        return QCoreApplication::translate("TestSetFile", "这里应是一个对象");
    case QJsonParseError::DeepNesting:
        return QCoreApplication::translate("TestSetFile", "嵌套层数过多");
    case QJsonParseError::DocumentTooLarge:
        return QCoreApplication::translate("TestSetFile", "文件过大");
    case QJsonParseError::GarbageAtEnd:
        return QCoreApplication::translate("TestSetFile", "JSON 结束后还有多余的内容");
    case QJsonParseError::NoError:
        break;
    }
    return QCoreApplication::translate("TestSetFile", "不是合法的 JSON");
}

// "第L行第C列" of a byte offset: lines counted at LF, columns in characters from 1.
QString placeOf(const QByteArray& bytes, qsizetype offset)
{
    // Keeps the loop below inside the bytes whatever offset the parser reports.
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    qsizetype line = 1;
    qsizetype column = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) { // not a continuation byte: a character begins
            ++column;
        }
    }
    return QCoreApplication::translate("TestSetFile", "第%1行第%2列").arg(line).arg(column);
}

// Reads the members of one JSON object, recording the first error with the place it is in.
class ObjectReader
{
public:
    // The object and the error string are held by reference, so both must outlive the reader. That
    // is why callers keep the result of toObject() in a named local first.
    ObjectReader(const QJsonObject& object, QString place, QString& error)
        : m_object(object), m_place(std::move(place)), m_error(error)
    {
    }

    // Looks at the shared string, so it also reports a failure recorded by another reader that
    // writes to the same one.
    bool failed() const { return !m_error.isEmpty(); }

    void fail(const QString& what)
    {
        // Later failures are dropped, which lets callers read several members in a row and check
        // once afterwards. With an empty place, as at the top level, the message stands alone.
        if (m_error.isEmpty())
            m_error = m_place.isEmpty() ? what : placed(m_place, what);
    }

    // Every member must be one of `known`.
    void onlyMembers(std::initializer_list<QLatin1StringView> known)
    {
        // Stops at the first unknown name; further ones are not listed.
        for (auto it = m_object.begin(); it != m_object.end() && !failed(); ++it) {
            if (std::find(known.begin(), known.end(), it.key()) == known.end())
                fail(QCoreApplication::translate("TestSetFile", "不认识的成员%1").arg(member(it.key())));
        }
    }

    bool has(const QString& name) const { return m_object.contains(name); }
    // An absent member comes back as undefined, which is distinct from a JSON null. The handling
    // of "found" depends on that difference.
    QJsonValue value(const QString& name) const { return m_object.value(name); }

    // No value can mean an optional member that is absent or a failure already recorded, so
    // callers have to ask failed() to tell them apart. A JSON null is present but not a string,
    // and is therefore an error.
    std::optional<QString> text(const QString& name, bool required)
    {
        const QJsonValue v = m_object.value(name);
        if (v.isUndefined()) {
            if (required)
                fail(missing(name));
            return std::nullopt;
        }
        if (!v.isString()) {
            fail(QCoreApplication::translate("TestSetFile", "%1应为文本").arg(member(name)));
            return std::nullopt;
        }
        return v.toString();
    }

    // An absent flag is false. A value of another type records the error and also yields false, so
    // the result means nothing until failed() has been checked.
    bool flag(const QString& name)
    {
        const QJsonValue v = m_object.value(name);
        if (v.isUndefined())
            return false;
        if (!v.isBool())
            fail(QCoreApplication::translate("TestSetFile", "%1应为 true 或 false").arg(member(name)));
        return v.toBool();
    }

    // An array of texts and nulls.
    std::optional<SubMatchList> subMatches(const QString& name)
    {
        // Absent gives no list, meaning that nothing is stated about the groups, while [] gives an
        // empty list, meaning that there must be none.
        const QJsonValue v = m_object.value(name);
        if (v.isUndefined())
            return std::nullopt;
        if (!v.isArray()) {
            fail(notArray(name));
            return std::nullopt;
        }
        SubMatchList list;
        const QJsonArray array = v.toArray();
        for (qsizetype j = 0; j < array.size(); ++j) {
            const QJsonValue item = array.at(j);
            if (item.isString()) {
                list.append(item.toString());
            } else if (item.isNull()) {
                // null stands for a group that took no part in the match; "" would be a group that
                // matched empty text.
                list.append(std::nullopt);
            } else {
                fail(QCoreApplication::translate("TestSetFile", "%1的第%2项应为文本或 null")
                         .arg(member(name), QString::number(j + 1)));
                return std::nullopt;
            }
        }
        return list;
    }

private:
    const QJsonObject& m_object;
    QString m_place;
    QString& m_error;
};

// Reads one case; index counts from 0 and is shown from 1. Each return without a case leaves a
// message in error, which parseTestSet relies on when it stops without adding one. The error must
// be empty on entry, or the case counts as failed from the start.
std::optional<TestCase> readCase(const QJsonValue& value, qsizetype index, QString& error)
{
    const QString place = QCoreApplication::translate("TestSetFile", "第%1个用例").arg(index + 1);
    if (!value.isObject()) {
        // No reader exists yet at this point, so the place is added by hand.
        error = placed(place, QCoreApplication::translate("TestSetFile", "应为一个对象"));
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    ObjectReader r(object, place, error);
    // A misspelt optional member such as "mach" would otherwise be ignored, and the case would
    // quietly check less than its author wrote.
    r.onlyMembers({QLatin1StringView("text"), QLatin1StringView("expect"), QLatin1StringView("match"),
                   QLatin1StringView("subMatches"), QLatin1StringView("note"),
                   QLatin1StringView("weakness")});
    TestCase testCase;
    testCase.text = r.text(QStringLiteral("text"), true).value_or(QString());
    const std::optional<QString> expect = r.text(QStringLiteral("expect"), true);
    // This check has to come before the dereference below, because a missing or ill-typed "expect"
    // leaves the optional empty.
    if (r.failed())
        return std::nullopt;
    if (*expect == QLatin1StringView("match")) {
        testCase.expect = TestCase::Expect::Match;
    } else if (*expect == QLatin1StringView("noMatch")) {
        testCase.expect = TestCase::Expect::NoMatch;
    } else {
        r.fail(QCoreApplication::translate("TestSetFile", "%1应为“match”（应匹配）或“noMatch”（不应匹配）")
                   .arg(member(QStringLiteral("expect"))));
        return std::nullopt;
    }
    testCase.match = r.text(QStringLiteral("match"), false);
    testCase.subMatches = r.subMatches(QStringLiteral("subMatches"));
    testCase.note = r.text(QStringLiteral("note"), false).value_or(QString());
    if (r.failed())
        return std::nullopt;
    // Both members describe a match, so they contradict an expectation of none.
    if (testCase.expect == TestCase::Expect::NoMatch && (testCase.match || testCase.subMatches)) {
        r.fail(QCoreApplication::translate("TestSetFile", "不应匹配的用例不能有“match”或“subMatches”"));
        return std::nullopt;
    }

    const QJsonValue weakness = r.value(QStringLiteral("weakness"));
    if (!weakness.isUndefined()) {
        // An explicit null is refused as well; a case without a known weakness leaves the member
        // out.
        if (!weakness.isObject()) {
            r.fail(notObject(QStringLiteral("weakness")));
            return std::nullopt;
        }
        const QJsonObject weakObject = weakness.toObject();
        //: Where an error is: %1 is the case, e.g. 第2个用例
        ObjectReader w(weakObject, QCoreApplication::translate("TestSetFile", "%1的“weakness”").arg(place),
                       error);
        // Works on the same error string as the case's own reader, but with a place that also
        // names the member.
        w.onlyMembers({QLatin1StringView("found"), QLatin1StringView("subMatches")});
        RecordedWeakness recorded;
        const QJsonValue found = w.value(QStringLiteral("found"));
        // The member must be written even when the expression finds nothing, which is recorded as
        // null. Leaving it out is an error, so that an oversight isn't taken for "no match".
        if (found.isUndefined())
            w.fail(
                QCoreApplication::translate("TestSetFile", "缺少“found”（实际找到的匹配，找不到时为 null）"));
        else if (found.isString())
            recorded.found = found.toString();
        else if (!found.isNull())
            w.fail(QCoreApplication::translate("TestSetFile", "“found”应为文本或 null"));
        // Runs even if "found" was wrong; the earlier message stays because fail keeps the first.
        recorded.subMatches = w.subMatches(QStringLiteral("subMatches"));
        if (w.failed())
            return std::nullopt;
        if (!recorded.found && recorded.subMatches) {
            w.fail(QCoreApplication::translate("TestSetFile", "没有匹配时不能有“subMatches”"));
            return std::nullopt;
        }
        // The record must describe a failure: the outcome it records cannot meet the case.
        CaseOutcome outcome{recorded.found.has_value(), recorded.found.value_or(QString()),
                            recorded.subMatches.value_or(testCase.subMatches.value_or(SubMatchList()))};
        // Sub-matches the record leaves out are taken from the case, so the match itself must then
        // differ. If the case wants "ab" with sub-match "a" and the record says just "ab", the
        // outcome meets the case and is refused; "abc" is accepted.
        if (testCase.isMetBy(outcome)) {
            r.fail(QCoreApplication::translate("TestSetFile", "记录的弱点与期望相符，不是弱点"));
            return std::nullopt;
        }
        testCase.weakness = recorded;
    }
    return testCase;
}

void appendString(QByteArray& out, const QString& text)
{
    // Qt's writer escapes what JSON requires and leaves other characters as UTF-8. U+FEFF is
    // written as an escape: Qt's reader drops one that begins a string, as if it were a byte
    // order mark.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // A string is wrapped in an array because a JSON document holds an array or an object; cutting
    // the first and last byte turns ["a"] into "a" with its quotes. The replacement works on whole
    // characters, since 0xEF can only begin a UTF-8 sequence.
    out += array.mid(1, array.size() - 2).replace("\xEF\xBB\xBF", "\\ufeff");
}

// Writes an absent group as a bare null, which the quotes of appendString keep apart from a group
// whose text is the word null.
void appendSubMatches(QByteArray& out, const SubMatchList& list)
{
    out += '[';
    for (qsizetype j = 0; j < list.size(); ++j) {
        if (j > 0)
            out += ", ";
        if (list[j])
            appendString(out, *list[j]);
        else
            out += "null";
    }
    out += ']';
}

const char* flagText(bool on)
{
    return on ? "true" : "false";
}

} // namespace

TestSetParse parseTestSet(const QByteArray& json)
{
    TestSetParse result;
    // Works on a copy without the byte order mark. Error offsets from the parser then refer to the
    // same bytes that placeOf counts, so the mark doesn't shift the reported column.
    QByteArray bytes = json;
    if (bytes.startsWith("\xEF\xBB\xBF")) // a byte order mark, as some editors write
        bytes.remove(0, 3);
    // An empty or blank file gets its own message instead of a syntax error at some position.
    if (bytes.trimmed().isEmpty()) {
        result.error = QCoreApplication::translate("TestSetFile", "文件是空的");
        return result;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        result.error = placed(placeOf(bytes, parseError.offset), syntaxErrorText(parseError.error));
        return result;
    }
    if (!document.isObject()) {
        result.error = QCoreApplication::translate("TestSetFile", "文件内容应为一个 JSON 对象");
        return result;
    }
    const QJsonObject object = document.object();
    // An alias for the returned error, passed to all the readers below: a failure recorded by one
    // of them is already in the result when the function returns.
    QString& error = result.error;
    ObjectReader r(object, QString(), error);
    // Checked before the member names, so that some other JSON file is told that it is not a test
    // set and not that it has an unknown member. An absent "format" is undefined and compares
    // unequal too.
    if (object.value(QStringLiteral("format")) != QJsonValue(FormatName)) {
        r.fail(QCoreApplication::translate("TestSetFile",
                                           "不是测试集文件（应有 \"format\": \"tarsel-testset\"）"));
        return result;
    }
    const QJsonValue version = object.value(QStringLiteral("version"));
    // toInt gives 0 for a number that is not whole or does not fit, so 1.5 fails the comparison
    // with 0. Zero itself passes that comparison and is caught by the lower bound.
    if (!version.isDouble() || version.toDouble() != static_cast<double>(version.toInt()) ||
        version.toInt() < 1) {
        r.fail(QCoreApplication::translate("TestSetFile", "%1应为正整数")
                   .arg(member(QStringLiteral("version"))));
        return result;
    }
    // Must come before onlyMembers: a file of a later version may hold members that are unknown
    // here, and the version is the more useful thing to report. Lower versions go through the same
    // reading code.
    if (version.toInt() > TestSetFormatVersion) {
        r.fail(QCoreApplication::translate("TestSetFile", "文件的版本是 %1，本程序只能读取版本 %2 的测试集")
                   .arg(version.toInt())
                   .arg(TestSetFormatVersion));
        return result;
    }
    r.onlyMembers({QLatin1StringView("format"), QLatin1StringView("version"), QLatin1StringView("title"),
                   QLatin1StringView("expression"), QLatin1StringView("options"),
                   QLatin1StringView("cases")});
    TestSet set;
    // The title may be missing and is then empty. The expression has to be present, but an empty
    // string is accepted.
    set.title = r.text(QStringLiteral("title"), false).value_or(QString());
    set.expression = r.text(QStringLiteral("expression"), true).value_or(QString());
    if (r.failed())
        return result;

    const QJsonValue options = object.value(QStringLiteral("options"));
    // Without "options" the set keeps the defaults of MatchOptions, with all three off.
    if (!options.isUndefined()) {
        if (!options.isObject()) {
            r.fail(notObject(QStringLiteral("options")));
            return result;
        }
        const QJsonObject optionObject = options.toObject();
        ObjectReader o(optionObject, member(QStringLiteral("options")), error);
        o.onlyMembers(
            {QLatin1StringView("ignoreCase"), QLatin1StringView("multiline"), QLatin1StringView("global")});
        set.options.ignoreCase = o.flag(QStringLiteral("ignoreCase"));
        set.options.multiline = o.flag(QStringLiteral("multiline"));
        set.options.global = o.flag(QStringLiteral("global"));
        if (o.failed())
            return result;
    }

    const QJsonValue cases = object.value(QStringLiteral("cases"));
    // The member is required, but an empty array is accepted and gives a set without cases.
    if (cases.isUndefined()) {
        r.fail(missing(QStringLiteral("cases")));
        return result;
    }
    if (!cases.isArray()) {
        r.fail(notArray(QStringLiteral("cases")));
        return result;
    }
    const QJsonArray array = cases.toArray();
    for (qsizetype k = 0; k < array.size(); ++k) {
        std::optional<TestCase> testCase = readCase(array.at(k), k, error);
        // One bad case rejects the whole file; the cases read so far are dropped with the local
        // set.
        if (!testCase)
            return result;
        set.cases.append(std::move(*testCase));
    }
    // Assigned only here, after the last check, so a result never carries both a set and an error.
    result.set = std::move(set);
    return result;
}

// Produces text that parseTestSet accepts, so a member added here must also be added to the lists
// of known members there. Writing by hand fixes the order of the members, which QJsonObject would
// sort by name, and puts each case on a line of its own.
QByteArray serializeTestSet(const TestSet& set)
{
    QByteArray out;
    out += "{\n    \"format\": ";
    appendString(out, FormatName);
    out += ",\n    \"version\": " + QByteArray::number(TestSetFormatVersion) + ",\n";
    // An empty title is left out and is read back as empty, so nothing is lost.
    if (!set.title.isEmpty()) {
        out += "    \"title\": ";
        appendString(out, set.title);
        out += ",\n";
    }
    out += "    \"expression\": ";
    appendString(out, set.expression);
    out += ",\n    \"options\": {\"ignoreCase\": ";
    out += flagText(set.options.ignoreCase);
    out += ", \"multiline\": ";
    out += flagText(set.options.multiline);
    out += ", \"global\": ";
    out += flagText(set.options.global);
    out += "},\n    \"cases\": [";
    for (qsizetype k = 0; k < set.cases.size(); ++k) {
        const TestCase& c = set.cases[k];
        // The comma goes in front of each case after the first, so none is left after the last,
        // which JSON would not allow.
        out += k == 0 ? "\n        {\"text\": " : ",\n        {\"text\": ";
        appendString(out, c.text);
        out += c.expect == TestCase::Expect::Match ? ", \"expect\": \"match\"" : ", \"expect\": \"noMatch\"";
        // Tests for presence, not for empty text: a case may demand that the match be empty, and
        // dropping that would weaken it.
        if (c.match) {
            out += ", \"match\": ";
            appendString(out, *c.match);
        }
        if (c.subMatches) {
            out += ", \"subMatches\": ";
            appendSubMatches(out, *c.subMatches);
        }
        if (!c.note.isEmpty()) {
            out += ", \"note\": ";
            appendString(out, c.note);
        }
        if (c.weakness) {
            // "found" is written in both situations, as null when nothing is found, because the
            // reader refuses a weakness without it.
            out += ", \"weakness\": {\"found\": ";
            if (c.weakness->found)
                appendString(out, *c.weakness->found);
            else
                out += "null";
            if (c.weakness->subMatches) {
                out += ", \"subMatches\": ";
                appendSubMatches(out, *c.weakness->subMatches);
            }
            out += '}';
        }
        out += '}';
    }
    // With no cases the brackets close on the same line as "[]"; otherwise the closing bracket
    // gets its own line.
    out += set.cases.isEmpty() ? "]\n}\n" : "\n    ]\n}\n";
    return out;
}

TestSetParse readTestSetFile(const QString& path)
{
    TestSetParse result;
    // The checks on the path come first so that a missing file or a folder gets a message of its
    // own; opening alone would just fail.
    const QFileInfo info(path);
    if (!info.exists()) {
        result.error = QCoreApplication::translate("TestSetFile", "文件不存在");
        return result;
    }
    if (info.isDir()) {
        result.error = QCoreApplication::translate("TestSetFile", "这是一个文件夹，不是测试集文件");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Opening has already failed; the permission is asked for only to choose the wording.
        result.error = info.isReadable()
                           ? QCoreApplication::translate("TestSetFile", "无法打开文件")
                           : QCoreApplication::translate("TestSetFile", "没有读取这个文件的权限");
        return result;
    }
    // Read one byte past the bound: the size of a pipe or a device is not known in advance.
    const QByteArray bytes = file.read(MaxTestSetFileBytes + 1);
    // A read that breaks off can still return some bytes. Checking here keeps a device error from
    // appearing as broken JSON.
    if (file.error() != QFileDevice::NoError) {
        result.error = QCoreApplication::translate("TestSetFile", "读取文件时出错");
        return result;
    }
    // The extra byte tells a file of exactly the allowed size, which passes, from a longer one.
    if (bytes.size() > MaxTestSetFileBytes) {
        result.error = QCoreApplication::translate("TestSetFile", "文件过大（超过 %1 MB），不是测试集文件")
                           .arg(MaxTestSetFileBytes / (1024 * 1024));
        return result;
    }
    return parseTestSet(bytes);
}

// Returns an empty string on success and otherwise the reason in the window's words, so callers
// test for emptiness.
QString writeTestSetFile(const QString& path, const TestSet& set)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QCoreApplication::translate("TestSetFile", "这是一个文件夹，不能保存为测试集文件");
    if (!info.dir().exists())
        return QCoreApplication::translate("TestSetFile", "保存的文件夹不存在");
    // QSaveFile writes to a temporary file and puts it in the target's place at commit, so a
    // failure before that leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QCoreApplication::translate("TestSetFile", "无法在这个文件夹里创建文件，可能没有写入权限");
    const QByteArray bytes = serializeTestSet(set);
    // A short write skips commit, and the temporary file is then discarded when the object is
    // destroyed. commit can fail as well, so its result is part of the same check.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return QCoreApplication::translate("TestSetFile", "写入文件时出错（磁盘可能已满）");
    return {};
}
