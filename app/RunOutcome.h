#pragma once

#include "RegexRunner.h"

#include <memory>

class EditBox;
class FormLabel;

// How the outcome of a run shows on its page, the same on the search and the replace page.

// The caption in the header above the result: black, or red for a warning.
void showRunCaption(FormLabel* header, const RunCaption& caption);

// After a run: a rejected expression marked in its box at the engine's position, with the
// description as the tooltip; any other outcome clears the mark, and a run that did not fail
// highlights `matches` in the box of the text it ran on.
void showRunMarks(EditBox* expressionBox, EditBox* textBox, const RegexStatus& status,
                  std::shared_ptr<const MatchCollection> matches);
