// Opening real files: the encoding found, the text decoded across chunk boundaries of every size,
// and each way a file can fail to be a readable text, in either language.
#include "FileBytes.h"
#include "PseudoTranslation.h"
#include "TextFileLoader.h"
#include "TextFileReader.h"
#include "UnprivilegedFileAccess.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

// Writes small files with known bytes, reads them back through readTextFile or TextFileLoader, and
// compares text, encoding, replacement flag, byte count or failure reason with expected values.
// Table functions supply rows of bytes or setup keywords, and the test of the same name builds the
// file and checks the result. The direct reads return their result at once, while the loader tests
// need the event loop to deliver signals. Qt's metatype declarations let the two enums travel
// through the test tables as column values.
Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(FileFailure)

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

// Gives the expected text from one decode of the complete bytes, so it has no chunk boundaries to
// go wrong at. The codec is asked for by name because QStringConverter::Encoding has no value for
// GB18030.
QString decodedAsGb18030(const QByteArray& bytes)
{
    QStringDecoder decoder("GB18030");
    return decoder.decode(bytes);
}

} // namespace

// Each private slot is a test, except those ending in _data, which fill the table for the slot
// they are named after, and initTestCase, which runs once before them.
class TextFileReadTest : public QObject
{
    Q_OBJECT

private slots:
    // A failure here stops the whole run, since most tests write into this directory.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<bool>("replaced");

