#pragma once

#include "RectBinding.h"

#include <QFrame>

class SymbolButton;

// The symbol bar, the frame 符框 across the top of the window: the hidden template button 符_
// and, once BuildSyntaxReference has run, one copy of it per line of the syntax table.
class SymbolBar : public QFrame
{
    Q_OBJECT

public:
    explicit SymbolBar(QWidget* parent = nullptr);

    SymbolButton* templateButton() const { return 符_; }

    // The bar and the template with their rectangles in the form's geometry.
    std::vector<RectBinding> rectBindings();

private:
    SymbolButton* 符_ = nullptr; // hidden template of the symbol buttons
};
