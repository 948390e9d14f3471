/*
 * Draws a flat, compact text button by hand, with a fill and outline only while it is pressed or
 * under the mouse, and clones such buttons from a template.
 */
#include "SymbolButton.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace {

// A fixed-pitch font whose characters are at most six pixels wide.
QFont symbolFont(const QFont& base)
{
    QFont f = base;
    f.setFamilies(
        {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono"), QStringLiteral("monospace")});
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    // One character is enough to measure in a fixed-pitch font. If M is 7 pixels wide at size 10
    // and 6 at size 9, size 9 is kept; if none fits, size 7 remains.
    for (int px = 10; px >= 7; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(QLatin1Char('M')) <= 6)
            break;
    }
    return f;
}

} // namespace

SymbolButton::SymbolButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    // Every button shares one font; finding it measures several sizes, so do that once.
    static const QFont shared = symbolFont(font());
    setFont(shared);
}

void SymbolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    if (isDown()) {
        painter.fillRect(r, palette().color(QPalette::Mid));
        painter.setPen(palette().color(QPalette::Dark));
        // The outline is drawn one pixel beyond the rectangle's width and height, so it is shrunk
        // to stay inside the button.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    } else if (underMouse()) {
        painter.fillRect(r, palette().color(QPalette::Light));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text());
}

SymbolButton* copySymbolButton(const SymbolButton& templateButton)
{
    auto* copy = new SymbolButton(templateButton.text(), templateButton.parentWidget());
    copy->setGeometry(templateButton.geometry());
    copy->setFont(templateButton.font());
    copy->setPalette(templateButton.palette());
    copy->setCursor(templateButton.cursor());
    copy->setToolTip(templateButton.toolTip());
    copy->setFocusPolicy(templateButton.focusPolicy());
    copy->setEntry(templateButton.entry());
    // Asks isHidden, not isVisible, which is also false while a parent is not shown. A copy of a
    // hidden template starts hidden.
    copy->setVisible(!templateButton.isHidden());
    return copy;
}
