// Saving a text: the bytes of each encoding, a round trip through opening, and an old file that
// stays whole (and a link that is not followed) whatever goes wrong.
#include "FileBytes.h"
#include "SmallTmpfs.h"
#include "TextFileReader.h"
#include "TextFileSave.h"
#include "UnprivilegedFileAccess.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

// Saves texts with saveTextFile and checks what is on disk afterwards: the exact bytes, the
// permissions and the list of entries in the directory. Successful saves are also read back with
// readTextFile, so writer and reader have to agree on text and encoding. Failing saves start from
// an existing file where the case allows one, and must leave it as it was. Comparing the complete
// directory listing is what reveals a temporary file left behind, so each test needs a directory
// that starts out empty.
Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(FileFailure)

namespace {

// Hidden entries and, through System, broken links and special files are listed too, so a leftover
// cannot escape notice by its name or kind.
QStringList entriesOf(const QString& directory)
{
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
}

// Uses lstat, so a link is not followed. The mask strips the file type and keeps the permission
// bits with setuid, setgid and sticky. A failed call gives 0, which matches none of the modes
// expected here.
mode_t modeOf(const QString& path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

} // namespace

// init() gives each test function, and each row of a table, a new directory, so no test sees files
// of another.
class TextFileSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Assigning the new directory deletes the previous one with its contents.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void bytesAndRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QByteArray>("bytes");

