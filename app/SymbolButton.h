#pragma once

#include <QPushButton>

// A flat button of the symbol bar: the caption in a small fixed-pitch font, six pixels per
// character, painted without the style's padding so that a button 6 x n + 5 pixels wide shows
// its n characters whole; a frame appears while the mouse is over it or it is pressed.
class SymbolButton : public QPushButton
{
    Q_OBJECT

public:
    explicit SymbolButton(const QString& text, QWidget* parent = nullptr);

    // The 1-based index of the button's entry of SyntaxEntries (the form's tag); 0 for none.
    int entry() const { return m_entry; }
    void setEntry(int entry) { m_entry = entry; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_entry = 0;
};

// A copy of the template button: a new button in the template's container with the template's
// settings, place, size, visibility, look and entry. The caller connects its clicked signal.
SymbolButton* copySymbolButton(const SymbolButton& templateButton);
