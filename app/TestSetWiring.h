#pragma once

class MainWindow;

// The test set of the search page's expression: the tool window judges its cases against
// 表达式 and the window's options as they change, the "测试集" label at the right end of the
// text's header sums the verdicts up ("测试：12/13 通过") and shows or hides the window (as
// Ctrl+T does), a catalogue item chosen for 表达式 brings its own set, and an opened test set file
// puts its expression and options in place.
void wireTestSets(MainWindow& window);
