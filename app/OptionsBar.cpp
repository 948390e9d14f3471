#include "OptionsBar.h"

#include "CatalogueComboBox.h"

#include <QCheckBox>

namespace {

QCheckBox* optionBox(const char* name, QWidget* parent, bool ticked)
{
    auto* box = new QCheckBox(QString::fromUtf8(name), parent);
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
    经典正则组->setEditText(QStringLiteral("经典正则表达式"));
    忽略大小写 = optionBox("忽略大小写", this, true);
    匹配多行 = optionBox("匹配多行", this, false);
    全局匹配 = optionBox("全局匹配", this, true);
    自动预览 = optionBox("自动预览", this, true);

    // clicked is raised by the user's clicks only, not by writes of the ticked state.
    for (QCheckBox* option : {忽略大小写, 匹配多行, 全局匹配, 自动预览})
        connect(option, &QCheckBox::clicked, this, &OptionsBar::optionClicked);
}

MatchOptions OptionsBar::matchOptions() const
{
    return {忽略大小写->isChecked(), 匹配多行->isChecked(), 全局匹配->isChecked()};
}

bool OptionsBar::autoPreview() const
{
    return 自动预览->isChecked();
}

std::vector<RectBinding> OptionsBar::rectBindings()
{
    using G = FormGeometry;
    return {{&G::框4, this},          {&G::经典正则组, 经典正则组}, {&G::忽略大小写, 忽略大小写},
            {&G::匹配多行, 匹配多行}, {&G::全局匹配, 全局匹配},     {&G::自动预览, 自动预览}};
}
