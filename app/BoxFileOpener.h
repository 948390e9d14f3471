#pragma once

#include "TextEncoding.h"

#include <QObject>
#include <QPointer>
#include <QString>

class EditBox;
class FormLabel;
class TextFileLoader;
struct TextFileContents;

// Opens text files into one edit box. The file is read and decoded off the interface thread
// (TextFileLoader) while the header above the box says how far the read has come; the text then
// replaces the box's text as a paste does (setBoxText), so the preview, the undo history and the
// settings treat it like any text the user put there. The header then names the file and its
// encoding after its own caption, which stays as it is; the tooltip gives the whole path. A
// file that cannot be opened leaves the box's text and the header as they were and is reported
// through globals().FileNotice.
class BoxFileOpener : public QObject
{
    Q_OBJECT

public:
    BoxFileOpener(EditBox* box, FormLabel* header, QObject* parent = nullptr);
    ~BoxFileOpener() override;

    // Starts reading path; a read still under way is given up.
    void open(const QString& path);
    bool isLoading() const;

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
    void onProgress(qint64 done, qint64 total);
    void onFinished(const TextFileContents& contents);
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
};
