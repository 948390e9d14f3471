/*
 * Picks an export's format from the file name and writes exports on a worker thread. Each export
 * has its own cancel flag, shared by the exporter, the worker and the queued report, so giving one
 * up cannot stop its successor.
 */
#include "ResultExport.h"

#include "MatchCollection.h"
#include "TextFileSave.h"
#include "ThreadHandOver.h"

#include <QCoreApplication>
#include <QFileInfo>

ExportFormat exportFormatForPath(const QString& path)
{
    // suffix() is the part after the last dot: "a.tsv.csv" is exported as CSV.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"tsv")
        return ExportFormat::Tsv;
    if (suffix == u"jsonl" || suffix == u"json")
        return ExportFormat::JsonLines;
    return ExportFormat::Csv;
}

QString exportFileFilter()
{
    return QCoreApplication::translate(
        "ResultExport", "逗号分隔 CSV (*.csv);;制表符分隔 TSV (*.tsv);;JSON Lines (*.jsonl);;所有文件 (*)");
}

ResultExporter::ResultExporter(QObject* parent) : QObject(parent)
{
    // With one thread, a new export waits until the one given up has left the worker, so two never
    // write at once.
    m_pool.setMaxThreadCount(1);
}

ResultExporter::~ResultExporter()
{
    // The flag is set before the wait, which would otherwise last for the whole export.
    giveUp();
    waitForPool(m_pool);
}

void ResultExporter::giveUp()
{
    if (m_cancel)
        m_cancel->store(true);
    m_cancel.reset();
    m_running = false;
}

void ResultExporter::start(const QString& path, std::shared_ptr<const MatchCollection> matches,
                           ExportFormat format)
{
    giveUp();
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    m_cancel = cancel;
    m_running = true;
    // The exporter outlives the worker (its destructor waits), and a call queued to it is dropped
    // when it is gone.
    startOnPool(m_pool, [this, cancel, path, matches = std::move(matches), format] {
        const FileWriteResult result = exportMatchesToFile(
            path, *matches, format, [&cancel](qint64, qint64) { return !cancel->load(); });
        const QString failure = result.ok() ? QString() : describeSaveFailure(path, result);
        // Told on the interface thread, and only about the newest export.
        postTo(this, [this, cancel, path, failure] {
            // An export may be given up after its report was queued, so the flag is tested again
            // here.
            if (cancel->load() || m_cancel != cancel)
                return;
            // Cleared before the signal, so that a slot sees running() false and may start the
            // next export.
            m_cancel.reset();
            m_running = false;
            emit finished(path, failure);
        });
    });
}
