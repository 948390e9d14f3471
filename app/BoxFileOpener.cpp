/*
 * Puts text into a box, from a file or from saved text, and shows the progress in the header.
 * open() reads through the loader; onFinished then sets a small text directly, while a large one
 * is built into a document by buildOnWorker and adopted by the box. Saved text takes the worker
 * way without a read. The pointer in m_build is both the cancel flag and the identity of the
 * current build, so whatever an older build posts is dropped. finishOpening records the file's
 * facts once its text is in.
 */
#include "BoxFileOpener.h"

#include "AppGlobals.h"
#include "BoxDocument.h"
#include "BoxText.h"
#include "EditBox.h"
#include "FormLabels.h"
#include "TextFileLoader.h"
#include "ThreadHandOver.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

#include <algorithm>

BoxFileOpener::BoxFileOpener(EditBox* box, FormLabel* header, QObject* parent)
    : QObject(parent), m_box(box), m_header(header), m_loader(new TextFileLoader(this))
{
    // m_caption stays the bare label that new captions start from; m_shownCaption is what a failed
    // or cancelled read goes back to.
    m_caption = header ? header->text() : QString();
    m_shownCaption = m_caption;
    m_shownToolTip = header ? header->toolTip() : QString();
    connect(m_loader, &TextFileLoader::progress, this, &BoxFileOpener::onReadProgress);
    connect(m_loader, &TextFileLoader::finished, this, &BoxFileOpener::onFinished);
    if (box) {
        // The watch hangs on the document, not the box, so it is made again each time the box gets
        // another one.
        watchDocument();
        connect(box, &EditBox::documentReplaced, this, &BoxFileOpener::watchDocument);
    }
    m_pool.setMaxThreadCount(1);
}

BoxFileOpener::~BoxFileOpener()
{
    // The raised flag comes first: the worker reads it between pieces, which keeps the wait short.
    cancelBuild();
    waitForPool(m_pool);
}

void BoxFileOpener::watchDocument()
{
    // Changes made while this class places text do not count as edits.
    connect(m_box->document(), &QTextDocument::contentsChange, this, [this] {
        if (!m_placingText)
            m_unchanged = false;
    });
}

void BoxFileOpener::cancelBuild()
{
    // The worker holds its own reference to the flag, so letting go here is fine; results already
    // posted no longer match m_build.
    if (m_build) {
        m_build->store(true);
        m_build.reset();
    }
    endSavedPlacement();
}

void BoxFileOpener::placeSavedText(const QString& text, const QString& source, std::function<bool()> quiet)
{
    // Must come before m_pendingText is set, because it clears the pending text of an earlier
    // placement.
    cancelBuild();
    if (!m_box)
        return;
    m_pendingText = boxTextOf(text);
    // Typing now would be lost when the built document replaces the present one.
    m_box->setReadOnly(true);
    m_percent = -1;
    m_loadingPath = source;
    onProgress(0, 1);
    // quiet is asked when the document is ready, not when the build starts; an empty function
    // counts as not quiet.
    buildOnWorker(*m_pendingText, false, [this, quiet = std::move(quiet)](BuiltBoxDocument built) {
        placeSaved(std::move(built), quiet && quiet());
    });
}

void BoxFileOpener::placeSaved(BuiltBoxDocument built, bool quiet)
{
    if (m_box) {
        // Quiet: as the settings' texts go in while the window loads, and no run starts for it.
        bool& ready = globals().ReadyFlag;
        const bool wasReady = ready;
        // Can only lower the flag: a flag that was down stays down, and the old value returns
        // after the placement.
        ready = wasReady && !quiet;
        m_placingText = true;
        disposeOfDocument(m_box->adoptDocument(std::move(built)));
        m_placingText = false;
        ready = wasReady;
    }
    endSavedPlacement();
}

void BoxFileOpener::endSavedPlacement()
{
    // With no saved text pending, as when a file's build is cancelled, the caption and the
    // read-only state are left alone.
    if (!m_pendingText)
        return;
    m_pendingText.reset();
    if (m_box)
        m_box->setReadOnly(false);
    showCaption(m_shownCaption, m_shownToolTip);
}

QString BoxFileOpener::loadingCaption(const QString& caption, const QString& fileName, int percent)
{
    // One arg() call, so that a "%2" in the file's name is left as it is.
    return tr("%1 - 正在读取 %2 %3%").arg(caption, fileName, QString::number(percent));
}

QString BoxFileOpener::openedCaption(const QString& caption, const QString& fileName, TextEncoding encoding)
{
    return QStringLiteral("%1 - %2 (%3)").arg(caption, fileName, encodingName(encoding));
}

void BoxFileOpener::open(const QString& path)
{
    cancelBuild();
    m_loadingPath = path;
    // No percentage equals -1, so the 0% caption is shown even if the last file also stopped at 0.
    m_percent = -1;
    m_buildAway = false;
    onProgress(0, 1);
    m_loader->start(path);
}

bool BoxFileOpener::isLoading() const
{
    return m_loader->isRunning() || m_build;
}

