#include "FormLabels.h"

#include <QDesktopServices>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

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
    for (int i = 0; i < stops.size(); ++i)
        gradient.setColorAt(qreal(i) / qreal(stops.size() - 1), stops[i]);
    painter.fillRect(r, gradient);
    painter.setPen(BorderColor);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.setPen(textColor());
    painter.setFont(font());
    painter.drawText(r.adjusted(1, 1, -1, -1), Qt::AlignCenter | Qt::TextSingleLine, text());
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
        emit pressed();
        if (!m_address.isEmpty())
            QDesktopServices::openUrl(QUrl(m_address));
    }
    QLabel::mousePressEvent(event);
}
