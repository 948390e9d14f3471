// tarsel-probe: the expression engine from the command line.
//   tarsel-probe                      JSON Lines requests on standard input, one answer per line
//   tarsel-probe [-i] [-m] [-g] [--replace R] --text-file F PATTERN
//                                     the number of matches in F, or F with the matches replaced
//   tarsel-probe --test SET.json      runs a test set: prints the cases that do not go as
//                                     expected and the summary; exit 0 when every case does,
//                                     1 when one does not, 2 when the file cannot be used
//   tarsel-probe --trace [-i] [-m] PATTERN TEXT [START]
//                                     the attempt at START (default 0) step by step, one JSON
//                                     line per step and one with the outcome; exit 0 when it
//                                     ended, 1 when the expression is rejected or the step
//                                     limit stopped it, 2 for wrong arguments
#include "ProbeProtocol.h"
#include "ProbeTrace.h"
#include "TestSetFile.h"
#include "TestSetReport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

// Runs PATTERN over the whole file and prints the count or the replaced text. Exit code 2 stands
// for wrong arguments or a file that cannot be opened, 1 for a run that gave no result.
int fileMode(const QCommandLineParser& parser, const QString& textFile)
{
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        std::fputs("tarsel-probe: --text-file needs exactly one PATTERN\n", stderr);
        return 2;
    }
    QFile file(textFile);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tarsel-probe: cannot read %s: %s\n", qPrintable(textFile),
                     qPrintable(file.errorString()));
        return 2;
    }
    // Bytes that are not valid UTF-8 become U+FFFD, so a replacement writes them out in that form.
    const QString text = QString::fromUtf8(file.readAll());

    probe::FileRun run;
    run.pattern = positional.first();
    run.ignoreCase = parser.isSet(QStringLiteral("i"));
    run.multiline = parser.isSet(QStringLiteral("m"));
    run.global = parser.isSet(QStringLiteral("g"));
    // value() gives an empty string both for an absent option and for --replace "", so only isSet
    // can tell counting from deleting the matches.
    if (parser.isSet(QStringLiteral("replace")))
        run.replacement = parser.value(QStringLiteral("replace"));

    const probe::FileResult result = probe::runOnText(run, text);
    if (!result.ok) {
        std::fprintf(stderr, "tarsel-probe: %s\n", result.error.toUtf8().constData());
        return 1;
    }
    const QByteArray output = result.output.toUtf8();
    // Written by length, since the text may hold NUL characters, at which %s would stop. No line
    // break is added, so replaced text ends as the engine returned it.
    std::fwrite(output.constData(), 1, static_cast<std::size_t>(output.size()), stdout);
    return 0;
}

// Writes the text as UTF-8 whatever the locale, unlike qPrintable, which uses the local encoding.
void print(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

int testMode(const QCommandLineParser& parser, const QString& path)
{
    // These names must match the options that main registers. --trace is not among them because
    // main handles it before it comes to --test.
    for (const char* option : {"i", "m", "g", "replace", "text-file"}) {
        if (parser.isSet(QString::fromLatin1(option))) {
            std::fputs("tarsel-probe: --test takes the expression and the options from the test set file\n",
                       stderr);
            return 2;
        }
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fputs("tarsel-probe: --test takes no PATTERN\n", stderr);
        return 2;
    }
    const TestSetParse parsed = readTestSetFile(path);
    if (!parsed.set) {
        // Giving both values to one arg() call fills the two places at once, so a "%2" within the
        // path is not taken for a place to fill.
        print(stderr, QStringLiteral("tarsel-probe: %1：%2\n").arg(path, parsed.error));
        return 2;
    }
    const TestSetResults results = runTestSet(*parsed.set);
    // The report is printed whether or not the run went as expected; only the exit code tells the
    // two apart.
    print(stdout, failingCasesReport(parsed.set->cases, results));
    return results.allAsExpected() ? 0 : 1;
}

int traceMode(const QCommandLineParser& parser)
{
    // -i and -m are not in this list because they apply to a trace too.
    for (const char* option : {"g", "replace", "text-file", "test"}) {
        if (parser.isSet(QString::fromLatin1(option))) {
            std::fprintf(stderr, "tarsel-probe: --trace does not take --%s\n", option);
            return 2;
        }
    }
    const QStringList positional = parser.positionalArguments();
    // Checked before the list is indexed below; START, the third argument, may be left out.
    if (positional.size() < 2 || positional.size() > 3) {
        std::fputs("tarsel-probe: --trace needs PATTERN TEXT [START]\n", stderr);
        return 2;
    }
    probe::TraceRun run;
    run.pattern = positional[0];
    run.text = positional[1];
    run.ignoreCase = parser.isSet(QStringLiteral("i"));
    run.multiline = parser.isSet(QStringLiteral("m"));
    if (positional.size() == 3) {
        bool ok = false;
        run.start = positional[2].toInt(&ok);
        // toInt clears ok for text that is no number or does not fit an int. The end of the text
        // is a valid start, as an expression can match emptily there: "abc" allows 0 to 3.
        if (!ok || run.start < 0 || run.start > run.text.size()) {
            std::fprintf(stderr, "tarsel-probe: START must be a position in TEXT, 0 to %d\n",
                         static_cast<int>(run.text.size()));
            return 2;
        }
    }
    // Opened on the stdout handle, which QFile leaves open when it closes. Trace lines go here and
    // messages to stderr, so the JSON output stays free of other text.
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 2;
    const probe::TraceWritten written = probe::writeTrace(run, out);
    // Only a rejected expression has an error text. After a step limit stderr stays empty and the
    // exit code is 1.
    if (!written.error.isEmpty())
        print(stderr, QStringLiteral("tarsel-probe: %1\n").arg(written.error));
    return written.exitCode;
}

} // namespace

