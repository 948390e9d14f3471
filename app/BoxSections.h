#pragma once

#include "EditBox.h"
#include "FormLabels.h"
#include "MainLayout.h"
#include "RectBinding.h"
#include "SplitterBar.h"

#include <QCoreApplication>
#include <QFrame>
#include <QRect>

#include <algorithm>
#include <array>
#include <type_traits>
#include <vector>

// The search and the replace page stack their boxes the same way: a header label as wide as the
// box, up to three small labels lying over the header's left end, the box, and a splitter bar
// below every box but the last. A page describes its stack once, as a table of box sections
// naming its member components, and that table drives the building of the page, the binding of
// the layout's rectangles and the wiring of the labels.

// What a label over a header does when the left mouse button goes down on it: a box action on
// the section's edit box, or an action of the page.
enum class LabelAction
{
    Clear,
    Paste,
    Copy,
    Run,
    CopyAllRows,
    CopySelectedRows
};

template <class Page> struct HeaderSlot
{
    FormLabel* Page::*member = nullptr;
    const char* name = nullptr;
    const char* text = nullptr; // the source text, translated when the header is made
};

// A label over the header; a run label when its action is Run, an action label otherwise. A slot
// without a member is no label.
template <class Page> struct LabelSlot
{
    FormLabel* Page::*member = nullptr;
    const char* name = nullptr;
    const char* caption = nullptr; // the source text, translated when the label is made
    LabelAction action = LabelAction::Copy;
};

// The box of a section, made by the page's member of its own type (see boxSlot).
template <class Page> struct BoxSlot
{
    const char* name = nullptr;
    QWidget* (*make)(Page& page, const char* name) = nullptr;
    QWidget* (*widget)(const Page& page) = nullptr;
};

template <class Page> struct SplitterSlot
{
    SplitterBar* Page::*member = nullptr; // none below a page's last box
    const char* name = nullptr;
};

template <class Page> struct BoxSection
{
    HeaderSlot<Page> header;
    std::array<LabelSlot<Page>, 3> labels;
    BoxSlot<Page> box;
    SplitterSlot<Page> splitter;
};

namespace boxsections {

template <class> struct MemberOf;

template <class Class, class Type> struct MemberOf<Type Class::*>
{
    using Page = Class;
    using Widget = std::remove_pointer_t<Type>;
};

} // namespace boxsections

// The slot of the box kept in `member`: the box is made of the member's type, in the page.
template <auto member>
BoxSlot<typename boxsections::MemberOf<decltype(member)>::Page> boxSlot(const char* name)
{
    using Page = typename boxsections::MemberOf<decltype(member)>::Page;
    using Widget = typename boxsections::MemberOf<decltype(member)>::Widget;
    return {name,
            [](Page& page, const char* objectName) -> QWidget* {
                auto* box = new Widget(&page);
                box->setObjectName(QString::fromUtf8(objectName));
                page.*member = box;
                return box;
            },
            [](const Page& page) -> QWidget* { return page.*member; }};
}

// Makes the components of every section as children of the page, from the top down and each
// section in the order header, labels, box, bar: what is made later lies above what overlaps it,
// so the labels lie over their header and a box's border over its header's last line.
template <class Page, std::size_t N>
void buildBoxSections(Page& page, const std::array<BoxSection<Page>, N>& sections)
{
    for (const BoxSection<Page>& s : sections) {
        auto* header = new FormLabel(FormLabel::Kind::Header,
                                     QCoreApplication::translate("BoxSections", s.header.text), &page);
        header->setObjectName(QString::fromUtf8(s.header.name));
        page.*s.header.member = header;
        for (const LabelSlot<Page>& l : s.labels) {
            if (!l.member)
                continue;
            const auto kind = l.action == LabelAction::Run ? FormLabel::Kind::Run : FormLabel::Kind::Action;
            auto* label = new FormLabel(kind, QCoreApplication::translate("BoxSections", l.caption), &page);
            label->setObjectName(QString::fromUtf8(l.name));
            page.*l.member = label;
        }
        s.box.make(page, s.box.name);
        if (s.splitter.member) {
            auto* bar = new SplitterBar(&page);
            bar->setObjectName(QString::fromUtf8(s.splitter.name));
            page.*s.splitter.member = bar;
        }
    }
}

