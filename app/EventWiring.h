#pragma once

class MainWindow;

// Connects the events of the main window that run the search and replace workbench: the
// option check boxes (AutoPreviewDispatch), the text-changed rules of the two input pages, the
// options-bar rule of the page tabs and the pages' run labels. The pages connect their own box
// actions and row copying.
void wireMainWindowEvents(MainWindow& window);

// Runs the preview of the current page when 自动预览 is ticked: the search on page 0, the
// substitution on any other page.
void AutoPreviewDispatch(MainWindow& window);
