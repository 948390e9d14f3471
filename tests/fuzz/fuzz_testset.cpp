// libFuzzer target: the fuzzer's bytes as a test set file.
//
// A file that parses is written and parsed again: the second parse must give the same set, and
// writing it again the same bytes. A file that does not parse must say why. A difference aborts,
// so that libFuzzer keeps the input.
#include "TestSetFile.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_testset: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TestSetParse parsed = parseTestSet(bytes);
    if (!parsed.set) {
        if (parsed.error.isEmpty())
            fail("refused without a reason");
        return 0;
    }
    const QByteArray written = serializeTestSet(*parsed.set);
    const TestSetParse again = parseTestSet(written);
    if (!again.set)
        fail(qPrintable(QStringLiteral("a written set does not parse: ") + again.error));
    if (!(*again.set == *parsed.set))
        fail("a written set parses to another set");
    if (serializeTestSet(*again.set) != written)
        fail("a set is written two ways");
    return 0;
}