        const QString chinese = QStringLiteral("日志 第1行：错误\r\n第二行\t结束😀\n");
        QTest::newRow("UTF-8 without BOM") << chinese.toUtf8() << chinese << TextEncoding::Utf8 << false;
        QTest::newRow("ASCII is UTF-8")
            << QByteArray("plain\r\ntext") << QStringLiteral("plain\r\ntext") << TextEncoding::Utf8 << false;
        QTest::newRow("UTF-8 with BOM")
            << Utf8Bom + chinese.toUtf8() << chinese << TextEncoding::Utf8WithBom << false;
        // Only the first mark is dropped. The seven bytes give two characters, U+FEFF and the
        // letter.
        QTest::newRow("UTF-8 BOM then a U+FEFF of the text")
            << Utf8Bom + Utf8Bom + "a" << QStringLiteral("\uFEFFa") << TextEncoding::Utf8WithBom << false;
        // The mark settles the encoding, so the invalid byte becomes U+FFFD instead of sending the
        // file to GB18030. The literal is split because a following b would be taken as another
        // digit of the hex escape.
        QTest::newRow("UTF-8 with BOM and a stray byte")
            << Utf8Bom + "a\xFF"
                         "b"
            << QStringLiteral("a\uFFFDb") << TextEncoding::Utf8WithBom << true;
        // QStringEncoder writes no byte order mark unless told to, so the mark is put in front by
        // hand.
        QTest::newRow("UTF-16 LE with BOM")
            << QByteArray("\xFF\xFE") + QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(chinese))
            << chinese << TextEncoding::Utf16LE << false;
        QTest::newRow("UTF-16 BE with BOM")
            << QByteArray("\xFE\xFF") + QByteArray(QStringEncoder(QStringConverter::Utf16BE).encode(chinese))
            << chinese << TextEncoding::Utf16BE << false;
        // The length is given because the literal holds a NUL. After the mark come 61 00, a whole
        // unit, and a single 62, which can only become U+FFFD.
        QTest::newRow("UTF-16 LE of an odd length")
            << QByteArray("\xFF\xFE"
                          "a\0b",
                          5)
            << QStringLiteral("a\uFFFD") << TextEncoding::Utf16LE << true;
        // GB18030 extends GBK, so plain GBK bytes are reported as Gb18030 too.
        QTest::newRow("GBK") << gbk(QStringLiteral("中文日志，GBK 编码\r\n"))
                             << QStringLiteral("中文日志，GBK 编码\r\n") << TextEncoding::Gb18030 << false;
        // Characters outside the Basic Multilingual Plane take four bytes in GB18030, so chunks of
        // 1, 2 and 3 bytes each cut through one.
        QTest::newRow("GB18030 four-byte characters")
            << gbk(QStringLiteral("表情😀与𠀀")) << QStringLiteral("表情😀与𠀀") << TextEncoding::Gb18030
            << false;
        // Valid UTF-8 for most of its length; the decoder must start over as GB18030.
        const QByteArray late =
            QString(QStringLiteral("ascii line\n")).repeated(50).toUtf8() + gbk(QStringLiteral("啊末尾"));
        // The 50 ASCII lines take 550 bytes. With chunks of 7, 78 chunks pass as UTF-8 before the
        // 79th brings the first GBK bytes, so text already decoded must not appear twice.
        QTest::newRow("invalid UTF-8 late in the file")
            << late << decodedAsGb18030(late) << TextEncoding::Gb18030 << false;
        // E4 opens a three-byte UTF-8 sequence whose last byte is absent. In GB18030 the same E4
        // B8 is a complete character, so nothing counts as replaced.
        QTest::newRow("UTF-8 cut short at the end is not UTF-8")
            << QByteArray("ab\xE4\xB8") << decodedAsGb18030("ab\xE4\xB8") << TextEncoding::Gb18030 << false;
        // The trailing C4 is the first half of a two-byte character. It fits neither encoding, so
        // it ends as one U+FFFD with the flag set.
        QTest::newRow("GB18030 cut short at the end")
            << gbk(QStringLiteral("你好")) + "\xC4" << QStringLiteral("你好\uFFFD") << TextEncoding::Gb18030
            << true;
        QTest::newRow("empty") << QByteArray() << QString() << TextEncoding::Utf8 << false;
        // The text is empty, yet the encoding is remembered and the file size is still three
        // bytes.
        QTest::newRow("only a BOM") << Utf8Bom << QString() << TextEncoding::Utf8WithBom << false;
    }

    // Each file read with chunks of 1, 2, 3 and 7 bytes and in one piece: a character cut by a
    // chunk's end must come out whole.
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(TextEncoding, encoding);
        QFETCH(bool, replaced);
        const QString path = m_dir.filePath(QStringLiteral("encoded.txt"));
        QVERIFY(writeAll(path, bytes));
        // The limits are built anew in each round, so only the chunk size differs between the
        // reads of one file.
        for (const qint64 chunk : {qint64(1), qint64(2), qint64(3), qint64(7), TextFileLimits().chunkBytes}) {
            TextFileLimits limits;
            limits.chunkBytes = chunk;
            // An empty progress callback is allowed and does not stop the read.
            const TextFileContents contents = readTextFile(path, {}, limits);
            QVERIFY2(contents.ok(), qPrintable(describeReadFailure(path, contents)));
            QCOMPARE(contents.text, text);
            QCOMPARE(contents.encoding, encoding);
            QCOMPARE(contents.replacedInvalidBytes, replaced);
            // This is the size on disk, mark and invalid bytes included: 5 for the odd-length
            // UTF-16 row, whose text has two characters.
            QCOMPARE(contents.fileBytes, bytes.size());
        }
    }

    // The setup column is a keyword that failures() turns into a file, link, pipe or directory.
    // Values must have exactly the column's type, hence the qint64 casts; plain literals are
    // stored as QString.
    void failures_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<FileFailure>("failure");

        const qint64 unlimited = TextFileLimits().maxBytes;
        // No branch of failures() handles this keyword, so nothing is created at the path.
        QTest::newRow("missing") << "missing" << unlimited << FileFailure::Missing;
        // The system reports this as ENOTDIR and not ENOENT; both have to end as Missing.
        QTest::newRow("a directory on the way is a file")
            << "through-file" << unlimited << FileFailure::Missing;
        QTest::newRow("dangling symbolic link") << "dangling" << unlimited << FileFailure::Missing;
        QTest::newRow("directory") << "directory" << unlimited << FileFailure::IsDirectory;
        // A plain blocking open for reading would wait here until some writer came.
        QTest::newRow("pipe without a writer") << "fifo" << unlimited << FileFailure::NotRegularFile;
        // /dev/zero never reaches an end, so it has to be refused by its kind and not by reading
        // it.
        QTest::newRow("device") << "device" << unlimited << FileFailure::NotRegularFile;
        QTest::newRow("NUL near the start") << "nul-early" << unlimited << FileFailure::Binary;
        QTest::newRow("NUL at the last byte of the first block")
            << "nul-last" << unlimited << FileFailure::Binary;
        QTest::newRow("UTF-16 with a NUL unit") << "utf16-nul" << unlimited << FileFailure::Binary;
        // The content is 11 bytes long, so this row and the next sit on both sides of the limit,
        // which is inclusive.
        QTest::newRow("one byte over the limit") << "eleven-bytes" << qint64(10) << FileFailure::TooLarge;
        QTest::newRow("exactly at the limit") << "eleven-bytes" << qint64(11) << FileFailure::None;
        QTest::newRow("NUL just after the first block is text")
            << "nul-after" << unlimited << FileFailure::None;
    }

    void failures()
    {
        QFETCH(QString, setup);
        QFETCH(qint64, maxBytes);
        QFETCH(FileFailure, failure);
        // Each row has a directory of its own, because the same name is in turn a file, a link, a
        // pipe and a directory.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString path = dir.filePath(QStringLiteral("subject"));
        if (setup == QLatin1String("through-file")) {
            QVERIFY(writeAll(path, "x"));
            path += QStringLiteral("/inner.txt");
        } else if (setup == QLatin1String("dangling")) {
            // The target is never created; a symbolic link may be made all the same.
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), path));
        } else if (setup == QLatin1String("directory")) {
            QVERIFY(QDir().mkpath(path));
        } else if (setup == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (setup == QLatin1String("device")) {
            path = QStringLiteral("/dev/zero");
        } else if (setup == QLatin1String("nul-early")) {
            // The explicit length of 9 keeps the bytes after the NUL, where a plain C string would
            // end.
            QVERIFY(writeAll(path, QByteArray("text\0more", 9)));
        } else if (setup.startsWith(QLatin1String("nul-"))) {
            // This branch must come after the one for nul-early, which has the same prefix and
            // would otherwise be caught here.
            QByteArray bytes(BinaryProbeBytes + 10, 'a');
            // Index BinaryProbeBytes - 1 is the last byte of the block and makes the file binary;
            // index BinaryProbeBytes is the first byte beyond it and does not.
            bytes[setup == QLatin1String("nul-last") ? BinaryProbeBytes - 1 : BinaryProbeBytes] = '\0';
            QVERIFY(writeAll(path, bytes));
        } else if (setup == QLatin1String("utf16-nul")) {
            // After the mark the units are 0061, 0000 and 0062. The zero half of an ordinary
            // letter is no sign of a binary file; the whole zero unit is.
            QVERIFY(writeAll(path, QByteArray("\xFF\xFE"
                                              "a\0\0\0b\0",
                                              8)));
        } else if (setup == QLatin1String("eleven-bytes")) {
            QVERIFY(writeAll(path, "eleven byte"));
        }
        TextFileLimits limits;
        limits.maxBytes = maxBytes;
        const TextFileContents contents = readTextFile(path, {}, limits);
        QCOMPARE(contents.failure, failure);
        if (failure != FileFailure::None) {
            QVERIFY(contents.text.isEmpty());
            const QString message = describeReadFailure(path, contents);
            QVERIFY2(message.startsWith(QStringLiteral("无法打开“")), qPrintable(message));
            // The frame has 7 characters, so for the name "subject" the message must be longer
            // than 14. That proves a reason follows the colon without fixing its wording.
            QVERIFY2(message.size() >
                         QStringLiteral("无法打开“”：").size() + QFileInfo(path).fileName().size(),
                     qPrintable(message));
        }
    }

    // Every reason in another language, for reading and for writing, with the detail kept; the
    // sizes of a file too large are named in that language too.
    void failuresInAnotherLanguage()
    {
        PseudoTranslation english;
        const QString detail = QStringLiteral("detail-text");
        // The loop relies on the enumerators from Missing to Cancelled having consecutive values.
        // A reason added between them is covered without a change here; one added after Cancelled
        // is not.
        for (int f = int(FileFailure::Missing); f <= int(FileFailure::Cancelled); ++f) {
            for (const FileDirection direction : {FileDirection::Reading, FileDirection::Writing}) {
                const auto failure = FileFailure(f);
                for (const QString& given : {QString(), detail}) {
                    const QString text = describeFileFailure(failure, direction, given);
                    QVERIFY2(PseudoTranslation::translatedIn(text, "FileFailure"), qPrintable(text));
                    QVERIFY2(PseudoTranslation::untranslated(text).isEmpty(), qPrintable(text));
                    // Only these three reasons are required to show the detail; for the others it
                    // may be left out.
                    if (!given.isEmpty() &&
                        (failure == FileFailure::TooLarge || failure == FileFailure::Unencodable ||
                         failure == FileFailure::IoError))
                        QVERIFY2(text.contains(detail), qPrintable(text));
                }
            }
        }

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("large.txt"));
        QVERIFY(writeAll(path, "eleven byte"));
        TextFileLimits limits;
        // One byte less than the file holds, so the message has to name sizes.
        limits.maxBytes = 10;
        const TextFileContents contents = readTextFile(path, {}, limits);
        QCOMPARE(contents.failure, FileFailure::TooLarge);
        const QString message = describeReadFailure(path, contents);
        QVERIFY2(PseudoTranslation::translatedIn(message, "TextFileReader"), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("large.txt")), qPrintable(message));
        QVERIFY2(PseudoTranslation::untranslated(message).isEmpty(), qPrintable(message));
    }

    void unreadableFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("secret.txt"));
        QVERIFY(writeAll(path, "secret"));
        // Not even the owner may read the file now.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        // Let "nobody" reach the file, so that the file's own permissions are what refuses it.
        QVERIFY(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                        QFileDevice::ExeOther));
        // Declared outside the block because the guard lives only inside it, and the checks come
        // after the guard has ended.
        TextFileContents contents;
        {
            const UnprivilegedFileAccess unprivileged;
            if (!unprivileged.isUnprivileged())
                QSKIP("running as root without the right to check files as another user");
            contents = readTextFile(path);
        }
        QCOMPARE(contents.failure, FileFailure::PermissionDenied);
        QCOMPARE(describeReadFailure(path, contents),
                 QStringLiteral("无法打开“secret.txt”：没有读取这个文件的权限"));
    }

    // The progress only moves forward and ends at the total, also when a file turns out not to be
    // UTF-8 and is read a second time.
    void progressMovesForward_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("totalAtEnd");
        // Each line takes 15 bytes, so the text has 600 and needs ten chunks of 64.
        const QByteArray utf8 = QString(QStringLiteral("第一行 line\n")).repeated(40).toUtf8();
        QTest::newRow("UTF-8, one pass") << utf8 << qint64(utf8.size());
        const QByteArray gb = utf8 + "\xB0\xA1";
        // B0 cannot start a UTF-8 character, so the first pass gets through 600 valid bytes before
        // failing. The file has 602 bytes, and counting both passes gives a final total of 1204.
        QTest::newRow("GB18030 found at the end, two passes") << gb << qint64(gb.size()) * 2;
    }

    void progressMovesForward()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, totalAtEnd);
        const QString path = m_dir.filePath(QStringLiteral("progress.txt"));
        QVERIFY(writeAll(path, bytes));
        QList<QPair<qint64, qint64>> reports;
        TextFileLimits limits;
        limits.chunkBytes = 64;
        const TextFileContents contents = readTextFile(
            path,
            [&](qint64 done, qint64 total) {
                reports.append({done, total});
                return true;
            },
            limits);
        QVERIFY(contents.ok());
        // Without several reports the loop below would compare next to nothing.
        QVERIFY(reports.size() > 2);
        for (qsizetype i = 1; i < reports.size(); ++i) {
            QVERIFY2(reports[i].first >= reports[i - 1].first, "done went back");
            // Each report is held against its own total, since the total may grow when a second
            // pass turns out to be needed.
            QVERIFY2(reports[i].first <= reports[i].second, "done beyond the total");
        }
        QCOMPARE(reports.last(), qMakePair(totalAtEnd, totalAtEnd));
    }

    void cancelStopsTheRead()
    {
        const QString path = m_dir.filePath(QStringLiteral("cancel.txt"));
        QVERIFY(writeAll(path, QByteArray(10000, 'x')));
        TextFileLimits limits;
        limits.chunkBytes = 100;
        int calls = 0;
        // The callback answers true twice and false on the third call, long before the 100 chunks
        // are through. A count of exactly 3 shows that it is not called again after refusing.
        const TextFileContents contents = readTextFile(
            path, [&](qint64, qint64) { return ++calls < 3; }, limits);
        QCOMPARE(contents.failure, FileFailure::Cancelled);
        QCOMPARE(calls, 3);
        QVERIFY(contents.text.isEmpty());
    }

    // The loader reads on a thread of its own and reports on the caller's thread; a second start
    // silences the first read, and a cancel ends a read with Cancelled.
    void loaderReadsOffTheCallingThread()
    {
        const QString path = m_dir.filePath(QStringLiteral("loader.txt"));
        // The %1 stays in the text as it is. A line takes 7 bytes, so a chunk of 4096 holds 585
        // lines and the first byte of the next 行.
        const QString text = QString(QStringLiteral("行 %1\n")).repeated(20000);
        QVERIFY(writeAll(path, text.toUtf8()));
        TextFileLoader loader;
        // The spy has to be connected before start(), or an early signal could be missed.
        QSignalSpy finished(&loader, &TextFileLoader::finished);
        QList<qint64> done;
        Qt::HANDLE signalThread = nullptr;
        // With this as context object, the lambda runs in the thread the test object belongs to,
        // so the plain locals it fills need no lock.
        connect(&loader, &TextFileLoader::progress, this, [&](qint64 d, qint64) {
            done.append(d);
            signalThread = QThread::currentThreadId();
        });
        TextFileLimits limits;
        limits.chunkBytes = 4096;
        loader.start(path, limits);
        QVERIFY(loader.isRunning());
        // Waiting runs the event loop, which signals queued from another thread need in order to
        // arrive. It returns at the first signal or gives up after ten seconds.
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.size(), 1);
        const auto contents = finished.first().first().value<TextFileContents>();
        QVERIFY(contents.ok());
        QCOMPARE(contents.text, text);
        QVERIFY(!loader.isRunning());
        QVERIFY(!done.isEmpty());
        // Progress counts bytes: 140000 here, while the text has 100000 characters.
        QCOMPARE(done.last(), text.toUtf8().size());
        QCOMPARE(signalThread, QThread::currentThreadId());
    }

    void loaderRestartAndCancel()
    {
        const QString big = m_dir.filePath(QStringLiteral("big.txt"));
        const QString small = m_dir.filePath(QStringLiteral("small.txt"));
        // In chunks of 16 bytes these 4 MiB take 262144 steps, so the read is very likely still
        // under way when the next call comes.
        QVERIFY(writeAll(big, QByteArray(4 << 20, 'b')));
        QVERIFY(writeAll(small, "small"));
        TextFileLoader loader;
        QSignalSpy finished(&loader, &TextFileLoader::finished);
        TextFileLimits limits;
        limits.chunkBytes = 16;
        loader.start(big, limits);
        loader.start(small);
        QVERIFY(finished.wait(10000));
        // The replaced read must not report, not even as cancelled.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().value<TextFileContents>().text, QStringLiteral("small"));

        // Emptied so that first() below is the result of the cancelled read and not of the earlier
        // one.
        finished.clear();
        loader.start(big, limits);
        loader.cancel();
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().first().value<TextFileContents>().failure, FileFailure::Cancelled);
    }

private:
    // Shared by the tests that do not make a directory of their own; they use different file names
    // to stay apart. It is deleted with its contents along with the test object.
    QTemporaryDir m_dir;
};

// Provides a QCoreApplication, whose event loop the loader tests need, without asking for a
// display.
QTEST_GUILESS_MAIN(TextFileReadTest)
#include "tst_text_file_read.moc"
