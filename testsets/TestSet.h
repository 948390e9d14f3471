#pragma once

#include "MatchOptions.h"

#include <QList>
#include <QString>

#include <optional>

// The sub-matches of a match in order, from sub-match 1; std::nullopt for a group that took no
// part in the match.
using SubMatchList = QList<std::optional<QString>>;

// What an expression gives for the text of one case: whether it matches and, when it does,
// its first match and that match's sub-matches.
struct CaseOutcome
{
    bool matched = false;
    QString match;
    SubMatchList subMatches;

    bool operator==(const CaseOutcome&) const = default;
};

// How the expression is known to fail a case: what it finds there (nothing, when `found` is
// absent) and, when recorded, the sub-matches of that match.
struct RecordedWeakness
{
    std::optional<QString> found;
    std::optional<SubMatchList> subMatches;

    bool operator==(const RecordedWeakness&) const = default;

    // Whether `outcome` is exactly this failure.
    bool sameAs(const CaseOutcome& outcome) const;
};

// One text the expression must match ("应匹配") or must not match ("不应匹配"). A case that
// must match may say what its first match must be and what that match's sub-matches must be.
struct TestCase
{
    enum class Expect
    {
        Match,
        NoMatch
    };

    QString text;
    Expect expect = Expect::Match;
    std::optional<QString> match;
    std::optional<SubMatchList> subMatches;
    QString note; // what the case shows, for the reader
    // A known weak point of the expression: the case states what a good expression would do and
    // the record how this one fails it. Such a case is expected to fail exactly so.
    std::optional<RecordedWeakness> weakness;

    bool operator==(const TestCase&) const = default;

    // Whether `outcome` meets the expectation.
    bool isMetBy(const CaseOutcome& outcome) const;
    // Why `outcome` does not meet the expectation, in the window's words; empty when it does.
    QString mismatch(const CaseOutcome& outcome) const;
};

// An expression, its options and the cases it is checked against; the title names the set
// (the catalogue's sets carry the title of their item).
struct TestSet
{
    QString title;
    QString expression;
    MatchOptions options;
    QList<TestCase> cases;

    bool operator==(const TestSet&) const = default;
};

// "“text”" for a text shown inside a message: line breaks and tabs written as \r, \n and \t,
// and a long text cut after 40 characters with "…".
QString QuotedText(const QString& text);
