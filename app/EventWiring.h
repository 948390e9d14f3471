#pragma once

class MainWindow;

// Connects the events of the main window that run the search and replace workbench: the
// option check boxes (AutoPreviewDispatch), the text-changed rules of the five input boxes,
// the options-bar rule of the page tabs, the run and copy labels, the clear, paste and copy
// labels of the boxes, and the selection of 搜索结果, whose current row shows its match in
// 搜索文本. Nothing else of the window is connected here.
void WireMainWindowEvents(MainWindow& window);

// Runs the preview of the current page when 自动预览 is ticked: the search on page 0, the
// substitution on any other page.
void AutoPreviewDispatch(MainWindow& window);
