#pragma once

#include "MatchOptions.h"
#include "RectBinding.h"

#include <QCheckBox>
#include <QFrame>

class CatalogueComboBox;

// The options bar, the frame 框4 lying over the strip right of the page tabs: the catalogue of
// classic expressions and the four option check boxes, as the form ticks them.
class OptionsBar : public QFrame
{
    Q_OBJECT

public:
    explicit OptionsBar(QWidget* parent = nullptr);

    CatalogueComboBox* catalogue() const { return 经典正则组; }
    QCheckBox* ignoreCaseBox() const { return 忽略大小写; }
    QCheckBox* multilineBox() const { return 匹配多行; }
    QCheckBox* globalBox() const { return 全局匹配; }
    QCheckBox* autoPreviewBox() const { return 自动预览; }

    // The three matching options as ticked now, and whether 自动预览 is ticked.
    MatchOptions matchOptions() const;
    bool autoPreview() const;

    // The bar and its components with their rectangles in the form's geometry.
    std::vector<RectBinding> rectBindings();

    // The design's check boxes are sized for their Chinese texts, which stay as the design has
    // them. A translated text longer than its box widens it, the boxes after it moving right and
    // their gaps shrinking (to no less than MinimumGap) as far as the bar needs.
    void fitOptionTexts();

signals:
    // The user clicked one of the four check boxes (a write of the ticked state is no click).
    void optionClicked();

private:
    CatalogueComboBox* 经典正则组 = nullptr;
    QCheckBox* 忽略大小写 = nullptr;
    QCheckBox* 匹配多行 = nullptr;
    QCheckBox* 全局匹配 = nullptr;
    QCheckBox* 自动预览 = nullptr;
};
