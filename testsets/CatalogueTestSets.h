#pragma once

#include "TestSet.h"

#include <QList>
#include <QString>

#include <optional>

// The test sets of the classic catalogue, one per item, titled with the item's title as shown: what the
// expression is good for and its known weak points. They are kept as test set files in the
// program's resources (":/testsets/catalogue/", from testsets/catalogue/ in the sources).
QList<TestSet> catalogueTestSets();

// The set of the catalogue item with this title, as shown or in Chinese; none for a group header
// or an unknown title. The set carries the title as shown.
std::optional<TestSet> catalogueTestSet(const QString& title);

// A catalogue item's title as the window shows it: the Chinese title through the translator.
QString catalogueTitle(const QString& source);

// Where the sets are kept among the resources.
QString catalogueTestSetDirectory();
