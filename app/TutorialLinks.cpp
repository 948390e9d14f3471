#include "TutorialLinks.h"

#include "TutorialWriter.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace {

// Whether the desktop names a program for the MIME type, asked through xdg-mime. When the
// question cannot be asked the answer is yes, and QDesktopServices decides.
bool hasRegisteredHandler(const QString& mimeType)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return true;
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return true;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return true;
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool openWithDesktop(const QString& filePath)
{
    // xdg-open falls back to a web browser for text and pages without a registered program; for
    // anything else (an MHTML archive on most Linux desktops) that fallback would show raw MIME.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(filePath, QMimeDatabase::MatchExtension);
    if (!type.inherits(QStringLiteral("text/plain")) && !hasRegisteredHandler(type.name()))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
}

void useDesktopOpenerForTutorials()
{
    if (!hasDesktopOpener())
        setDesktopOpener(openWithDesktop);
}
