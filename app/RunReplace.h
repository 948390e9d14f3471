#pragma once

#include "MatchOptions.h"

class ReplacePage;

// The substitution of the replace page: rewrites 替换文本 by 匹配表达式, the options and
// 替换表达式 into 替换结果, and names a rejected expression or a budget stop in 标签7. Does
// nothing until ReadyFlag is raised; never touches the search page. The matches that the run
// replaced are highlighted in 替换文本 (none after a failure); a rejected expression is marked
// in 匹配表达式 at the engine's position, with its description as the box's tooltip.
// The engine runs on the page's worker (ReplacePage::runs), as RunSearch's does.
void RunReplace(ReplacePage& page, const MatchOptions& options);