// The rectangles of the sections' components as they stand.
template <class Page, std::size_t N>
std::vector<BoxSectionGeometry> readBoxSections(const Page& page,
                                                const std::array<BoxSection<Page>, N>& sections)
{
    std::vector<BoxSectionGeometry> out;
    for (const BoxSection<Page>& s : sections) {
        BoxSectionGeometry g;
        g.header = toLayoutRect((page.*s.header.member)->geometry());
        for (const LabelSlot<Page>& l : s.labels) {
            if (l.member)
                g.labels.push_back(toLayoutRect((page.*l.member)->geometry()));
        }
        g.box = toLayoutRect(s.box.widget(page)->geometry());
        if (s.splitter.member)
            g.splitter = toLayoutRect((page.*s.splitter.member)->geometry());
        out.push_back(g);
    }
    return out;
}

// Moves the sections' components to the rectangles, section by section in the table's order.
template <class Page, std::size_t N>
void applyBoxSections(const Page& page, const std::array<BoxSection<Page>, N>& sections,
                      const std::vector<BoxSectionGeometry>& geometry)
{
    for (std::size_t i = 0; i < N && i < geometry.size(); ++i) {
        const BoxSection<Page>& s = sections[i];
        const BoxSectionGeometry& g = geometry[i];
        FormLabel* header = page.*s.header.member;
        const QRect headerRect = toQRect(g.header);
        header->setGeometry(headerRect);
        std::size_t k = 0;
        int covered = 0;
        for (const LabelSlot<Page>& l : s.labels) {
            if (l.member && k < g.labels.size()) {
                const QRect labelRect = toQRect(g.labels[k++]);
                (page.*l.member)->setGeometry(labelRect);
                if (labelRect.intersects(headerRect))
                    covered = std::max(covered, labelRect.right() + 1 - headerRect.left());
            }
        }
        header->setCoveredLeft(covered);
        s.box.widget(page)->setGeometry(toQRect(g.box));
        if (s.splitter.member && g.splitter)
            (page.*s.splitter.member)->setGeometry(toQRect(*g.splitter));
    }
}

// The header of the section whose box is `box`; nullptr for a box of no section.
template <class Page, std::size_t N>
FormLabel* headerOfBox(const Page& page, const std::array<BoxSection<Page>, N>& sections, const QWidget* box)
{
    for (const BoxSection<Page>& s : sections) {
        if (s.box.widget(page) == box)
            return page.*s.header.member;
    }
    return nullptr;
}

// Carries out a box action (Clear, Paste or Copy) on the box of the label's section.
void runBoxAction(LabelAction action, EditBox* box);

// Connects the press of every label: the box actions to their section's edit box, every other
// action to `pageAction`, which receives the action.
template <class Page, std::size_t N, class PageAction>
void connectBoxSectionLabels(Page& page, const std::array<BoxSection<Page>, N>& sections,
                             PageAction pageAction)
{
    for (const BoxSection<Page>& s : sections) {
        auto* box = qobject_cast<EditBox*>(s.box.widget(page));
        for (const LabelSlot<Page>& l : s.labels) {
            if (!l.member)
                continue;
            const LabelAction action = l.action;
            const bool onBox =
                action == LabelAction::Clear || action == LabelAction::Paste || action == LabelAction::Copy;
            if (onBox)
                QObject::connect(page.*l.member, &FormLabel::pressed, &page,
                                 [action, box] { runBoxAction(action, box); });
            else
                QObject::connect(page.*l.member, &FormLabel::pressed, &page,
                                 [pageAction, action] { pageAction(action); });
        }
    }
}

// A page made of box sections: what it tells the window about its boxes comes from its table,
// `Page::sections()`, which the page makes known to this base as a friend.
template <class Page> class BoxSectionPage : public QFrame
{
public:
    using QFrame::QFrame;

    // The header label above one of the page's boxes; nullptr for a component of another page.
    FormLabel* headerOf(const QWidget* box) const { return headerOfBox(page(), Page::sections(), box); }

    // The rectangles of the page's boxes and what lies around them, and setting them.
    std::vector<BoxSectionGeometry> sectionGeometry() const
    {
        return readBoxSections(page(), Page::sections());
    }
    void setSectionGeometry(const std::vector<BoxSectionGeometry>& geometry)
    {
        applyBoxSections(page(), Page::sections(), geometry);
    }

private:
    const Page& page() const { return static_cast<const Page&>(*this); }
};
