#pragma once

class MainWindow;

// Colouring, bracket marks and hover explanations in the two expression boxes (表达式 and
// 匹配表达式), and the explanation window: it follows the expression box that last had the
// focus, explains with the window's 忽略大小写 and 匹配多行, and is shown and hidden by F1 and by
// the "解释" label at the right end of each expression header.
void wireExplanation(MainWindow& window);
