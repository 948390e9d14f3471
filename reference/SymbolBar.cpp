#include "SymbolBar.h"

#include <QStringEncoder>

int Gb18030ByteLength(const QString& text)
{
    QStringEncoder encoder("GB18030");
    if (!encoder.isValid())
        return int(text.toUtf8().size());  // not reached with this Qt build; keeps a sane width
    const QByteArray bytes = encoder.encode(text);
    return int(bytes.size());
}

int SymbolButtonWidth(const QString& symbol)
{
    return 6 * Gb18030ByteLength(symbol) + 5;
}
