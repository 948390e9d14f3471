/*
 * Writes a run's caption to a header, and its error mark and match highlights to the edit boxes.
 */
#include "RunOutcome.h"

#include "EditBox.h"
#include "FormLabels.h"

#include <algorithm>

void showRunCaption(FormLabel* header, const RunCaption& caption)
{
    // The order of the two writes does not show: nothing is painted between them.
    header->setTextColor(caption.warning ? QColor(0xFF, 0x00, 0x00) : QColor(0x00, 0x00, 0x00));
    header->setText(caption.text);
}

void showRunMarks(EditBox* expressionBox, EditBox* textBox, const RegexStatus& status,
                  std::shared_ptr<const MatchCollection> matches)
{
    if (status.kind == RegexFailure::Syntax)
        expressionBox->setErrorMark(std::max(status.position, 0), describeRejection(status));
    else
        expressionBox->clearErrorMark();
    // A failed run leaves the highlights alone, so callers clear the former ones first.
    if (status.ok())
        textBox->setMatchHighlights(std::move(matches));
}
