#include "ClassicCatalogueView.h"

#include "AppGlobals.h"
#include "CatalogueComboBox.h"
#include "InsertIntoTarget.h"
#include "MainWindow.h"
#include "OptionsBar.h"
#include "ReferenceTexts.h"
#include "TextSplit.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>

namespace {

// Raises a flag for exactly as long as a key press or a mouse release is being handled by the
// open list. The list's own handling (QComboBox's popup) turns such an event into the choice
// of an item, so an activation seen while the flag is up came from the list. The filter hands
// the event on itself, nested, so that the flag cannot outlive it.
class ListChoiceWatcher : public QObject
{
public:
    explicit ListChoiceWatcher(QComboBox* combo) : QObject(combo)
    {
        // An editable combo box has made its list already; view() only returns it.
        QAbstractItemView* list = combo->view();
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }

    bool inListEvent() const { return m_inListEvent; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_inListEvent)
            return false;
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonRelease)
            return false;
        m_inListEvent = true;
        QCoreApplication::sendEvent(watched, event);
        m_inListEvent = false;
        // Handled (and, if need be, passed on to the parents) by the nested delivery.
        event->accept();
        return true;
    }

private:
    bool m_inListEvent = false;
};

} // namespace

void BuildClassicCatalogue(MainWindow& window)
{
    QComboBox* combo = window.optionsBar().catalogue();
    const QString shownText = combo->currentText();
    for (const TablePair& line : parseTableText(ClassicCatalogueText())) {
        globals().ClassicEntries.append(ClassicEntry{line.first, line.second});
        combo->addItem(line.first, 0);
    }
    // Adding the first item makes it current; until the user chooses, none is.
    combo->setCurrentIndex(-1);
    combo->setEditText(shownText);
}

void onCatalogueItemChosen(QComboBox* combo)
{
    const int s = combo->currentIndex();
    const QList<ClassicEntry>& entries = globals().ClassicEntries;
    if (s < 0 || s >= entries.size())
        return;
    InsertIntoTarget(entries.at(s).pattern);
}

void connectCatalogueChoice(QComboBox* combo)
{
    auto* watcher = new ListChoiceWatcher(combo);
    QObject::connect(combo, &QComboBox::activated, combo, [combo, watcher] {
        if (!watcher->inListEvent())
            return;
        onCatalogueItemChosen(combo);
        if (auto* catalogue = qobject_cast<CatalogueComboBox*>(combo))
            emit catalogue->itemChosen(combo->currentIndex());
    });
}
