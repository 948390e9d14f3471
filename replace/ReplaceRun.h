#pragma once

#include "MatchOptions.h"
#include "RegexRunner.h"

#include <QString>

// What the replace page reads from its boxes and the option check boxes.
struct ReplaceInputs
{
    QString pattern;
    MatchOptions options;
    QString text; // the text to rewrite
    QString replacement;
};

// What the page shows after a run: the text for the result box, whatever it is (the empty
// text on any failure), and the header above it, which names a rejected expression or a run
// stopped by the engine's work budget as a warning and is the plain "替换结果" otherwise.
struct ReplaceOutcome
{
    QString result;
    RunCaption header;
};

// One substitution with a runner the caller made (and destroys after the run):
// RegexRunner::Create with the pattern and the three flags, then RegexRunner::Replace.
ReplaceOutcome replaceRun(RegexRunner& runner, const ReplaceInputs& inputs);
