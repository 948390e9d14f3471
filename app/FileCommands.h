#pragma once

class MainWindow;

// The window's file commands, each asking for a file through globals()' choosers and telling of
// a failure through globals().FileNotice:
// - "打开文件…" (Ctrl+O): a text file into the current page's text box, 搜索文本 or 替换文本;
// - "保存替换结果…" (Ctrl+S on the replace page): 替换结果 in the encoding and with the line
//   ends of the file last opened into 替换文本, UTF-8 and LF without one;
// - "导出结果…" (Ctrl+E on the search page, and the context menu of 搜索结果): the result table,
//   in the form its suffix names (exportFormatForPath), on a worker.
void openFileIntoCurrentPage(MainWindow& window);
void saveReplaceResult(MainWindow& window);
void exportSearchResults(MainWindow& window);

// Makes the commands' actions, adds them to the window, to the context menus of the text boxes
// and of 搜索结果, and connects the export's end to its notice.
void wireFileCommands(MainWindow& window);
