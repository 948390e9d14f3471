#pragma once

#include "TestSet.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A test set as a JSON file (UTF-8). The format, version 1:
//
//   {
//       "format": "tarsel-testset",            required, names the kind of file
//       "version": 1,                           required
//       "title": "…",                           optional
//       "expression": "…",                      required
//       "options": {"ignoreCase": …, "multiline": …, "global": …},   optional, each false when absent
//       "cases": [                               required, may be empty
//           {"text": "…",                        required
//            "expect": "match" | "noMatch",      required: 应匹配 / 不应匹配
//            "match": "…",                       optional (match only): the expected first match
//            "subMatches": ["…", null, …],       optional (match only): its sub-matches, null for a
//                                                group that takes no part
//            "note": "…",                        optional
//            "weakness": {"found": "…" | null,   optional: a known weak point, how the expression
//                         "subMatches": […]}}    fails the case (null: finds nothing)
//       ]
//   }
//
// Any other member, a value of the wrong type and a weak point that would not fail its case
// make the file invalid. The README describes the format for users.

struct TestSetParse
{
    std::optional<TestSet> set;
    QString error; // Chinese, saying where: "第3行第7列：…" or "第2个用例：…"
};

constexpr int TestSetFormatVersion = 1;
// A test set file is small; a larger file is not read at all.
constexpr qint64 MaxTestSetFileBytes = 16 * 1024 * 1024;

TestSetParse parseTestSet(const QByteArray& json);

// The set as the file holds it: members in the order above, one line per case, absent
// optional members left out, UTF-8 without escapes for non-ASCII text.
QByteArray serializeTestSet(const TestSet& set);

// Reads and parses a file; the error also covers a file that cannot be read.
TestSetParse readTestSetFile(const QString& path);

// Writes the file in one step (a temporary file renamed over it), so that a failed save leaves
// the former file as it was. Returns the error, empty on success.
QString writeTestSetFile(const QString& path, const TestSet& set);
