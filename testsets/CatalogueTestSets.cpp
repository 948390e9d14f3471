#include "CatalogueTestSets.h"

#include "TestSetFile.h"

#include <QDir>

QString catalogueTestSetDirectory()
{
    return QStringLiteral(":/testsets/catalogue");
}

QList<TestSet> catalogueTestSets()
{
    QList<TestSet> sets;
    const QDir directory(catalogueTestSetDirectory());
    // The file names begin with the item's place in the catalogue, so the name order is the
    // catalogue's order.
    for (const QString& name : directory.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        TestSetParse parsed = readTestSetFile(directory.filePath(name));
        if (parsed.set)
            sets.append(std::move(*parsed.set));
    }
    return sets;
}

std::optional<TestSet> catalogueTestSet(const QString& title)
{
    for (TestSet& set : catalogueTestSets()) {
        if (set.title == title)
            return std::move(set);
    }
    return std::nullopt;
}
