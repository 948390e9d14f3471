#include "CatalogueTestSets.h"

#include "TestSetFile.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The sets as their files hold them, titled in Chinese.
QList<TestSet> setsAsWritten()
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

} // namespace

QString catalogueTestSetDirectory()
{
    return QStringLiteral(":/testsets/catalogue");
}

QString catalogueTitle(const QString& source)
{
    return QCoreApplication::translate("ClassicCatalogue", source.toUtf8().constData());
}

QList<TestSet> catalogueTestSets()
{
    QList<TestSet> sets = setsAsWritten();
    for (TestSet& set : sets)
        set.title = catalogueTitle(set.title);
    return sets;
}

std::optional<TestSet> catalogueTestSet(const QString& title)
{
    for (TestSet& set : setsAsWritten()) {
        // The Chinese title names the item too: a set saved in another language is still known.
        const QString shown = catalogueTitle(set.title);
        if (shown == title || set.title == title) {
            set.title = shown;
            return std::move(set);
        }
    }
    return std::nullopt;
}
