/*
 * Builds a frameless bar around one hidden template button and pairs both widgets with their
 * rectangle members in FormGeometry.
 */
#include "SymbolBar.h"

#include "SymbolButton.h"

SymbolBar::SymbolBar(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("符框"));
    setFrameShape(QFrame::NoFrame);
    符_ = new SymbolButton(QStringLiteral("_"), this);
    符_->setObjectName(QStringLiteral("符_"));
    符_->hide();
}

std::vector<RectBinding> SymbolBar::rectBindings()
{
    using G = FormGeometry;
    return {{&G::符框, this}, {&G::符_, 符_}};
}
