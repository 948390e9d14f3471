// Opens the beginner's tutorial the way the program does and looks at it in a real browser:
// the document is written by openTutorialIn, whose desktop opener here is headless Chromium
// taking a screenshot of the file it is handed; the screenshot is then searched for the pixels
// of the picture carried in the archive. A broken picture (the browser's icon and alt text)
// is not found, and the check fails.
//
//   tarsel-tutorial-browser-check [--browser PATH] [--keep DIR] [--height PIXELS]
//
// Exit status 0 when the picture is found, 1 when it is not, 2 when the browser cannot run.
// scripts/check-tutorial-picture.sh builds and runs it.
#include "TutorialDocuments.h"
#include "TutorialWriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

// The picture as the archive carries it, decoded.
QImage pictureOfArchive(const QByteArray& mhtml)
{
    const QByteArray page = singlePageFromMhtml(mhtml);
    const QRegularExpression dataUri(QStringLiteral("src=\"data:image/jpeg;base64,([^\"]+)\""));
    const QRegularExpressionMatch match = dataUri.match(QString::fromLatin1(page));
    if (!match.hasMatch())
        return {};
    QImage picture;
    picture.loadFromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "JPEG");
    return picture.convertToFormat(QImage::Format_RGB32);
}

int channelDifference(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

struct Placement
{
    QPoint at{-1, -1};
    double meanDifference = 1e9; // per pixel and channel, over the whole picture
};

double meanDifferenceAt(const QImage& shot, const QImage& picture, QPoint at)
{
    qint64 sum = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const auto* s = reinterpret_cast<const QRgb*>(shot.constScanLine(at.y() + y)) + at.x();
        for (int x = 0; x < picture.width(); ++x)
            sum += channelDifference(p[x], s[x]);
    }
    return double(sum) / (3.0 * picture.width() * picture.height());
}

