/*
 * Dispatches a pressed label's box action to the matching edit box function.
 */
#include "BoxSections.h"

#include "BoxActions.h"

void runBoxAction(LabelAction action, EditBox* box)
{
    // Null when connectBoxSectionLabels finds the section's widget is no EditBox.
    if (!box)
        return;
    switch (action) {
    case LabelAction::Clear:
        clearBox(box);
        break;
    case LabelAction::Paste:
        pasteIntoBox(box);
        break;
    case LabelAction::Copy:
        copyBox(box);
        break;
    // Page actions: connectBoxSectionLabels hands these to pageAction instead.
    case LabelAction::Run:
    case LabelAction::CopyAllRows:
    case LabelAction::CopySelectedRows:
        break;
    }
}
