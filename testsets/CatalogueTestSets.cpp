#include "CatalogueTestSets.h"

#include "TestSetFile.h"

#include <QDir>

QString CatalogueTestSetDirectory()
{
    return QStringLiteral(":/testsets/catalogue");
}

QList<TestSet> CatalogueTestSets()
{
    QList<TestSet> sets;
    const QDir directory(CatalogueTestSetDirectory());
    // The file names begin with the item's place in the catalogue, so the name order is the
    // catalogue's order.
    for (const QString& name : directory.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        TestSetParse parsed = ReadTestSetFile(directory.filePath(name));
        if (parsed.set)
            sets.append(std::move(*parsed.set));
    }
    return sets;
}

std::optional<TestSet> CatalogueTestSet(const QString& title)
{
    for (TestSet& set : CatalogueTestSets()) {
        if (set.title == title)
            return std::move(set);
    }
    return std::nullopt;
}
