/*
 * Builds the catalogue box and the four option check boxes, reads their state and widens them for
 * translated captions. Each check box keeps its untranslated caption as object name, which is how
 * fitOptionTexts tells a translated box from one in the source language. That method works from
 * the geometry the boxes have when it is called, so the rectangles bound by rectBindings have to
 * be applied first.
 */
#include "OptionsBar.h"

#include "CatalogueComboBox.h"

#include <QCheckBox>
#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

// The name serves twice, as translation key and as object name, so it has to stay the exact source
// text.
QCheckBox* optionBox(const char* name, QWidget* parent, bool ticked)
{
    auto* box = new QCheckBox(QCoreApplication::translate("OptionsBar", name), parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setChecked(ticked);
    return box;
}

} // namespace

OptionsBar::OptionsBar(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("框4"));
    setFrameShape(QFrame::NoFrame);
    经典正则组 = new CatalogueComboBox(this);
    经典正则组->setObjectName(QStringLiteral("经典正则组"));
    经典正则组->setEditText(tr("经典正则表达式"));
    // The object names are the source texts, the shown texts their translations.
    忽略大小写 = optionBox(QT_TRANSLATE_NOOP("OptionsBar", "忽略大小写"), this, true);
    匹配多行 = optionBox(QT_TRANSLATE_NOOP("OptionsBar", "匹配多行"), this, false);
    全局匹配 = optionBox(QT_TRANSLATE_NOOP("OptionsBar", "全局匹配"), this, true);
    自动预览 = optionBox(QT_TRANSLATE_NOOP("OptionsBar", "自动预览"), this, true);

    // clicked is raised by the user's clicks only, not by writes of the ticked state.
    for (QCheckBox* option : {忽略大小写, 匹配多行, 全局匹配, 自动预览})
        connect(option, &QCheckBox::clicked, this, &OptionsBar::optionClicked);
}

MatchOptions OptionsBar::matchOptions() const
{
    // The braces fill MatchOptions by position, so this order has to follow its own.
    return {忽略大小写->isChecked(), 匹配多行->isChecked(), 全局匹配->isChecked()};
}

bool OptionsBar::autoPreview() const
{
    return 自动预览->isChecked();
}

void OptionsBar::fitOptionTexts()
{
    constexpr int MinimumGap = 4;
    const std::array<QCheckBox*, 4> boxes{忽略大小写, 匹配多行, 全局匹配, 自动预览};
    std::array<int, 4> widths{};
    std::array<int, 3> gaps{};
    bool wider = false;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The object name is the source text: the design's widths are the Chinese texts' own.
        const bool translated = boxes[i]->text() != boxes[i]->objectName();
        // A translated box only ever grows; an untranslated one keeps its width even where its
        // size hint asks for more.
        widths[i] =
            translated ? std::max(boxes[i]->width(), boxes[i]->sizeHint().width()) : boxes[i]->width();
        wider = wider || widths[i] > boxes[i]->width();
        // right() is x + width - 1, hence the extra 1: a box at 10, 20 wide, has right 29, and a
        // neighbour at 34 leaves a gap of 4.
        if (i + 1 < boxes.size())
            gaps[i] = boxes[i + 1]->x() - boxes[i]->geometry().right() - 1;
    }
    if (!wider)
        return;
    const int left = boxes.front()->x();
    int right = left;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        right += widths[i] + (i < gaps.size() ? gaps[i] : 0);
    // Take the excess from the widest gaps first, one pixel at a time.
    for (int excess = right - width(); excess > 0; --excess) {
        // Among equal gaps the leftmost is taken. With gaps 10, 6, 4 and an excess of 5, the first
        // goes 9, 8, 7, 6, 5, leaving 5, 6, 4. At 4 the loop stops, whatever excess remains.
        const auto widest = std::max_element(gaps.begin(), gaps.end());
        if (*widest <= MinimumGap)
            break;
        --*widest;
    }
    int x = left;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setGeometry(x, boxes[i]->y(), widths[i], boxes[i]->height());
        x += widths[i] + (i < gaps.size() ? gaps[i] : 0);
    }
}

std::vector<RectBinding> OptionsBar::rectBindings()
{
    using G = FormGeometry;
    return {{&G::框4, this},          {&G::经典正则组, 经典正则组}, {&G::忽略大小写, 忽略大小写},
            {&G::匹配多行, 匹配多行}, {&G::全局匹配, 全局匹配},     {&G::自动预览, 自动预览}};
}
