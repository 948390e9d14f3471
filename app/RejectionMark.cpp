#include "RejectionMark.h"

#include "EditBox.h"

#include <algorithm>

void ShowRejection(EditBox* expressionBox, const RegexStatus& status)
{
    if (status.kind != RegexFailure::Syntax) {
        expressionBox->clearErrorMark();
        return;
    }
    QString message = status.message;
    if (status.position >= 0) {
        const QString where = QStringLiteral("第%1个字符").arg(status.position + 1);
        if (!message.contains(where))
            message += (message.isEmpty() ? QString() : QStringLiteral("，")) + where;
    }
    expressionBox->setErrorMark(std::max(status.position, 0), message);
}
