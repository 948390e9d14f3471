#pragma once

class SearchPage;

// Put every row of 搜索结果, or the selected rows in list order, on the clipboard as lines
// of cells joined by ";" and separated by CR LF; with nothing to copy the clipboard receives
// the empty text.
void CopyAllRows(const SearchPage& page);
void CopySelectedRows(const SearchPage& page);
