#pragma once

#include <QString>

class BackgroundRun;
class FormLabel;

// Shows on a page how its runs go. Once a run has lasted BackgroundRun::ProgressDelayMs, the
// header above the result says so with the count found so far ("搜索结果 - 正在匹配… 已找到N项",
// a few times a second) and a "停止" label (objectName `stopName`) at the header's right end
// stops the run; the label goes when the run's result is shown or the run is given up, and the
// result's own caption replaces the progress. Returns the label, a child of the header.
FormLabel* attachRunProgress(BackgroundRun* runs, FormLabel* header, const QString& title,
                             const QString& stopName);
