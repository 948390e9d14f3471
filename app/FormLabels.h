#pragma once

#include <QColor>
#include <QLabel>

// The labels of the form: the header above each box, the small blue action labels lying over
// its left end ("清空", "粘贴", "复制", "复选") and the yellow-on-blue run labels ("搜索",
// "替换"). Each is a one-line caption centred on a vertical gradient inside a one-pixel border.
// pressed() is raised when the left mouse button goes down over the label.
class FormLabel : public QLabel
{
    Q_OBJECT

public:
    enum class Kind
    {
        Header,
        Action,
        Run
    };

    FormLabel(Kind kind, const QString& text, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }

    // The caption's colour (black for headers, #0000FF for actions, #FFFF00 for runs in the
    // form); the search run writes red or black into the result header.
    QColor textColor() const;
    void setTextColor(const QColor& color);

    // The gradient stops from top to bottom, as the form gives them for this kind.
    QList<QColor> gradientColors() const;

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Kind m_kind;
};

// A hyperlink box: blue underlined caption with the hand cursor. pressed() is raised when the
// left mouse button goes down over it; when the box has an address, the press also opens it
// with the desktop's handler. An empty address opens nothing.
class HyperlinkBox : public QLabel
{
    Q_OBJECT

public:
    explicit HyperlinkBox(const QString& text, QWidget* parent = nullptr);

    QString address() const { return m_address; }
    void setAddress(const QString& address) { m_address = address; }

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_address;
};