// Registers the options and picks one of four modes, whose return value becomes the exit code. The
// application object comes first because parser.process reads the arguments from it.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarsel-probe"));
    // TARSEL_VERSION has to be a string literal, as QStringLiteral builds its text at compile
    // time.
    QCoreApplication::setApplicationVersion(QStringLiteral(TARSEL_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs the expression engine. Without --text-file: reads JSON Lines requests\n"
                       "{\"pattern\", \"text\", \"ignoreCase\", \"multiline\", \"global\", \"replacement\"} "
                       "on standard input\n"
                       "and writes one JSON answer per line."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("i"), QStringLiteral("Ignore case.")});
    parser.addOption({QStringLiteral("m"), QStringLiteral("Multiline: ^ and $ also at line breaks.")});
    parser.addOption({QStringLiteral("g"), QStringLiteral("Global: every match, not only the first.")});
    parser.addOption({QStringLiteral("replace"),
                      QStringLiteral("Write the text with the matches replaced by R."), QStringLiteral("R")});
    parser.addOption({QStringLiteral("text-file"), QStringLiteral("Match PATTERN on the UTF-8 text of F."),
                      QStringLiteral("F")});
    parser.addOption({QStringLiteral("test"),
                      QStringLiteral("Run the test set in the JSON file SET; exit 1 when a case fails."),
                      QStringLiteral("SET")});
    parser.addOption(
        {QStringLiteral("trace"),
         QStringLiteral("Write the attempt of PATTERN on TEXT at START (default 0) step by step, "
                        "as JSON lines.")});
    parser.addPositionalArgument(QStringLiteral("PATTERN"),
                                 QStringLiteral("The expression (file and trace modes only)."));
    // Ends the program itself for --help, --version or an unknown option, so the code below sees
    // only arguments that parsed.
    parser.process(app);

    // The order decides which mode reports a clash: --trace with --test reaches traceMode, which
    // refuses --test, and --test with --text-file reaches testMode, which refuses --text-file.
    if (parser.isSet(QStringLiteral("trace")))
        return traceMode(parser);

    if (parser.isSet(QStringLiteral("test")))
        return testMode(parser, parser.value(QStringLiteral("test")));
    if (parser.isSet(QStringLiteral("text-file")))
        return fileMode(parser, parser.value(QStringLiteral("text-file")));
    // Without this check, a PATTERN given without --text-file would be ignored and the program
    // would sit waiting for requests on standard input.
    if (!parser.positionalArguments().isEmpty()) {
        std::fputs(
            "tarsel-probe: PATTERN is given with --text-file; without it requests come on standard input\n",
            stderr);
        return 2;
    }

    QFile in;
    QFile out;
    if (!in.open(stdin, QIODevice::ReadOnly) || !out.open(stdout, QIODevice::WriteOnly))
        return 2;
    probe::answerStream(in, out);
    // Reached at the end of the input. Requests that failed were told in their own answer lines
    // and do not change the exit code.
    return 0;
}
