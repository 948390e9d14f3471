/*
 * Only a syntax failure sets a mark; a negative position is moved to 0, the text's start.
 */
#include "RejectionMark.h"

#include "EditBox.h"

#include <algorithm>

void ShowRejection(EditBox* expressionBox, const RegexStatus& status)
{
    if (status.kind != RegexFailure::Syntax) {
        expressionBox->clearErrorMark();
        return;
    }
    expressionBox->setErrorMark(std::max(status.position, 0), DescribeRejection(status));
}
