/*
 * Draws the form's captioned labels and its hyperlink boxes, and turns left presses into signals.
 * A FormLabel paints itself without QLabel's drawing: the free stretch between the covering labels
 * gives the caption's rectangle, whose width decides whether the text is cut, and the tooltip
 * follows from that cut. End labels are children placed from the right edge; adding, resizing,
 * showing or hiding one lays them out again, while a changed caption needs the owner to call
 * layOutEndLabels.
 */
#include "FormLabels.h"

#include <QDesktopServices>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QUrl>

#include <algorithm>

namespace {

QColor designTextColor(FormLabel::Kind kind)
{
    switch (kind) {
    case FormLabel::Kind::Header:
        return QColor(0x00, 0x00, 0x00);
    case FormLabel::Kind::Action:
        return QColor(0x00, 0x00, 0xFF);
    case FormLabel::Kind::Run:
        return QColor(0xFF, 0xFF, 0x00);
    }
    return {};
}

const QColor BorderColor(0x80, 0x80, 0x80);

} // namespace

FormLabel::FormLabel(Kind kind, const QString& text, QWidget* parent) : QLabel(text, parent), m_kind(kind)
{
    setAlignment(Qt::AlignCenter);
    setWordWrap(false);
    setTextColor(designTextColor(kind));
    if (kind != Kind::Header)
        setCursor(Qt::PointingHandCursor);
}

QColor FormLabel::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void FormLabel::setTextColor(const QColor& color)
{
    // All three colour groups are set, so the caption keeps its colour when the window loses focus
    // or the label is disabled.
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::WindowText, color);
    setPalette(p);
}

QList<QColor> FormLabel::gradientColors() const
{
    if (m_kind == Kind::Run)
        return {QColor(0x00, 0x00, 0xFF), QColor(0x00, 0x00, 0xFF), QColor(0xFF, 0xFF, 0xFF)};
    return {QColor(0xFF, 0xFF, 0xFF), QColor(0xEC, 0xEC, 0xEC), QColor(0xEC, 0xEC, 0xEC)};
}

void FormLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    const QList<QColor> stops = gradientColors();
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    // Spreads the stops evenly: three of them fall at 0, 0.5 and 1, so a run label stays blue down
    // to its middle and then fades to white. The division needs at least two stops.
    for (int i = 0; i < stops.size(); ++i)
        gradient.setColorAt(qreal(i) / qreal(stops.size() - 1), stops[i]);
    painter.fillRect(r, gradient);
    painter.setPen(BorderColor);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so it is shrunk
    // to keep the right and bottom edges visible.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.setPen(textColor());
    painter.setFont(font());
    painter.drawText(captionRect(), Qt::AlignCenter | Qt::TextSingleLine, shownCaption());
}

void FormLabel::setCoveredLeft(int pixels)
{
    if (pixels == m_coveredLeft)
        return;
    m_coveredLeft = pixels;
    update();
}

void FormLabel::addEndLabel(FormLabel* label)
{
    if (!label || m_endLabels.contains(label))
        return;
    m_endLabels.append(label);
    // Taking a new parent hides a widget, so the owner has to show the label after adding it.
    label->setParent(this);
    label->installEventFilter(this);
    layOutEndLabels();
    update();
}

bool FormLabel::eventFilter(QObject* watched, QEvent* event)
{
    // These events tell of a label's own show or hide even while the header is not on screen,
    // matching isVisibleTo below. The event is passed on, not consumed.
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) &&
        std::any_of(m_endLabels.cbegin(), m_endLabels.cend(),
                    [watched](const FormLabel* label) { return label == watched; })) {
        layOutEndLabels();
        update();
    }
    return QLabel::eventFilter(watched, event);
}

void FormLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    layOutEndLabels();
}

void FormLabel::layOutEndLabels()
{
    // In a header 200 wide, labels with texts of 24 and 30 pixels become 40 and 46 wide, at x 160
    // and 114. With the first hidden, the second moves to 154.
    int right = width();
    for (FormLabel* label : std::as_const(m_endLabels)) {
        const int w = label->fontMetrics().horizontalAdvance(label->text()) + 16;
        label->setGeometry(right - w, 0, w, height());
        if (label->isVisibleTo(this))
            right -= w;
    }
    update();
}

QRect FormLabel::freeRect() const
{
    QRect r = rect().adjusted(1, 1, -1, -1);
    r.setLeft(std::max(r.left(), m_coveredLeft));
    for (const FormLabel* label : m_endLabels) {
        if (label->isVisibleTo(this))
            r.setRight(std::min(r.right(), label->x() - 1));
    }
    return r;
}

// With a header 200 wide and a text of 60, the centred caption spans 70 to 129. If 90 pixels are
// covered on the left, the free stretch is 90 to 198 and the caption starts at 114.
QRect FormLabel::captionRect() const
{
    const QRect whole = rect().adjusted(1, 1, -1, -1);
    const QRect free = freeRect();
    const int textWidth = fontMetrics().horizontalAdvance(text());
    // Centred on the whole header, as the form lays it, while that keeps it clear of the labels;
    // centred on the free stretch otherwise, and no wider than it.
    const int left = whole.left() + (whole.width() - textWidth) / 2;
    if (left >= free.left() && left + textWidth - 1 <= free.right())
        return {left, whole.top(), textWidth, whole.height()};
    const int width = std::min(textWidth, free.width());
    return {free.left() + (free.width() - width) / 2, whole.top(), width, whole.height()};
}

QString FormLabel::shownCaption() const
{
    const int width = captionRect().width();
    // elidedText measures with fractional advances and may cut a text exactly as wide as the
    // rectangle: only a text that is wider is cut.
    if (fontMetrics().horizontalAdvance(text()) <= width)
        return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, width);
}

QString FormLabel::captionToolTip() const
{
    return shownCaption() == text() ? QString() : text();
}

bool FormLabel::event(QEvent* event)
{
    // A tooltip set on the label itself takes precedence and is left to QLabel.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const QString tip = captionToolTip();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
        return true;
    }
    return QLabel::event(event);
}

void FormLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed();
    QLabel::mousePressEvent(event);
}

HyperlinkBox::HyperlinkBox(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    setPalette(p);
}

void HyperlinkBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Emitted before the address is read, so a directly connected slot can still change what
        // is opened.
        emit pressed();
        if (!m_address.isEmpty())
            QDesktopServices::openUrl(QUrl(m_address));
    }
    QLabel::mousePressEvent(event);
}
