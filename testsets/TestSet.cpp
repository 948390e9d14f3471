/*
 * Compares what an expression gave with what a case expects or a recorded failure says, and words
 * the first difference found. The verdict and its explanation come from one place: a case is met
 * exactly when mismatch returns no text, so a new check there must return a message to count.
 */
#include "TestSet.h"

#include <QCoreApplication>

namespace {

// Counts UTF-16 units of the original text, before escaping: 40 line feeds are shown as 80
// characters.
constexpr qsizetype QuotedLength = 40;

// Why `actual` differs from `expected`; empty when they agree.
QString subMatchMismatch(const SubMatchList& expected, const SubMatchList& actual)
{
    if (expected.size() != actual.size())
        return QCoreApplication::translate("TestSet", "应有%1个子匹配，实际有%2个")
            .arg(expected.size())
            .arg(actual.size());
    for (qsizetype j = 0; j < expected.size(); ++j) {
        // A group that took no part differs from one that matched empty text. Only the first
        // difference is reported.
        if (expected[j] == actual[j])
            continue;
        const QString should =
            expected[j] ? QCoreApplication::translate("TestSet", "应为%1").arg(QuotedText(*expected[j]))
                        : QCoreApplication::translate("TestSet", "应未参与匹配");
        const QString is =
            actual[j] ? QCoreApplication::translate("TestSet", "实际为%1").arg(QuotedText(*actual[j]))
                      : QCoreApplication::translate("TestSet", "实际未参与匹配");
        //: %1 numbers the sub-match, %2 says what it should be, %3 what it is
        return QCoreApplication::translate("TestSet", "子匹配 (%1) %2，%3")
            .arg(QString::number(j + 1), should, is);
    }
    return {};
}

} // namespace

QString QuotedText(const QString& text)
{
    QString shown;
    shown.reserve(std::min(text.size(), QuotedLength) + 8);
    qsizetype taken = 0;
    for (; taken < text.size() && taken < QuotedLength; ++taken) {
        const QChar c = text[taken];
        if (c == u'\n')
            shown += QStringLiteral("\\n");
        else if (c == u'\r')
            shown += QStringLiteral("\\r");
        else if (c == u'\t')
            shown += QStringLiteral("\\t");
        else
            shown += c;
    }
    // Never leave half of a surrogate pair at the cut.
    if (taken < text.size() && text[taken - 1].isHighSurrogate())
        shown.chop(1);
    // The count is not lowered when half a pair is dropped, so the ellipsis still appears.
    if (taken < text.size())
        shown += QChar(0x2026);
    return QChar(0x201C) + shown + QChar(0x201D);
}

bool RecordedWeakness::sameAs(const CaseOutcome& outcome) const
{
    if (!found)
        return !outcome.matched;
    if (!outcome.matched || outcome.match != *found)
        return false;
    // A record without sub-matches accepts whatever the groups hold.
    return !subMatches || *subMatches == outcome.subMatches;
}

bool TestCase::isMetBy(const CaseOutcome& outcome) const
{
    return mismatch(outcome).isEmpty();
}

QString TestCase::mismatch(const CaseOutcome& outcome) const
{
    if (expect == Expect::NoMatch) {
        if (!outcome.matched)
            return {};
        return QCoreApplication::translate("TestSet", "不应匹配，实际匹配到%1")
            .arg(QuotedText(outcome.match));
    }
    if (!outcome.matched)
        return QCoreApplication::translate("TestSet", "应匹配，实际没有匹配");
    // The match is compared before its sub-matches; a case that states neither is met by any
    // match.
    if (match && *match != outcome.match)
        return QCoreApplication::translate("TestSet", "应匹配到%1，实际匹配到%2")
            .arg(QuotedText(*match), QuotedText(outcome.match));
    if (subMatches)
        return subMatchMismatch(*subMatches, outcome.subMatches);
    return {};
}
