#include "MainLayout.h"

#include <initializer_list>

FormGeometry DesignFormGeometry()
{
    FormGeometry g;
    g.符框 = {0, 0, 679, 30};
    g.选择夹 = {0, 30, 679, 538};
    g.框1 = g.框2 = g.框3 = {1, 24, 679, 514};

    g.标签2 = {8, 8, 659, 24};
    g.搜索文本 = {8, 31, 659, 105};
    g.分隔条_搜索1 = {8, 136, 648, 12};
    g.标签1 = {8, 148, 659, 24};
    g.标签22 = {8, 148, 64, 24};
    g.标签8 = {71, 148, 64, 24};
    g.标签9 = {134, 148, 64, 24};
    g.表达式 = {8, 171, 659, 54};
    g.分隔条_搜索2 = {8, 225, 648, 12};
    g.标签3 = {8, 237, 659, 24};
    g.标签13 = {8, 237, 64, 24};
    g.标签12 = {71, 237, 64, 24};
    g.标签19 = {134, 237, 64, 24};
    g.搜索结果 = {8, 260, 659, 246};

    g.标签5 = {8, 8, 659, 24};
    g.替换文本 = {8, 31, 659, 105};
    g.分隔条_替换1 = {8, 136, 648, 12};
    g.标签6 = {8, 148, 659, 24};
    g.标签25 = {8, 148, 64, 24};
    g.标签14 = {71, 148, 64, 24};
    g.标签15 = {134, 148, 64, 24};
    g.匹配表达式 = {8, 171, 659, 54};
    g.分隔条_替换2 = {8, 225, 648, 12};
    g.标签4 = {8, 237, 659, 24};
    g.标签24 = {8, 237, 64, 24};
    g.标签16 = {71, 237, 64, 24};
    g.标签17 = {134, 237, 64, 24};
    g.替换表达式 = {8, 260, 659, 54};
    g.分隔条_替换3 = {8, 314, 648, 12};
    g.标签7 = {8, 326, 659, 24};
    g.标签18 = {8, 326, 64, 24};
    g.标签26 = {71, 326, 64, 24};
    g.替换结果 = {8, 349, 659, 155};

    g.语法 = {8, 9, 664, 465};
    g.超级链接框1 = {4, 482, 264, 24};
    g.超级链接框2 = {287, 481, 184, 24};
    g.超级链接框3 = {482, 480, 184, 24};
    return g;
}

namespace {

// The tops of a header label and the action labels lying over it follow the bar above them.
void placeRow(int y, std::initializer_list<LayoutRect*> labels)
{
    for (LayoutRect* label : labels)
        label->top = y;
}

}  // namespace

FormGeometry ComputeMainLayout(FormGeometry g, int W, int H, int T)
{
    // 1-2. The symbol bar across the top, the tabbed container below it.
    g.符框 = {0, 0, W, g.符框.height};
    const int h = g.符框.height;
    g.选择夹 = {0, h, W, H - h};

    // 3-4. The three page frames share one rectangle.
    g.框1 = {1, T + 4, g.选择夹.width - 2, g.选择夹.height - T - 4};
    g.框2 = g.框1;
    g.框3 = g.框1;

    // 5. Search page.
    g.搜索文本.height = g.分隔条_搜索1.top - g.搜索文本.top;
    placeRow(g.分隔条_搜索1.bottom(), {&g.标签22, &g.标签8, &g.标签9, &g.标签1});
    g.表达式.top = g.标签1.bottom() - 1;
    g.表达式.height = g.分隔条_搜索2.top - g.表达式.top;
    placeRow(g.分隔条_搜索2.bottom(), {&g.标签13, &g.标签12, &g.标签19, &g.标签3});
    g.搜索结果.top = g.标签3.bottom() - 1;
    g.搜索结果.height = g.框1.height - g.搜索结果.top - 10;

    // 6. Replace page.
    g.替换文本.height = g.分隔条_替换1.top - g.替换文本.top;
    placeRow(g.分隔条_替换1.bottom(), {&g.标签25, &g.标签14, &g.标签15, &g.标签6});
    g.匹配表达式.top = g.标签6.bottom() - 1;
    g.匹配表达式.height = g.分隔条_替换2.top - g.匹配表达式.top;
    placeRow(g.分隔条_替换2.bottom(), {&g.标签24, &g.标签16, &g.标签17, &g.标签4});
    g.替换表达式.top = g.标签4.bottom() - 1;
    g.替换表达式.height = g.分隔条_替换3.top - g.替换表达式.top;
    placeRow(g.分隔条_替换3.bottom(), {&g.标签18, &g.标签26, &g.标签7});
    g.替换结果.top = g.标签7.bottom() - 1;
    g.替换结果.height = g.框2.height - g.替换结果.top - 10;

    // 7. One common width: the page width less a margin of 8 on each side.
    const int w = g.框1.width - 2 * g.搜索文本.left;
    for (LayoutRect* r : {&g.搜索文本, &g.表达式, &g.搜索结果, &g.标签1, &g.标签2, &g.标签3, &g.标签4,
                          &g.标签5, &g.标签6, &g.标签7, &g.替换文本, &g.匹配表达式, &g.替换表达式,
                          &g.替换结果, &g.语法, &g.分隔条_替换3, &g.分隔条_替换2, &g.分隔条_替换1,
                          &g.分隔条_搜索2, &g.分隔条_搜索1})
        r->width = w;

    // 8. Syntax page: the hyperlink boxes stand on the page's bottom edge, the list above them.
    const int b = g.框3.height - g.超级链接框3.height;
    g.超级链接框3.top = b;
    g.超级链接框2.top = b;
    g.超级链接框1.top = b;
    g.语法.height = g.超级链接框3.top - g.语法.top;
    return g;
}
