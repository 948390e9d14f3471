#include "LongLineLayouts.h"

#include <QImage>
#include <QPainter>
#include <QTextBlockUserData>
#include <QTextLayout>

#include <algorithm>

namespace {

class KeptMark;

} // namespace

struct LongLineLayouts::Registry
{
    std::vector<KeptMark*> kept;
};

namespace {

// Marks a block whose layout is kept. The document deletes the mark with its block (an edit that
// removes the block or joins it to another), which takes it off the registry. A document handed
// away to be freed elsewhere finds its registry gone and touches nothing.
class KeptMark : public QTextBlockUserData
{
public:
    KeptMark(std::weak_ptr<LongLineLayouts::Registry> registry, QTextLayout* layout)
        : registry(std::move(registry)), layout(layout)
    {
    }
    ~KeptMark() override
    {
        if (const auto r = registry.lock())
            std::erase(r->kept, this);
    }

    std::weak_ptr<LongLineLayouts::Registry> registry;
    QTextLayout* const layout; // the block's own, which lives as long as the block
    bool kept = false;
};

// A layout that does not cache frees what it computed at the end of every draw: drawing it into a
// clip above its first line draws nothing and frees it.
void letGo(QTextLayout* layout)
{
    layout->setCacheEnabled(false);
    if (layout->lineCount() == 0)
        return;
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&pixel);
    layout->draw(&painter, QPointF(0, 0), {}, QRectF(0, layout->position().y() - 4, 1, 1));
}

KeptMark* markOf(const QTextBlock& block)
{
    return dynamic_cast<KeptMark*>(block.userData());
}

} // namespace

LongLineLayouts::LongLineLayouts() : m_registry(std::make_shared<Registry>()) {}

LongLineLayouts::~LongLineLayouts() = default;

void LongLineLayouts::keep(QTextBlock block)
{
    KeptMark* mark = markOf(block);
    if (!mark) {
        mark = new KeptMark(m_registry, block.layout());
        block.setUserData(mark); // the block owns it from now on
    }
    if (mark->kept)
        return;
    mark->kept = true;
    mark->layout->setCacheEnabled(true);
    m_registry->kept.push_back(mark);
}

void LongLineLayouts::letGoOfOthers(const std::vector<QTextBlock>& shown)
{
    std::vector<KeptMark*> marks;
    marks.reserve(shown.size());
    for (const QTextBlock& block : shown)
        marks.push_back(markOf(block));
    std::vector<KeptMark*>& kept = m_registry->kept;
    for (auto it = kept.begin(); it != kept.end();) {
        KeptMark* mark = *it;
        if (std::find(marks.begin(), marks.end(), mark) != marks.end()) {
            ++it;
            continue;
        }
        mark->kept = false;
        letGo(mark->layout);
        it = kept.erase(it);
    }
}

void LongLineLayouts::forgetDocument()
{
    m_registry = std::make_shared<Registry>();
}

int LongLineLayouts::keptCount() const
{
    return int(m_registry->kept.size());
}