// Where the picture lies in the screenshot at its natural size. Every placement is first tried
// on a few hundred sample points, coloured ones first (a white page matches the picture's white
// background anywhere), and given up at the first sample that differs clearly; the survivors
// are compared pixel by pixel. Browsers and Qt decode JPEG with small rounding differences, so
// a placement counts as a match when its mean difference stays small.
Placement findPicture(const QImage& shot, const QImage& picture)
{
    std::vector<QPoint> samples;
    for (int y = 2; y < picture.height(); y += 7)
        for (int x = 3; x < picture.width(); x += 11)
            samples.emplace_back(x, y);
    const auto colourfulness = [&picture](QPoint p) {
        const QColor c = QColor::fromRgb(picture.pixel(p));
        return c.hsvSaturation() * (255 - std::abs(c.value() - 128));
    };
    std::stable_sort(samples.begin(), samples.end(),
                     [&](QPoint a, QPoint b) { return colourfulness(a) > colourfulness(b); });

    constexpr int SampleTolerance = 3 * 40;
    Placement best;
    for (int y = 0; y + picture.height() <= shot.height(); ++y) {
        for (int x = 0; x + picture.width() <= shot.width(); ++x) {
            bool close = true;
            for (const QPoint& s : samples) {
                if (channelDifference(picture.pixel(s), shot.pixel(x + s.x(), y + s.y())) > SampleTolerance) {
                    close = false;
                    break;
                }
            }
            if (!close)
                continue;
            const double mean = meanDifferenceAt(shot, picture, {x, y});
            if (mean < best.meanDifference)
                best = {{x, y}, mean};
        }
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("Writes the beginner's tutorial as the program does, opens it in headless Chromium "
                       "and looks for the picture in the screenshot."));
    options.addHelpOption();
    const QCommandLineOption browserOption(QStringLiteral("browser"), QStringLiteral("the Chromium program"),
                                           QStringLiteral("path"));
    const QCommandLineOption keepOption(QStringLiteral("keep"),
                                        QStringLiteral("write the document and the screenshot here"),
                                        QStringLiteral("directory"));
    const QCommandLineOption heightOption(QStringLiteral("height"),
                                          QStringLiteral("height of the browser window (default 16000)"),
                                          QStringLiteral("pixels"), QStringLiteral("16000"));
    options.addOptions({browserOption, keepOption, heightOption});
    options.process(app);

    QString browser = options.value(browserOption);
    if (browser.isEmpty())
        browser = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (browser.isEmpty())
        browser = QStandardPaths::findExecutable(QStringLiteral("chromium-browser"));
    if (browser.isEmpty()) {
        std::fprintf(stderr, "no chromium found: install it with scripts/deps.sh browser\n");
        return 2;
    }

    QTemporaryDir scratch;
    const QString directory = options.isSet(keepOption) ? options.value(keepOption) : scratch.path();
    if (!QDir().mkpath(directory)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(directory));
        return 2;
    }
    const QString screenshot = QDir(directory).filePath(QStringLiteral("browser-screenshot.png"));
    QFile::remove(screenshot);

    // The desktop opener the program would use, replaced by the browser taking a screenshot.
    QString opened;
    QString browserOutput;
    setDesktopOpener([&](const QString& path) {
        opened = path;
        QStringList arguments{
            QStringLiteral("--headless"), QStringLiteral("--disable-gpu"),
            QStringLiteral("--hide-scrollbars"),
            QStringLiteral("--user-data-dir=") + scratch.filePath(QStringLiteral("profile")),
            QStringLiteral("--window-size=1000,") + options.value(heightOption),
            // The archive's parts are read after the page itself; without a time
            // budget the screenshot is taken before anything is laid out.
            QStringLiteral("--virtual-time-budget=5000"), QStringLiteral("--screenshot=") + screenshot,
            QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)};
        if (::geteuid() == 0)
            arguments.prepend(QStringLiteral("--no-sandbox")); // Chromium refuses root otherwise
        QProcess chromium;
        chromium.setProcessChannelMode(QProcess::MergedChannels);
        chromium.start(browser, arguments);
        const bool finished = chromium.waitForFinished(180000);
        browserOutput = QString::fromLocal8Bit(chromium.readAll());
        return finished && chromium.exitStatus() == QProcess::NormalExit && chromium.exitCode() == 0 &&
               QFileInfo::exists(screenshot);
    });
    openTutorialIn(directory, BeginnerTutorial(), beginnerTutorialFileName());

    const QString written = QDir(directory).filePath(beginnerTutorialFileName());
    if (opened != written) {
        std::fprintf(stderr, "the tutorial was not handed to the browser (written: %s)\n",
                     QFileInfo::exists(written) ? "yes" : "no");
        return 2;
    }
    QImage shot(screenshot);
    if (shot.isNull()) {
        std::fprintf(stderr, "the browser wrote no screenshot:\n%s\n", qPrintable(browserOutput));
        return 2;
    }
    shot = shot.convertToFormat(QImage::Format_RGB32);
    const QImage picture = pictureOfArchive(BeginnerTutorial());
    if (picture.isNull()) {
        std::fprintf(stderr, "the archive carries no JPEG picture\n");
        return 1;
    }

    std::printf("opened %s\n", qPrintable(QUrl::fromLocalFile(written).toString()));
    std::printf("screenshot %s, %d x %d\n", qPrintable(screenshot), shot.width(), shot.height());
    std::printf("picture %d x %d\n", picture.width(), picture.height());
    constexpr double MatchLimit = 6.0; // mean difference per channel, out of 255
    const Placement found = findPicture(shot, picture);
    if (found.meanDifference > MatchLimit) {
        std::printf("picture NOT found in the screenshot\n");
        return 1;
    }
    std::printf("picture found at (%d, %d), mean difference %.2f per channel\n", found.at.x(), found.at.y(),
                found.meanDifference);
    return 0;
}
