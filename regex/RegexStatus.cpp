#include "RegexStatus.h"

QString DescribeRejection(const RegexStatus& status)
{
    QString text = status.message;
    if (status.position >= 0) {
        const QString where = QStringLiteral("第%1个字符").arg(status.position + 1);
        if (!text.contains(where))
            text += (text.isEmpty() ? QString() : QStringLiteral("，")) + where;
    }
    return text;
}
