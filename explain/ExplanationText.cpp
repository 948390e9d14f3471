/*
 * Puts explanation lines into words for the tree and for tooltips. lineDescription() switches on
 * the line's kind and lets a helper describe it, lineSource() gives the construct's shortened
 * source, lineText() joins the two, and tokenTip() goes from a token to its line's text. Nothing
 * is stored between calls: all input comes from the analysis. Line and token indexes are used
 * unchecked, so callers must pass ones that exist. The wording goes through translate() at each
 * call and so follows the translators installed at that time.
 */
#include "ExplanationText.h"

#include "CharSet.h"
#include "PatternTranslator.h"
#include "RegexStatus.h"

#include <QCoreApplication>
#include <QStringList>

namespace Explain {

namespace {

using Kind = ExplanationLine::Kind;

// Longer source text is shown as its start, "…" and its end.
constexpr int SourceShown = 40;
// A class lists this many members and then says how many there are.
constexpr int ItemsShown = 8;
// A run of text is quoted up to this length.
constexpr int RunShown = 40;

QString hex(char16_t c)
{
    // Pads to four digits, so 0x0A becomes U+000A.
    return QStringLiteral("U+") + QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

QString quoted(QStringView text)
{
    return QStringLiteral("“") + text.toString() + QStringLiteral("”");
}

// A character named by its quoted self: 字符“a”.
QString characterQuoted(QStringView text)
{
    return QCoreApplication::translate("ExplanationText", "字符%1").arg(quoted(text));
}

QString ignoringCase(const QString& description)
{
    return QCoreApplication::translate("ExplanationText", "%1，不区分大小写").arg(description);
}

// Characters that show as themselves between quotes: no blanks, separators or controls.
bool printable(char16_t c)
{
    const QChar q(c);
    // isPrint() rejects only controls and the like; spaces and separators pass it, so they are
    // ruled out by category.
    return q.isPrint() && q.category() != QChar::Separator_Space && q.category() != QChar::Separator_Line &&
           q.category() != QChar::Separator_Paragraph;
}

// A character with its code point when it is not plain ASCII: “A”, “一”（U+4E00）.
QString withCode(char16_t c)
{
    // Between quotes these characters would be invisible or break the line, so they are named
    // instead.
    if (!printable(c))
        return characterName(c);
    if (c < 0x80)
        return quoted(QString(QChar(c)));
    //: A character and its code point: “一” (U+4E00)
    return QCoreApplication::translate("ExplanationText", "%1（%2）").arg(quoted(QString(QChar(c))), hex(c));
}

QString elided(QStringView text, int shown)
{
    // A shortened text is exactly `shown` characters long: with 40, the first 32, the ellipsis and
    // the last 7. Anything passed as `shown` must be above 8 for some of the start to remain.
    if (text.size() <= shown)
        return text.toString();
    return text.left(shown - 8).toString() + QStringLiteral("…") + text.right(7).toString();
}

QStringView sourceOf(const ExpressionAnalysis& a, int begin, int end)
{
    // The view borrows the pattern's characters, so it must not outlive the analysis.
    return QStringView(a.pattern()).mid(begin, end - begin);
}

QStringView tokenSource(const ExpressionAnalysis& a, int token)
{
    const Token& t = a.tokens()[std::size_t(token)];
    return sourceOf(a, t.begin, t.end);
}

bool hasCaseVariant(QStringView text)
{
    for (QChar c : text) {
        // Digits, punctuation and Chinese characters map to themselves both ways, while a letter
        // with two cases differs. This decides whether a remark about case is worth making.
        if (c.toLower() != c.toUpper())
            return true;
    }
    return false;
}

QString repetition(int min, int max, bool greedy)
{
    QString s;
    // Only the bounds are looked at, so {0,} reads like * and {1,} like +. The open upper bound is
    // tested first, before max is used as a number.
    if (max == Pattern::Infinity) {
        if (min == 0)
            s = QCoreApplication::translate("ExplanationText", "重复零次或多次");
        else if (min == 1)
            s = QCoreApplication::translate("ExplanationText", "重复一次或多次");
        else
            s = QCoreApplication::translate("ExplanationText", "至少重复%n次", nullptr, min);
    } else if (min == max) {
        // A fixed count returns before the greedy or lazy remark is added, because with nothing to
        // choose the two behave alike: "a{3}?" reads the same as "a{3}".
        return min == 0 ? QCoreApplication::translate("ExplanationText", "重复0次，等于没有这一项")
                        : QCoreApplication::translate("ExplanationText", "重复%n次", nullptr, min);
    } else if (min == 0 && max == 1) {
        s = QCoreApplication::translate("ExplanationText", "重复零次或一次");
    } else {
        s = QCoreApplication::translate("ExplanationText", "重复%1到%2次").arg(min).arg(max);
    }
    //: %1 says how often something repeats
    return (greedy ? QCoreApplication::translate("ExplanationText", "%1，尽可能多")
                   : QCoreApplication::translate("ExplanationText", "%1，尽可能少"))
        .arg(s);
}

// A description followed by how often its construct repeats.
QString repeated(const QString& description, const ExplanationLine& l)
{
    //: %1 describes a construct, %2 says how often it repeats
    return QCoreApplication::translate("ExplanationText", "%1，%2")
        .arg(description, repetition(l.min, l.max, l.greedy));
}

QString literalDescription(const ExpressionAnalysis& a, const ExplanationLine& l)
{
    // One line may cover a run of literal tokens, so the text reaches from the start of the first
    // to the end of the last.
    const QStringView text =
        sourceOf(a, a.tokens()[std::size_t(l.firstToken)].begin, a.tokens()[std::size_t(l.lastToken)].end);
    QString s;
    // Only a single character gets the remarks on {, } and ], which are syntax elsewhere. Within a
    // longer run they are simply quoted with the rest.
    if (l.firstToken == l.lastToken) {
        const char16_t c = text.front().unicode();
        switch (c) {
        case u'{':
            s = QCoreApplication::translate("ExplanationText", "字符“{”（这里构不成限定符，按普通字符匹配）");
            break;
        case u'}':
            s = QCoreApplication::translate("ExplanationText",
                                            "字符“}”（前面没有与它构成限定符的“{”，按普通字符匹配）");
            break;
        case u']':
            s = QCoreApplication::translate("ExplanationText", "字符“]”（不在字符集合里，按普通字符匹配）");
            break;
        default:
            s = printable(c) ? characterQuoted(text) : characterName(c);
            break;
        }
    } else if (text.size() <= RunShown) {
        s = QCoreApplication::translate("ExplanationText", "文字%1").arg(quoted(text));
    } else {
        // Both values go into one arg() call, which fills the markers in a single pass. With
        // chained calls, a "%2" inside the quoted text would be taken for the next marker.
        s = QCoreApplication::translate("ExplanationText", "文字%1（共%2个字符）")
                .arg(quoted(text.left(RunShown).toString() + QStringLiteral("…")),
                     QString::number(text.size()));
    }
    // Text such as "123" matches the same either way, so it gets no remark about case.
    if (a.options().ignoreCase && hasCaseVariant(text))
        s = ignoringCase(s);
    return s;
}

bool isSyntaxCharacter(char16_t c)
{
    return QStringView(u"^$\\.*+?()[]{}|/").contains(QChar(c));
}

QString escapeDescription(const ExpressionAnalysis& a, const ExplanationLine& l)
{
    const Token& t = a.tokens()[std::size_t(l.firstToken)];
    const QStringView src = tokenSource(a, l.firstToken);
    // This has to come before src.at(1), which would lie outside a one-character token.
    if (src.size() == 1)
        return QCoreApplication::translate("ExplanationText",
                                           "反斜杠“\\”本身（\\c 后面不是字母，反斜杠按字面匹配）");
    const char16_t letter = src.at(1).unicode();
    switch (letter) {
    case u'f':
    case u'n':
    case u'r':
    case u't':
    case u'v':
        return characterName(l.unit);
    case u'x':
        if (src.size() == 4)
            return QCoreApplication::translate("ExplanationText", "十六进制转义，%1").arg(withCode(l.unit));
        return QCoreApplication::translate("ExplanationText", "字母“x”本身（\\x 后面不是两位十六进制数字）");
    case u'u':
        if (src.size() == 6)
            return QCoreApplication::translate("ExplanationText", "Unicode 转义，%1").arg(withCode(l.unit));
        return QCoreApplication::translate("ExplanationText", "字母“u”本身（\\u 后面不是四位十六进制数字）");
    // Reading the third character relies on the one-character case above having taken every \c
    // that no letter follows.
    case u'c':
        //: %1 is a letter, %2 the character it stands for
        return QCoreApplication::translate("ExplanationText", "控制字符 Ctrl+%1，%2")
            .arg(QString(src.at(2).toUpper()), characterName(l.unit));
    case u'0':
        // A bare \0 is the null character; a longer form such as \012 is described as octal from
        // the line's unit.
        if (src.size() == 2)
            return characterName(0);
        return QCoreApplication::translate("ExplanationText", "八进制转义，%1").arg(withCode(l.unit));
    default:
        break;
    }
    if (letter >= u'1' && letter <= u'9') {
        // The parser read every digit before deciding that no group has that number.
        int digitsEnd = t.begin + 1;
        // The digits are read from the pattern because the token may stop sooner: in "\18" an
        // octal escape can take only the 1, yet the group that was looked for is 18. isDigit()
        // also accepts digits of other scripts, such as full-width ones, hence the second test.
        while (digitsEnd < a.pattern().size() && a.pattern().at(digitsEnd).isDigit() &&
               a.pattern().at(digitsEnd).unicode() < 0x80)
            ++digitsEnd;
        const QStringView number = sourceOf(a, t.begin + 1, digitsEnd);
        if (letter >= u'8')
            return QCoreApplication::translate(
                       "ExplanationText",
                       "数字“%1”本身；表达式里没有第%2个捕获分组，而 8 和 9 不是八进制数字")
                .arg(QString(QChar(letter)), number.toString());
        return QCoreApplication::translate("ExplanationText",
                                           "八进制转义，%1；表达式里没有第%2个捕获分组，所以不是反向引用")
            .arg(withCode(l.unit), number.toString());
    }
    if (isSyntaxCharacter(letter))
        return QCoreApplication::translate("ExplanationText", "字符%1本身（元字符加上反斜杠就变回普通字符）")
            .arg(quoted(src.mid(1)));
    // Letters with a meaning of their own in the switch above have already returned, so what
    // arrives here stands for itself.
    if ((letter >= u'a' && letter <= u'z') || (letter >= u'A' && letter <= u'Z'))
        return QCoreApplication::translate("ExplanationText",
                                           "字母%1本身（\\%2 没有特殊写法，加上反斜杠仍是它自己）")
            .arg(quoted(src.mid(1)), QString(QChar(letter)));
    if (letter == u'<')
        return QCoreApplication::translate(
                   "ExplanationText",
                   "字符%1本身（有的正则引擎用 \\< 表示单词的开头，本程序没有这种写法，反斜杠可有可无）")
            .arg(quoted(src.mid(1)));
    if (letter == u'>')
        return QCoreApplication::translate(
                   "ExplanationText",
                   "字符%1本身（有的正则引擎用 \\> 表示单词的结尾，本程序没有这种写法，反斜杠可有可无）")
            .arg(quoted(src.mid(1)));
    //: %1 names a character: “#”, a space
    return QCoreApplication::translate("ExplanationText", "%1本身（它本来就没有特殊含义，反斜杠可有可无）")
        .arg(printable(letter) ? characterQuoted(src.mid(1)) : characterName(letter));
}

QString classEscapeDescription(char16_t letter)
{
    // The default stands for \S. A further class escape needs its own case here and in
    // classEscapeItem(), or it would be described as a non-blank.
    switch (letter) {
    case u'd':
        return QCoreApplication::translate("ExplanationText", "一个数字（只认 ASCII 的 0 到 9）");
    case u'D':
        return QCoreApplication::translate("ExplanationText", "一个不是数字的字符");
    case u'w':
        return QCoreApplication::translate("ExplanationText", "一个单词字符（ASCII 字母、数字或下划线）");
    case u'W':
        return QCoreApplication::translate("ExplanationText",
                                           "一个不是单词字符的字符（汉字、空格和标点都算）");
    case u's':
        return QCoreApplication::translate(
            "ExplanationText", "一个空白字符（空格、制表符、换行符等，也认得全角空格等 Unicode 空白）");
    default:
        return QCoreApplication::translate("ExplanationText", "一个不是空白的字符");
    }
}

QString classEscapeItem(char16_t letter)
{
    // Shorter names for the same six escapes, for use where each is one member in a class's list
    // rather than a whole construct. As above, the default is \S.
    switch (letter) {
    case u'd':
        return QCoreApplication::translate("ExplanationText", "数字（\\d）");
    case u'D':
        return QCoreApplication::translate("ExplanationText", "不是数字的字符（\\D）");
    case u'w':
        return QCoreApplication::translate("ExplanationText", "单词字符（\\w）");
    case u'W':
        return QCoreApplication::translate("ExplanationText", "不是单词字符的字符（\\W）");
    case u's':
        return QCoreApplication::translate("ExplanationText", "空白字符（\\s）");
    default:
        return QCoreApplication::translate("ExplanationText", "不是空白的字符（\\S）");
    }
}

bool asciiAlphanumeric(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

QString classDescription(const ExpressionAnalysis& a, const ExplanationLine& l)
{
    // The members of an unclosed class are not listed. The unmatched flag on its opening token
    // separates a class that lacks its ] from one cut short by a fault further on.
    if (l.unclosed) {
        return a.tokens()[std::size_t(l.firstToken)].unmatched
                   ? QCoreApplication::translate("ExplanationText", "字符集合，缺少结尾的 ]")
                   : QCoreApplication::translate("ExplanationText", "字符集合，在出错的地方中断");
    }
    // The class is rebuilt as a parser node from its slice of the shared item list, so that
    // classUnits() can work out which characters it really covers.
    Pattern::Node node(Pattern::Node::Kind::Class);
    node.negated = l.negated;
    node.items.assign(a.classItems().begin() + l.firstItem,
                      a.classItems().begin() + l.firstItem + l.itemCount);
    const CharSet units = Pattern::classUnits(node, false);
    // The computed set shows what the spelling hides: "[\s\S]" covers everything, and one phrase
    // says that better than a list of members.
    if (units.isFull())
        return QCoreApplication::translate("ExplanationText", "任意一个字符，包括换行符");
    if (units.isEmpty())
        return QCoreApplication::translate("ExplanationText", "空集合，什么也不匹配");

    QStringList items;
    QString gaps;
    bool letters = false;
    for (const Pattern::ClassItem& item : node.items) {
        if (item.escape) {
            items << classEscapeItem(item.escape);
            // \d and \s hold no letter with two cases, so they do not call for the remark about
            // case; the other four do.
            letters = letters || item.escape == u'w' || item.escape == u'W' || item.escape == u'D' ||
                      item.escape == u'S';
            continue;
        }
        // The ends alone do not settle it: "[!-~]" has no letter at either end but spans the whole
        // alphabet, which the last comparison finds.
        letters = letters || hasCaseVariant(QString(QChar(item.from))) ||
                  hasCaseVariant(QString(QChar(item.to))) || (item.from <= u'z' && item.to >= u'A');
        if (item.from == item.to) {
            items << withCode(item.from);
            continue;
        }
        //: A range of characters in a class: “a”到“z”
        items << QCoreApplication::translate("ExplanationText", "%1到%2")
                     .arg(withCode(item.from), withCode(item.to));
        // A range between ASCII letters and digits counts by code: "A-z" also holds "[\]^_`".
        if (asciiAlphanumeric(item.from) && asciiAlphanumeric(item.to)) {
            // Collects what lies in the range without being a letter or digit: "[0-Z]" yields the
            // seven characters from : to @, while "[a-z]" yields nothing and adds no remark. With
            // both ends in ASCII the loop stays short, and it may stop before the last character
            // because that one is known to be alphanumeric.
            QString between;
            for (char16_t c = item.from; c < item.to; ++c) {
                if (!asciiAlphanumeric(c))
                    between += quoted(QString(QChar(c)));
            }
            if (!between.isEmpty()) {
                gaps += QCoreApplication::translate("ExplanationText", "；%1到%2按编码计算，其间的%3也算在内")
                            .arg(quoted(QString(QChar(item.from))), quoted(QString(QChar(item.to))), between);
            }
        }
    }
    //: Between the members a class lists
    const QString separator = QCoreApplication::translate("ExplanationText", "、");
    QString listed;
    if (items.size() > ItemsShown) {
        // The count has to be taken before the list is cut: a class of 11 members shows 8 and says
        // 11.
        const qsizetype all = items.size();
        items = items.mid(0, ItemsShown);
        //: %1 lists the first members of a class, %2 is how many it has in all
        listed = QCoreApplication::translate("ExplanationText", "%1等%2项")
                     .arg(items.join(separator), QString::number(all));
    } else {
        listed = items.join(separator);
    }
    QString s = l.negated
                    ? QCoreApplication::translate("ExplanationText", "集合以外的任意一个字符：%1").arg(listed)
                    : QCoreApplication::translate("ExplanationText", "集合中的任意一个字符：%1").arg(listed);
    // Unlike the dot, "[^a]" also matches a line break, which is easily overlooked. "[^\n]"
    // excludes it and gets no such remark.
    if (l.negated && units.contains(u'\n'))
        s = QCoreApplication::translate("ExplanationText", "%1；没有列出的换行符也算").arg(s);
    // The remarks on ranges are kept apart from the list, so they appear even when the range
    // itself was cut off after the eighth member.
    s += gaps;
    if (a.options().ignoreCase && letters)
        s = QCoreApplication::translate("ExplanationText", "%1；不区分大小写").arg(s);
    return s;
}

// Whether a construct around the line (not the line itself) repeats more than once.
bool insideRepetition(const ExpressionAnalysis& a, const ExplanationLine& l)
{
    // The walk starts at the parent, which leaves out the line's own quantifier. In "(?:(a)|b){2}"
    // the inner group climbs through its branch to the outer group and finds max 2; an outer "?"
    // has max 1 and does not count.
    for (int p = l.parent; p >= 0; p = a.lines()[std::size_t(p)].parent) {
        const ExplanationLine& up = a.lines()[std::size_t(p)];
        if (up.quantified && up.max > 1)
            return true;
    }
    return false;
}

int branchCount(const ExpressionAnalysis& a, const ExplanationLine& l)
{
    // Branches outside any group have no parent line, so for "a|b" the siblings are the top lines.
    // Only lines of the branch kind are counted, whatever else stands beside them.
    const std::vector<int>& siblings =
        l.parent >= 0 ? a.lines()[std::size_t(l.parent)].children : a.topLines();
    int n = 0;
    for (int s : siblings)
        n += a.lines()[std::size_t(s)].kind == Kind::Branch;
    return n;
}

QString groupDescription(const ExpressionAnalysis& a, const ExplanationLine& l)
{
    QString s;
    // The capture text contains %1 twice; a single arg() fills both, since it replaces every copy
    // of the lowest-numbered marker.
    switch (l.group) {
    case GroupKind::Capture:
        //: 子匹配文本 (%1) is the title of the group's column in the results
        s = QCoreApplication::translate("ExplanationText", "第%1个捕获分组，即结果表中的 子匹配文本 (%1)")
                .arg(l.number);
        break;
    case GroupKind::Lookahead:
        s = QCoreApplication::translate("ExplanationText",
                                        "肯定向前查看：此处往后能匹配括号里的内容才成立，它不吃字符");
        break;
    case GroupKind::NegativeLookahead:
        s = QCoreApplication::translate("ExplanationText",
                                        "否定向前查看：此处往后匹配不了括号里的内容才成立，它不吃字符");
        break;
    default:
        s = QCoreApplication::translate("ExplanationText",
                                        "非捕获分组：把括号里的内容组成一个整体，不产生子匹配");
        break;
    }
    // The first child is enough to tell whether the group holds alternatives: for "(a|b)" it is a
    // branch, and the text then speaks of two.
    if (!l.children.empty() && a.lines()[std::size_t(l.children.front())].kind == Kind::Branch)
        s = QCoreApplication::translate("ExplanationText", "%1，其中的%2个分支任选其一")
                .arg(s, QString::number(l.children.size()));
    if (l.unclosed) {
        s = (a.tokens()[std::size_t(l.firstToken)].unmatched
                 ? QCoreApplication::translate("ExplanationText", "%1（缺少结尾的 )）")
                 : QCoreApplication::translate("ExplanationText", "%1（在出错的地方中断）"))
                .arg(s);
    }
    // The group adds its own repetition here, ahead of the remarks on what a capture keeps, and
    // lineDescription() returns this text as it is, so the repetition is not said twice.
    if (l.quantified)
        s = repeated(s, l);
    // An outer repetition goes first. In "(?:(a){2}){2}" both conditions hold, and only the fuller
    // remark, which covers rounds that skip the group, is given.
    if (l.group == GroupKind::Capture) {
        if (insideRepetition(a, l))
            s = QCoreApplication::translate(
                    "ExplanationText",
                    "%1；外层重复时，子匹配留下最后一次真正捕获到的内容，某一轮没有经过这一组也不会清空"
                    "（浏览器里的 JavaScript 会清空）")
                    .arg(s);
        else if (l.quantified && l.max > 1)
            s = QCoreApplication::translate("ExplanationText", "%1；子匹配留下最后一次捕获到的内容").arg(s);
    }
    return s;
}

QString referenceDescription(const ExpressionAnalysis& a, const ExplanationLine& l)
{
    // This is the case of "(a\1)", where the reference stands inside the group it names. An empty
    // match has no letters, so the case remark is left out too.
    if (l.referenceEmpty)
        return QCoreApplication::translate(
                   "ExplanationText",
                   "反向引用第%1个捕获分组，但这一组在这里还没有结束，所以总是匹配空字符串")
            .arg(l.number);
    //: 子匹配文本 (%1) is the title of the group's column in the results
    const QString s =
        QCoreApplication::translate("ExplanationText",
                                    "反向引用：与第%1个捕获分组（子匹配文本 (%1)）刚才取到的文字一模一样")
            .arg(l.number);
    return a.options().ignoreCase ? ignoringCase(s) : s;
}

QString rejectionText(const ExpressionAnalysis& a)
{
    // The analysis keeps only a position and a message. Packing them into a status lets
    // describeRejection() do the wording, which then need not be repeated here.
    RegexStatus status;
    status.kind = RegexFailure::Syntax;
    status.position = a.rejectionPosition();
    status.message = a.rejectionMessage();
    return QCoreApplication::translate("ExplanationText", "表达式错误：%1").arg(describeRejection(status));
}

} // namespace

QString characterName(char16_t c)
{
    // Characters with a name of their own come first, because the general tests below would catch
    // many of them too: a tab is also a control character, and U+3000 is also a space separator.
    switch (c) {
    case 0x00:
        return QCoreApplication::translate("ExplanationText", "空字符（U+0000）");
    case 0x08:
        return QCoreApplication::translate("ExplanationText", "退格符（U+0008）");
    case 0x09:
        return QCoreApplication::translate("ExplanationText", "制表符（U+0009）");
    case 0x0A:
        return QCoreApplication::translate("ExplanationText", "换行符（U+000A）");
    case 0x0B:
        return QCoreApplication::translate("ExplanationText", "垂直制表符（U+000B）");
    case 0x0C:
        return QCoreApplication::translate("ExplanationText", "换页符（U+000C）");
    case 0x0D:
        return QCoreApplication::translate("ExplanationText", "回车符（U+000D）");
    case 0x20:
        return QCoreApplication::translate("ExplanationText", "空格");
    case 0xA0:
        return QCoreApplication::translate("ExplanationText", "不换行空格（U+00A0）");
    case 0x3000:
        return QCoreApplication::translate("ExplanationText", "全角空格（U+3000）");
    case 0x2028:
        return QCoreApplication::translate("ExplanationText", "行分隔符（U+2028）");
    case 0x2029:
        return QCoreApplication::translate("ExplanationText", "段分隔符（U+2029）");
    default:
        break;
    }
    // Covers the controls below the space as well as U+007F to U+009F.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
        return QCoreApplication::translate("ExplanationText", "控制字符（%1）").arg(hex(c));
    // A char16_t is one UTF-16 unit, and a character above U+FFFF takes two, so half of one can
    // turn up alone. This must precede the isPrint() test, which surrogates fail as well and which
    // would leave only a bare code.
    if (QChar::isSurrogate(c))
        return QCoreApplication::translate("ExplanationText", "代理编码单元（%1，表情符号等字符的一半）")
            .arg(hex(c));
    // Other blanks, such as the em space U+2003, would look alike or vanish between quotes, so the
    // code tells them apart.
    if (QChar(c).category() == QChar::Separator_Space)
        return QCoreApplication::translate("ExplanationText", "空白字符（%1）").arg(hex(c));
    // What is still unprintable here, such as the format character U+FEFF, is shown by its code
    // alone.
    if (!QChar(c).isPrint())
        return hex(c);
    return quoted(QString(QChar(c)));
}

QString lineSource(const ExpressionAnalysis& a, int index)
{
    const ExplanationLine& l = a.lines()[std::size_t(index)];
    switch (l.kind) {
    // "(?:ab)+" becomes "(?:…)+", and an unclosed "(ab" becomes "(…", with no parenthesis the
    // expression does not have. The quantifier's token index is read only when the group has a
    // quantifier.
    case Kind::Group: {
        // The content has lines of its own: "(…)" stands for it, "()" when there is none.
        QString s = tokenSource(a, l.firstToken).toString();
        if (!l.children.empty())
            s += QStringLiteral("…");
        if (!l.unclosed)
            s += QLatin1Char(')');
        if (l.quantified)
            s += tokenSource(a, l.quantifierToken).toString();
        return s;
    }
    case Kind::Branch:
        // An empty branch, like the second one of "a|", has no source to show, so a placeholder
        // keeps its row from looking blank.
        return l.begin == l.end ? QCoreApplication::translate("ExplanationText", "（空）")
                                : elided(sourceOf(a, l.begin, l.end), SourceShown);
    default:
        return elided(sourceOf(a, l.begin, l.end), SourceShown);
    }
}

QString lineDescription(const ExpressionAnalysis& a, int index)
{
    const ExplanationLine& l = a.lines()[std::size_t(index)];
    QString s;
    // Kinds that break out of the switch have their repetition added at the end. Those that return
    // do without it or, like groups, have already put it in; a new kind that can be quantified has
    // to take one of these two ways.
    switch (l.kind) {
    case Kind::Literal:
        s = literalDescription(a, l);
        break;
    case Kind::Escape:
        s = escapeDescription(a, l);
        break;
    case Kind::ClassEscape:
        s = classEscapeDescription(l.unit);
        break;
    case Kind::Class:
        s = classDescription(a, l);
        break;
    case Kind::Dot:
        s = QCoreApplication::translate("ExplanationText",
                                        "除换行符（\\n、\\r、U+2028、U+2029）以外的任意一个字符");
        break;
    case Kind::LineStart:
        // The same ^ means different positions depending on the multiline option, so the text
        // follows the options stored with the analysis; $ below does likewise.
        return a.options().multiline
                   ? QCoreApplication::translate("ExplanationText",
                                                 "文本的开头和每个换行符之后（已勾选“匹配多行”），它不占字符")
                   : QCoreApplication::translate(
                         "ExplanationText",
                         "文本的开头（未勾选“匹配多行”，只在整段文本的最前面成立），它不占字符");
    case Kind::LineEnd:
        return a.options().multiline
                   ? QCoreApplication::translate("ExplanationText",
                                                 "文本的末尾和每个换行符之前（已勾选“匹配多行”），它不占字符")
                   : QCoreApplication::translate(
                         "ExplanationText",
                         "文本的末尾（未勾选“匹配多行”：即使文本以换行符结束，也只在这个换行符之后成立，"
                         "这一点与 Perl、PCRE 不同），它不占字符");
    case Kind::WordBoundary:
        return QCoreApplication::translate(
            "ExplanationText",
            "单词边界：单词字符与非单词字符之间、或单词字符与文本两头之间的位置，它不占字符"
            "（单词字符只有 ASCII 字母、数字和下划线，汉字不算）");
    case Kind::NotWordBoundary:
        return QCoreApplication::translate(
            "ExplanationText", "不是单词边界的位置，它不占字符（单词字符只有 ASCII 字母、数字和下划线，"
                               "两个汉字之间也算）");
    case Kind::BackReference:
        s = referenceDescription(a, l);
        break;
    case Kind::Group:
        return groupDescription(a, l);
    case Kind::Branch: {
        // Rows count from 0 and the text from 1: the second branch of "a|b" has row 1 and reads as
        // 2 of 2.
        s = QCoreApplication::translate("ExplanationText", "第%1个分支（共%2个）")
                .arg(l.row + 1)
                .arg(branchCount(a, l));
        if (l.children.empty())
            s = QCoreApplication::translate("ExplanationText", "%1：空分支，匹配空字符串").arg(s);
        return s;
    }
    case Kind::Rejected:
        return rejectionText(a);
    }
    return l.quantified ? repeated(s, l) : s;
}

QString lineText(const ExpressionAnalysis& a, int index)
{
    // A line without source text gives its description alone instead of one that starts with a
    // bare colon.
    const QString source = lineSource(a, index);
    const QString description = lineDescription(a, index);
    //: A construct of the expression and what it matches
    return source.isEmpty()
               ? description
               : QCoreApplication::translate("ExplanationText", "%1：%2").arg(source, description);
}

QString tokenTip(const ExpressionAnalysis& a, int token)
{
    const Token& t = a.tokens()[std::size_t(token)];
    // A closing parenthesis that closes nothing may belong to no line. It gets the error text, as
    // it would otherwise fall through to an empty tip.
    if (t.kind == TokenKind::Rejected || (t.kind == TokenKind::GroupClose && t.unmatched && t.line < 0))
        return rejectionText(a);
    // Tested ahead of the line lookup, so a | always explains the choice itself and never shows
    // the text of some line.
    if (t.kind == TokenKind::Alternation)
        return QCoreApplication::translate(
            "ExplanationText", "|：在竖线两边的分支中任选其一；各分支从左往右试，先成功的分支胜出");
    if (t.line >= 0)
        return lineText(a, t.line);
    // A token without a line has nothing to tell and yields a null string.
    return {};
}

} // namespace Explain