        // A text that starts with U+FEFF is kept whole by the encodings that carry a mark; in UTF-8
        // without one it would read back as a mark.
        const QString text = QStringLiteral("\uFEFF替换结果：a\r\nb😀");
        // mid(1) takes off the leading U+FEFF, which this encoding could not give back.
        QTest::newRow("UTF-8") << text.mid(1) << TextEncoding::Utf8 << text.mid(1).toUtf8();
        // The file starts with EF BB BF twice: once as the mark, once as the first character of
        // the text.
        QTest::newRow("UTF-8 with BOM")
            << text << TextEncoding::Utf8WithBom << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        QTest::newRow("UTF-16 LE") << text << TextEncoding::Utf16LE
                                   << QByteArray("\xFF\xFE") +
                                          QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(text));
        // Written out by hand, so that byte order is checked without help from Qt's encoder: 0061
        // and 4E2D, high byte first. The length is needed because of the 00 byte.
        QTest::newRow("UTF-16 BE, exact bytes")
            << QStringLiteral("a中") << TextEncoding::Utf16BE << QByteArray("\xFE\xFF\x00\x61\x4E\x2D", 6);
        QTest::newRow("GB18030") << QStringLiteral("中文，GBK 编码😀\r\n") << TextEncoding::Gb18030
                                 << gbk(QStringLiteral("中文，GBK 编码😀\r\n"));
        QTest::newRow("GBK exact bytes")
            << QStringLiteral("你好") << TextEncoding::Gb18030 << QByteArray("\xC4\xE3\xBA\xC3");
        QString lone = QStringLiteral("a");
        lone.append(QChar(0xD800));
        // D800 is stored low byte first as 00 D8. At the end of the text an encoder may still be
        // waiting for the second half of a pair, and must not drop the first.
        QTest::newRow("UTF-16 keeps an unpaired surrogate at the end") << lone << TextEncoding::Utf16LE
                                                                       << QByteArray("\xFF\xFE"
                                                                                     "a\0\x00\xD8",
                                                                                     6);
        // Larger than one encoding chunk, with a surrogate pair across the chunk boundary.
        const QString large = QString(1024 * 1024 - 1, u'x') + QStringLiteral("😀尾");
        // The 1048575 letters put the high surrogate at the last index of the first 1048576 units
        // and the low one at the start of the next. Encoding each piece alone would break the
        // pair.
        QTest::newRow("a pair across the encoding chunks") << large << TextEncoding::Utf8 << large.toUtf8();
    }

    void bytesAndRoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(TextEncoding, encoding);
        QFETCH(QByteArray, bytes);
        const QString path = m_dir->filePath(QStringLiteral("saved.txt"));
        const FileWriteResult result = saveTextFile(path, text, encoding);
        QVERIFY2(result.ok(), qPrintable(describeSaveFailure(path, result)));
        // The bytes are checked before reading back, since a mistake made alike by writer and
        // reader would cancel out in the round trip.
        QCOMPARE(readAll(path), bytes);
        const TextFileContents reopened = readTextFile(path);
        QVERIFY(reopened.ok());
        QCOMPARE(reopened.text, text);
        // The encoding is detected from the file alone, so each row's bytes must also be
        // recognisable as what they were saved in.
        QCOMPARE(reopened.encoding, encoding);
        // Nothing but the saved file may remain.
        QCOMPARE(entriesOf(m_dir->path()), QStringList{QStringLiteral("saved.txt")});
    }

    // A surrogate without its partner has no form in UTF-8 or GB18030. One inside the text shows
    // itself at the next character, one at the end only when the encoder is finished, so both
    // places are tried.
    void unencodableTextLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextEncoding>("encoding");
        QString middle = QStringLiteral("a");
        middle.append(QChar(0xDC00));
        middle.append(u'b');
        QString end = QStringLiteral("a");
        end.append(QChar(0xD800));
        QTest::newRow("UTF-8, unpaired low surrogate inside") << middle << TextEncoding::Utf8;
        QTest::newRow("UTF-8, unpaired high surrogate at the end") << end << TextEncoding::Utf8;
        QTest::newRow("GB18030, unpaired high surrogate at the end") << end << TextEncoding::Gb18030;
        QTest::newRow("GB18030, unpaired surrogate inside") << middle << TextEncoding::Gb18030;
    }

    void unencodableTextLeavesTheOldFile()
    {
        QFETCH(QString, text);
        QFETCH(TextEncoding, encoding);
        const QString path = m_dir->filePath(QStringLiteral("old.txt"));
        QVERIFY(writeAll(path, "old"));
        const FileWriteResult result = saveTextFile(path, text, encoding);
        QCOMPARE(result.failure, FileFailure::Unencodable);
        // The save must fail without having touched the old content, even though the letter before
        // the surrogate could be encoded.
        QCOMPARE(readAll(path), QByteArray("old"));
        QCOMPARE(entriesOf(m_dir->path()), QStringList{QStringLiteral("old.txt")});
        // The %1 is filled with the name of the encoding, so the user learns which one cannot hold
        // the text.
        QCOMPARE(describeSaveFailure(path, result),
                 QStringLiteral("无法保存“old.txt”：文本中有无法用 %1 编码保存的字符")
                     .arg(encodingName(encoding)));
    }

    // A link planted at the path is replaced by the new file; the file it pointed to is untouched.
    void plantedSymlinkIsNotFollowed()
    {
        const QString victim = m_dir->filePath(QStringLiteral("victim"));
        const QString path = m_dir->filePath(QStringLiteral("result.txt"));
        QVERIFY(writeAll(victim, "keep me"));
        QVERIFY(QFile::link(victim, path));
        // Opening the path for writing in place would go through the link and overwrite the
        // victim; the new file has to take over the directory entry instead.
        QVERIFY(saveTextFile(path, QStringLiteral("新内容"), TextEncoding::Utf8).ok());
        QCOMPARE(readAll(victim), QByteArray("keep me"));
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(readAll(path), QStringLiteral("新内容").toUtf8());
    }

    void permissionsOfTheReplacedFileAreKept()
    {
        const QString kept = m_dir->filePath(QStringLiteral("kept.txt"));
        QVERIFY(writeAll(kept, "old"));
        // 0640 differs from the 0644 that a new file gets under the common umask 022, so a mode
        // that was not carried over would show.
        QCOMPARE(::chmod(QFile::encodeName(kept).constData(), 0640), 0);
        QVERIFY(saveTextFile(kept, QStringLiteral("new"), TextEncoding::Utf8).ok());
        QCOMPARE(modeOf(kept), mode_t(0640));

        // A new file gets what the umask leaves of 0666, as any file the user creates.
        const mode_t mask = ::umask(022);
        ::umask(mask);
        const QString fresh = m_dir->filePath(QStringLiteral("fresh.txt"));
        QVERIFY(saveTextFile(fresh, QStringLiteral("new"), TextEncoding::Utf8).ok());
        // With a umask of 022 this is 0644. The mask had to be read by setting another value and
        // putting it back at once, because umask() has no call that only reads.
        QCOMPARE(modeOf(fresh), mode_t(0666 & ~mask));
    }

    // The reason column holds the part of the message after the colon; failures() puts the common
    // beginning in front of it.
    void failures_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<FileFailure>("failure");
        QTest::addColumn<QString>("reason");
        QTest::newRow("directory at the path")
            << "directory" << FileFailure::IsDirectory << QStringLiteral("这是一个文件夹，不是文件");
        QTest::newRow("missing directory")
            << "missing-directory" << FileFailure::Missing << QStringLiteral("保存位置的文件夹不存在");
        QTest::newRow("directory that may not be written")
            << "unwritable" << FileFailure::PermissionDenied << QStringLiteral("没有写入这个位置的权限");
        QTest::newRow("full file system") << "full" << FileFailure::NoSpace << QStringLiteral("磁盘空间不足");
        QTest::newRow("read-only file system")
            << "read-only" << FileFailure::ReadOnlyFileSystem << QStringLiteral("这个位置是只读的");
    }

    // Whatever fails, the old file keeps its bytes and no new file is left beside it.
    void failures()
    {
        QFETCH(QString, setup);
        QFETCH(FileFailure, failure);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString directory = dir.path();
        // Declared after dir and so destroyed before it, which lets go of the mount before the
        // directory around it is removed.
        std::unique_ptr<SmallTmpfs> tmpfs;
        if (setup == QLatin1String("full") || setup == QLatin1String("read-only")) {
            directory = dir.filePath(QStringLiteral("mount"));
            tmpfs = std::make_unique<SmallTmpfs>(directory);
            if (!tmpfs->isMounted())
                QSKIP("this machine does not let the test mount a small file system");
        }
        const QString path = directory + QStringLiteral("/result.txt");
        QString text = QStringLiteral("新内容");
        if (setup == QLatin1String("directory")) {
            QVERIFY(QDir().mkpath(path));
        } else if (setup == QLatin1String("missing-directory")) {
            // Nothing to keep: the directory itself is not there.
        } else {
            // The old file is written first, while the place is still writable; the restrictions
            // of the later steps would prevent it.
            QVERIFY(writeAll(path, "old"));
        }
        // 204800 bytes, meant to be more than the small file system can take, so that the save
        // runs out of space while the old file is still there.
        if (setup == QLatin1String("full"))
            text = QString(200 * 1024, u'x');
        if (setup == QLatin1String("read-only"))
            QVERIFY(tmpfs->remountReadOnly());
        if (setup == QLatin1String("unwritable")) {
            // Others may list and enter the directory but not write to it, so another user can
            // reach the old file and yet create nothing beside it.
            QVERIFY(QFile::setPermissions(directory, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                         QFileDevice::ExeOther));
        }
        // The folder "gone" is never created. The file name stays the same, so one expected
        // message serves all rows.
        const QString savePath = setup == QLatin1String("missing-directory")
                                     ? directory + QStringLiteral("/gone/result.txt")
                                     : path;
        FileWriteResult result;
        if (setup == QLatin1String("unwritable")) {
            // The other identity lasts only for this block; the checks below run after it has
            // ended.
            const UnprivilegedFileAccess unprivileged;
            if (!unprivileged.isUnprivileged())
                QSKIP("running as root without the right to check files as another user");
            result = saveTextFile(savePath, text, TextEncoding::Utf8);
        } else {
            result = saveTextFile(savePath, text, TextEncoding::Utf8);
        }
        QCOMPARE(result.failure, failure);
        QCOMPARE(describeSaveFailure(savePath, result), QStringLiteral("无法保存“result.txt”：") + reason);
        if (setup == QLatin1String("directory"))
            QVERIFY(QFileInfo(path).isDir());
        else if (setup != QLatin1String("missing-directory"))
            QCOMPARE(readAll(path), QByteArray("old"));
        // With the folder missing, the listing must stay empty: the save may not create the folder
        // by itself.
        QCOMPARE(entriesOf(directory), setup == QLatin1String("missing-directory")
                                           ? QStringList()
                                           : QStringList{QStringLiteral("result.txt")});
    }

private:
    // Held by pointer so that init() can put a new directory in its place.
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TextFileSaveTest)
#include "tst_text_file_save.moc"