void BoxFileOpener::onReadProgress(qint64 done, qint64 total)
{
    // A file that large is built into a document on a worker after it is read: the read is the
    // first half of the way.
    m_buildAway = m_box && total >= BuildAwayFromBytes;
    // With 200 bytes in total, 100 read gives 100 of 400, or 25%; the build later goes on from
    // 50%.
    if (m_buildAway)
        onProgress(done, 2 * total);
    else
        onProgress(done, total);
}

void BoxFileOpener::onProgress(qint64 done, qint64 total)
{
    const int percent = total > 0 ? int(std::min<qint64>(100, done * 100 / total)) : 0;
    // Many reports fall on the same percentage; the header is set only when the number changes.
    if (percent == m_percent)
        return;
    m_percent = percent;
    showCaption(loadingCaption(m_caption, QFileInfo(m_loadingPath).fileName(), percent),
                QDir::toNativeSeparators(m_loadingPath));
}

void BoxFileOpener::onFinished(const TextFileContents& contents)
{
    const QString path = m_loadingPath;
    if (!contents.ok()) {
        showCaption(m_shownCaption, m_shownToolTip);
        // A cancelled read puts the caption back without a notice or a signal.
        if (contents.failure == FileFailure::Cancelled)
            return;
        const QString message = describeReadFailure(path, contents);
        if (globals().FileNotice)
            globals().FileNotice(m_box ? m_box->window() : nullptr, message);
        emit refused(path, message);
        return;
    }
    // One CR LF anywhere sets the crlf fact, even if other lines end in a bare LF.
    const OpenedFile facts{contents.encoding, contents.text.contains(QLatin1String("\r\n")),
                           contents.replacedInvalidBytes};
    if (m_buildAway) {
        buildAway(path, contents.text, facts);
        return;
    }
    if (m_box) {
        m_placingText = true;
        setBoxText(m_box, contents.text);
        m_placingText = false;
    }
    finishOpening(path, facts);
}

void BoxFileOpener::buildAway(const QString& path, const QString& text, const OpenedFile& facts)
{
    // The read was the first half of the way.
    buildOnWorker(text, true,
                  [this, path, facts](BuiltBoxDocument built) { placeBuilt(std::move(built), path, facts); });
}

void BoxFileOpener::buildOnWorker(const QString& text, bool secondHalf,
                                  std::function<void(BuiltBoxDocument)> place)
{
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    m_build = cancelled;
    // Read here, before the task starts, so that the worker never touches the box's own document.
    const BoxDocumentSetup setup = BoxDocumentSetup::of(m_box->document());
    const QPointer<BoxFileOpener> self(this);
    // What the worker tells is dropped when the opener is gone or another build began in the
    // meantime.
    startOnPool(m_pool, [self, cancelled, setup, text, secondHalf, place = std::move(place)] {
        const auto progress = [self, cancelled, secondHalf](qint64 done, qint64 total) {
            postTo(self, [self, cancelled, done, total, secondHalf] {
                if (!self || self->m_build != cancelled)
                    return;
                // The build counts in units of text, not bytes, but fills the same half: 50 of 100
                // units gives 150 of 200, or 75%.
                if (secondHalf)
                    self->onProgress(total + done, 2 * total);
                else
                    self->onProgress(done, total);
            });
        };
        // The result owns its document through a unique_ptr and cannot be copied; the shared_ptr
        // lets the posted function carry it.
        auto built = std::make_shared<BuiltBoxDocument>(buildBoxDocument(text, setup, *cancelled, progress));
        // No document means the build was cancelled, and whoever cancelled it has already tidied
        // up.
        if (!built->document)
            return;
        postTo(self, [self, cancelled, built, place] {
            if (!self || self->m_build != cancelled)
                return;
            // Cleared before placing, so that the build no longer counts as loading when opened()
            // is emitted.
            self->m_build.reset();
            place(std::move(*built));
        });
    });
}

void BoxFileOpener::placeBuilt(BuiltBoxDocument built, const QString& path, const OpenedFile& facts)
{
    if (!m_box)
        return;
    m_placingText = true;
    // The box hands back its former document, which is freed on a worker because that can take a
    // while.
    disposeOfDocument(m_box->adoptDocument(std::move(built)));
    m_placingText = false;
    finishOpening(path, facts);
}

void BoxFileOpener::finishOpening(const QString& path, const OpenedFile& facts)
{
    m_openedPath = path;
    m_encoding = facts.encoding;
    m_crlf = facts.crlf;
    m_shownCaption = openedCaption(m_caption, QFileInfo(path).fileName(), facts.encoding);
    m_shownToolTip = tr("%1\n编码：%2").arg(QDir::toNativeSeparators(path), encodingName(facts.encoding));
    if (facts.replacedInvalidBytes)
        m_shownToolTip += tr("\n有些字节不是这种编码的文字，已换成 %1").arg(QChar(0xFFFD));
    showCaption(m_shownCaption, m_shownToolTip);
    // Set after the text is in; the next edit clears it through watchDocument.
    m_unchanged = m_box != nullptr;
    emit opened(path);
}

void BoxFileOpener::showCaption(const QString& caption, const QString& toolTip)
{
    if (!m_header)
        return;
    m_header->setText(caption);
    m_header->setToolTip(toolTip);
}
