#pragma once

#include <QTextBlock>

#include <memory>
#include <vector>

class QTextLayout;

// Keeps what Qt computed to draw the long lines on screen. A QTextLayout throws away its
// characters' analysis and shaped glyphs after every layout and every draw, and computes them
// again, for the whole line, the next time it draws or places the caret: for a line of a million
// characters that is tens of milliseconds for each paint of the box, whatever the paint shows,
// so every blink of the caret and every repaint after a run in another box costs that much.
// A layout with its cache enabled keeps them until its text changes. Only the lines on screen
// keep theirs; a line that leaves the screen lets go of it at once, so the memory held is that of
// the lines shown, not of every long line ever shown.
class LongLineLayouts
{
public:
    LongLineLayouts();
    ~LongLineLayouts();
    LongLineLayouts(const LongLineLayouts&) = delete;
    LongLineLayouts& operator=(const LongLineLayouts&) = delete;

    // Before a paint, for each long block on screen before it is laid out for the paint: the
    // block keeps its layout from now on.
    void keep(QTextBlock block);
    // Then, with `shown` the blocks kept for this paint: every other block that kept its layout
    // lets go of it.
    void letGoOfOthers(const std::vector<QTextBlock>& shown);

    // The document is being replaced: what its blocks keep goes with it, and nothing here
    // refers to them any more.
    void forgetDocument();

    // How many blocks keep their layouts; for inspection.
    int keptCount() const;

    struct Registry;

private:
    std::shared_ptr<Registry> m_registry;
};
