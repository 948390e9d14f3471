#pragma once

#include "TextEncoding.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class EditBox;
class FormLabel;
class TextFileLoader;
struct BuiltBoxDocument;
struct TextFileContents;

// Opens text files into one edit box. The file is read and decoded off the interface thread
// (TextFileLoader) while the header above the box says how far the read has come; the text then
// replaces the box's text as setBoxText does, so the preview, the undo history and the settings
// treat it like any text the user put there. A file of BuildAwayFromBytes or more is also built
// into the box's document on a worker (buildBoxDocument), which the box then takes in one step,
// and the header counts that as the second half of the way. The header then names the file and its
// encoding after its own caption, which stays as it is; the tooltip gives the whole path. A
// file that cannot be opened leaves the box's text and the header as they were and is reported
// through globals().FileNotice.
class BoxFileOpener : public QObject
{
    Q_OBJECT

public:
    BoxFileOpener(EditBox* box, FormLabel* header, QObject* parent = nullptr);
    ~BoxFileOpener() override;

    static constexpr qint64 BuildAwayFromBytes = qint64(1) << 20;

    // Starts reading path; a read or a build still under way is given up.
    void open(const QString& path);
    bool isLoading() const;

    // Puts `text`, a large text the settings kept, into the box through a document built on a
    // worker, so that the window shows at once. Until it is in, the box takes no typing, the
    // header says the text is being read from `source`, and pendingText() holds it, for a save
    // meanwhile to keep. While `quiet()` holds when it comes in (nothing ran on its page yet), it
    // goes in as the settings' texts do while the window loads, and no run starts for it;
    // otherwise its arrival is an edit like any other. Opening a file meanwhile gives it up, as
    // it would give up another file.
    void placeSavedText(const QString& text, const QString& source, std::function<bool()> quiet);
    // The saved text on its way into the box, as the box will hold it; nullptr when none is.
    const QString* pendingText() const { return m_pendingText ? &*m_pendingText : nullptr; }

    // The file last opened into the box and how it was written; without one, no path, UTF-8
    // and LF.
    QString openedPath() const { return m_openedPath; }
    TextEncoding encoding() const { return m_encoding; }
    bool crlfLineEnds() const { return m_crlf; }
    // The file last opened into the box while the box still holds its text unchanged; empty
    // once the text was edited or replaced.
    QString unchangedFilePath() const { return m_unchanged ? m_openedPath : QString(); }

    // The header's caption while a file of that name is read, and once it is open.
    static QString loadingCaption(const QString& caption, const QString& fileName, int percent);
    static QString openedCaption(const QString& caption, const QString& fileName, TextEncoding encoding);

signals:
    // The text of path is in the box.
    void opened(const QString& path);
    // The file could not be opened; `message` says why, as the user was told.
    void refused(const QString& path, const QString& message);

private:
    // What the header and the save of a file need to know of it once it is in the box.
    struct OpenedFile
    {
        TextEncoding encoding = TextEncoding::Utf8;
        bool crlf = false;
        bool replacedInvalidBytes = false;
    };

    void watchDocument();
    void onReadProgress(qint64 done, qint64 total);
    void onProgress(qint64 done, qint64 total);
    void onFinished(const TextFileContents& contents);
    void buildAway(const QString& path, const QString& text, const OpenedFile& facts);
    // Builds `text` into a document on the worker, the header counting it as the whole way or,
    // with `secondHalf`, as the second half of it; `place` takes the document on this thread
    // unless the opener went or another build began meanwhile.
    void buildOnWorker(const QString& text, bool secondHalf, std::function<void(BuiltBoxDocument)> place);
    void placeBuilt(BuiltBoxDocument built, const QString& path, const OpenedFile& facts);
    void finishOpening(const QString& path, const OpenedFile& facts);
    void cancelBuild();
    void placeSaved(BuiltBoxDocument built, bool quiet);
    void endSavedPlacement();
    void showCaption(const QString& caption, const QString& toolTip);

    QPointer<EditBox> m_box;
    QPointer<FormLabel> m_header;
    TextFileLoader* m_loader = nullptr;
    QString m_caption;      // the header's own caption
    QString m_shownToolTip; // the header's tooltip outside a read
    QString m_shownCaption; // the header's caption outside a read
    QString m_loadingPath;
    int m_percent = -1;
    QString m_openedPath;
    TextEncoding m_encoding = TextEncoding::Utf8;
    bool m_crlf = false;
    bool m_unchanged = false;
    bool m_placingText = false;
    bool m_buildAway = false; // the file being read goes into a document built on a worker
    // The cancel flag of the build under way; nullptr when none is.
    std::shared_ptr<std::atomic<bool>> m_build;
    std::optional<QString> m_pendingText; // the saved text being built, in the box's form
    // The builds, one at a time.
    QThreadPool m_pool;
};
