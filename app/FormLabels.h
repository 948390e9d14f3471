#pragma once

#include <QColor>
#include <QLabel>

// The labels of the form: the header above each box, the small blue action labels lying over
// its left end ("清空", "粘贴", "复制", "复选") and the yellow-on-blue run labels ("搜索",
// "替换"). Each is a one-line caption centred on a vertical gradient inside a one-pixel border.
// pressed() is raised when the left mouse button goes down over the label.
//
// A header's caption keeps clear of the labels lying over its left end and of its end label: it
// is centred on the whole header as the form has it when that leaves it clear of them, centred
// on the space between them otherwise, and cut with an ellipsis when even that space is too
// narrow, the whole caption then being the header's tooltip.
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

    // How many pixels of a header's left end the labels lying over it cover.
    void setCoveredLeft(int pixels);
    int coveredLeft() const { return m_coveredLeft; }
    // Labels of the header's own at its right end (a run's "停止", "解释"), shown and hidden by
    // their owners; the header takes each as its child and keeps them laid out side by side, the
    // first added rightmost, a hidden one taking no room. endLabel() is the first of them.
    void addEndLabel(FormLabel* label);
    FormLabel* endLabel() const { return m_endLabels.value(0); }
    const QList<FormLabel*>& endLabels() const { return m_endLabels; }
    // Lays the end labels out again after the caption of one of them has changed.
    void layOutEndLabels();
    // Where the caption is drawn (as wide as what is drawn of it) and what is drawn of it; the
    // whole caption when it is cut.
    QRect captionRect() const;
    QString shownCaption() const;
    QString captionToolTip() const;

signals:
    void pressed();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The stretch of the header clear of the labels over it, inside the border.
    QRect freeRect() const;

    Kind m_kind;
    int m_coveredLeft = 0;
    QList<FormLabel*> m_endLabels;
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
