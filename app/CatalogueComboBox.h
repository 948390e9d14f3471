#pragma once

#include <QComboBox>

// The editable drop-down of the classic expressions: items stay in the order added, typing
// never adds an item, and the open list is at least 160 pixels tall and as wide as its longest
// title (at least 160 pixels).
class CatalogueComboBox : public QComboBox
{
    Q_OBJECT

public:
    static constexpr int MinimumPopupHeight = 160;
    static constexpr int MinimumPopupWidth = 160;

    explicit CatalogueComboBox(QWidget* parent = nullptr);

    void showPopup() override;

signals:
    // The user chose item `index` from the open list (not a completion nor Enter in the text
    // field); its pattern has gone into the expression box that last had the focus.
    void itemChosen(int index);
};
