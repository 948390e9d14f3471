#pragma once

#include "TestSetRun.h"

#include <QString>

// The lines that tell a user which cases of a run did not go as expected, one per case, and the
// summary caption last; each line ends in a line break. Cases that pass and weak points that
// fail as recorded are not listed. When the expression gave no answer at all, one line says why
// instead of one per case.
QString failingCasesReport(const QList<TestCase>& cases, const TestSetResults& results);
