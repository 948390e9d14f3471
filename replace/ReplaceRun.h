#pragma once

#include "RegexRunner.h"

#include <QString>

// What the replace page reads from its boxes and the option check boxes.
struct ReplaceInputs
{
    QString pattern;
    bool ignoreCase = false;
    bool multiline = false;
    bool global = false;
    QString text;         // the text to rewrite
    QString replacement;
};

// What the page shows after a run: the text for the result box, whatever it is (the empty
// text on any failure), and the header above it, which names a rejected expression or a run
// stopped by the engine's work budget and is the plain black "替换结果" otherwise.
struct ReplaceOutcome
{
    static constexpr quint32 Black = 0x000000;
    static constexpr quint32 Red = 0xFF0000;

    QString result;
    QString header;
    quint32 colour = Black;  // #RRGGBB
};

// One substitution with a runner the caller made (and destroys after the run):
// RegexRunner::Create with the pattern and the three flags, then RegexRunner::Replace.
ReplaceOutcome ReplaceRun(RegexRunner& runner, const ReplaceInputs& inputs);
