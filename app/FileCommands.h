#pragma once

class MainWindow;

// The window's file commands, each asking for a file through Globals()' choosers and telling of
// a failure through Globals().FileNotice:
// - "打开文件…" (Ctrl+O): a text file into the current page's text box, 搜索文本 or 替换文本;
// - "保存替换结果…" (Ctrl+S on the replace page): 替换结果 in the encoding and with the line
//   ends of the file last opened into 替换文本, UTF-8 and LF without one;
// - "导出结果…" (Ctrl+E on the search page, and the context menu of 搜索结果): the result table,
//   in the form its suffix names (ExportFormatForPath), on a worker.
void OpenFileIntoCurrentPage(MainWindow& window);
void SaveReplaceResult(MainWindow& window);
void ExportSearchResults(MainWindow& window);

// Makes the commands' actions, adds them to the window, to the context menus of the text boxes
// and of 搜索结果, and connects the export's end to its notice.
void WireFileCommands(MainWindow& window);
