#pragma once

class MainWindow;

// The step debugger of the search page: F5, "调试此匹配" in the result table's menu and "从光标处
// 调试" in the menu of 搜索文本 replay the attempt of 表达式, with the window's options, from the
// start of the current row's match (in the text that run searched) or from the caret in
// 搜索文本. In the per-line mode the attempt runs on the line alone, as the search did.
void wireDebugger(MainWindow& window);
