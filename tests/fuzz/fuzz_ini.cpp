// libFuzzer target: the fuzzer's bytes as a settings file.
//
// In memory: the document is parsed, every key of the settings table read, written back and
// parsed again; the second parse must give the same bytes. Through a file: the settings are
// loaded into stand-in controls, saved over the file, and loaded again into fresh controls,
// which must hold exactly what the first load gave (every text comes back whole, whatever the
// file held). A difference aborts, so that libFuzzer keeps the input.
#include "FakeControls.h"
#include "IniDocument.h"
#include "IniFile.h"
#include "SettingsTransfer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_ini: %s\n", what);
    std::abort();
}

// A text with every character outside printable ASCII as \uXXXX, for the report of a difference.
QString escaped(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'\\')
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out;
}

const QString& scratchFile()
{
    // tmpfs when there is one: every save of the store syncs the file to disk.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/fuzz_ini-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/fuzz_ini-XXXXXX"));
    static const QString path = dir.filePath(QStringLiteral("Tarsel正则调试器.ini"));
    if (!dir.isValid())
        fail("no scratch directory");
    return path;
}

void inMemory(const QByteArray& bytes)
{
    std::optional<IniDocument> document = IniDocument::fromBytes(bytes);
    if (!document)
        return;
    const QString section = QString::fromUtf16(SettingsSection);
    for (const SettingEntry& entry : SettingsTable) {
        const std::optional<QString> value = document->value(section, entry.key);
        const QString key = entry.key.toString() + QString::fromUtf16(EscapedKeySuffix);
        (void)document->value(section, key);
        if (value)
            (void)profileNumber(*value);
    }
    // Keys with odd names and values too, some in the document already, some new.
    document->setValue(section, u"搜索_表达式", u" \"quoted\" ");
    document->setValue(u"其他", u"键", u"值");
    document->removeKey(section, u"替换_文本");
    const QByteArray first = document->toBytes();
    const std::optional<IniDocument> again = IniDocument::fromBytes(first);
    if (!again)
        fail("written document not readable");
    if (again->toBytes() != first)
        fail("second parse changed the document");
    if (again->value(u"其他", u"键") != QStringLiteral("值"))
        fail("written key not read back");
}

void throughFile(const QByteArray& bytes)
{
    const QString& path = scratchFile();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            fail("cannot write the scratch file");
    }
    const QString section = QString::fromUtf16(SettingsSection);
    FakeControls loaded;
    transferSettings(path, section, loaded, false);
    transferSettings(path, section, loaded, true);
    FakeControls reloaded;
    transferSettings(path, section, reloaded, false);
    for (auto it = loaded.texts.cbegin(); it != loaded.texts.cend(); ++it) {
        if (reloaded.texts.value(it.key()) != it.value()) {
            std::fprintf(stderr, "%s\n  saved:    %s\n  reloaded: %s\n",
                         qPrintable(FakeControls::keyOf(it.key())), qPrintable(escaped(it.value())),
                         qPrintable(escaped(reloaded.texts.value(it.key()))));
            fail("a text did not come back as saved");
        }
    }
    if (reloaded.ticks != loaded.ticks)
        fail("an option did not come back as saved");
    if (reloaded.numbers != loaded.numbers)
        fail("a number did not come back as saved");
    // A binary file is moved aside by the save; the names it leaves would pile up otherwise.
    const QDir dir = QFileInfo(path).dir();
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name != QFileInfo(path).fileName())
            QFile::remove(dir.filePath(name));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    inMemory(bytes);
    throughFile(bytes);
    return 0;
}
