#pragma once

#include "MatchExport.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <memory>

class MatchCollection;

// The form a result table is exported in, from the chosen file's suffix: .tsv and .jsonl (or
// .json) as they say, anything else, no suffix included, CSV. Case does not matter.
ExportFormat exportFormatForPath(const QString& path);

// The filter of the save dialog for an export, CSV first.
QString exportFileFilter();

// Exports the matches of a search to a file on a worker thread, so that a table of millions of
// rows does not hold up the window. One export at a time: a new one gives up the one under way,
// whose file is then left as it was.
class ResultExporter : public QObject
{
    Q_OBJECT

public:
    explicit ResultExporter(QObject* parent = nullptr);
    // Gives up the export under way and waits for its worker.
    ~ResultExporter() override;

    void start(const QString& path, std::shared_ptr<const MatchCollection> matches, ExportFormat format);
    bool running() const { return m_running; }

signals:
    // The export to path has ended: `failure` is empty when the file was written, otherwise it
    // says why not (describeSaveFailure).
    void finished(const QString& path, const QString& failure);

private:
    void giveUp();

    QThreadPool m_pool;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    bool m_running = false;
};
