#pragma once

#include "RegexStatus.h"

class EditBox;

// Marks a rejected expression in its box at the engine's position, with the engine's message
// as the tooltip; clears the mark for any other outcome of the run.
void ShowRejection(EditBox* expressionBox, const RegexStatus& status);
