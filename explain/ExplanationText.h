#pragma once

#include "ExpressionAnalysis.h"

#include <QString>

// The texts of an explanation, made when a view asks for them and translated then: a view shows only a
// few lines at a time, so a long expression costs no text for the lines out of sight.
namespace Explain {

// The construct as a line shows it: "\d{3,4}", "(…)+", "[a-z]"; long text is shortened.
QString lineSource(const ExpressionAnalysis& a, int line);

// What the construct matches: "一个数字，重复3到4次，尽可能多".
QString lineDescription(const ExpressionAnalysis& a, int line);

// Both, as one line: "\d{3,4}：一个数字，重复3到4次，尽可能多".
QString lineText(const ExpressionAnalysis& a, int line);

// The one-line hover text of token `token`: the line of its construct, or what a "|", a
// stray ")" or the rejected part means.
QString tokenTip(const ExpressionAnalysis& a, int token);

// A character as the texts name it: “a”, 空格, 换行符（U+000A）.
QString characterName(char16_t c);

} // namespace Explain
