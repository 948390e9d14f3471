#include "TestSet.h"

namespace {

constexpr qsizetype QuotedLength = 40;

// Why `actual` differs from `expected`; empty when they agree.
QString subMatchMismatch(const SubMatchList& expected, const SubMatchList& actual)
{
    if (expected.size() != actual.size())
        return QStringLiteral("应有%1个子匹配，实际有%2个").arg(expected.size()).arg(actual.size());
    for (qsizetype j = 0; j < expected.size(); ++j) {
        if (expected[j] == actual[j])
            continue;
        const QString should =
            expected[j] ? QStringLiteral("应为") + QuotedText(*expected[j]) : QStringLiteral("应未参与匹配");
        const QString is =
            actual[j] ? QStringLiteral("实际为") + QuotedText(*actual[j]) : QStringLiteral("实际未参与匹配");
        return QStringLiteral("子匹配 (%1) %2，%3").arg(j + 1).arg(should, is);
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
        return QStringLiteral("不应匹配，实际匹配到") + QuotedText(outcome.match);
    }
    if (!outcome.matched)
        return QStringLiteral("应匹配，实际没有匹配");
    if (match && *match != outcome.match)
        return QStringLiteral("应匹配到%1，实际匹配到%2").arg(QuotedText(*match), QuotedText(outcome.match));
    if (subMatches)
        return subMatchMismatch(*subMatches, outcome.subMatches);
    return {};
}
