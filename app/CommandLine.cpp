/*
 * Turns the program's arguments into a CommandLine value and does nothing else: it prints nothing,
 * opens nothing and does not exit, so the caller acts on `action`. The checks run in a fixed
 * order, and the first that applies returns: parse errors, help, version, then the values. The
 * paths and the language are filled in only once no check has returned.
 */
#include "CommandLine.h"

#include "Language.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tarsel正则调试器: write, debug and learn JavaScript/VBScript regular expressions."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption settings(
        QStringLiteral("settings"), QStringLiteral("Read the settings from FILE and write them back to it."),
        QStringLiteral("FILE"));
    parser.addOption(settings);
    const QCommandLineOption lang(
        QStringLiteral("lang"),
        QStringLiteral("Show the window in LANG: zh (Chinese) or en (English). Without it, English when the "
                       "locale's language is English, otherwise Chinese."),
        QStringLiteral("LANG"));
    parser.addOption(lang);
    parser.addPositionalArgument(QStringLiteral("TEXTFILE"),
                                 QStringLiteral("A text file to open into the search page's text box."),
                                 QStringLiteral("[TEXTFILE]"));

    CommandLine line;
    const QString program = arguments.isEmpty() ? QStringLiteral("tarsel-regex") : arguments.first();
    // parse() only reports an error, where process() would print it and end the program itself.
    if (!parser.parse(arguments)) {
        line.action = CommandLine::Action::Refuse;
        // Both places are filled in one call, so a "%1" inside the program's name or the error
        // text stays as it is.
        line.output = QStringLiteral("%1: %2\n").arg(program, parser.errorText());
        return line;
    }
    line.optionsKnown = true;
    // Help is answered before the values are judged: `--help a.txt b.txt` prints the help and is
    // not refused for its two files. addHelpOption() returns only the plain help option, so
    // help-all is asked for by name.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        line.action = CommandLine::Action::Print;
        // Before the QApplication exists the parser cannot know the program's name.
        line.output =
            parser.helpText().replace(QStringLiteral("<executable_name>"), QFileInfo(program).fileName());
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::Print;
        line.output = QStringLiteral("tarsel-regex %1\n").arg(QStringLiteral(TARSEL_VERSION));
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        line.action = CommandLine::Action::Refuse;
        line.output = QStringLiteral("%1: one text file at most, not %2\n").arg(program).arg(files.size());
        return line;
    }
    // Made absolute against the directory the command was typed in, so that messages name the
    // file in full.
    if (parser.isSet(settings) && parser.value(settings).isEmpty()) {
        // `--settings ""` parses without an error, but an empty name made absolute would give the
        // current directory.
        line.action = CommandLine::Action::Refuse;
        line.output = QStringLiteral("%1: --settings needs a file name\n").arg(program);
        return line;
    }
    if (parser.isSet(lang) && !isKnownLanguageOption(parser.value(lang))) {
        line.action = CommandLine::Action::Refuse;
        line.output =
            QStringLiteral("%1: --lang takes zh or en, not \"%2\"\n").arg(program, parser.value(lang));
        return line;
    }
    // Kept in lower case, so later comparisons need only one spelling.
    if (parser.isSet(lang))
        line.language = parser.value(lang).toLower();
    if (parser.isSet(settings))
        line.settingsPath = QDir::current().absoluteFilePath(parser.value(settings));
    // Typed in /home/u, `notes.txt` becomes /home/u/notes.txt, and an absolute path stays as it
    // is. The disk is not asked, so the file may turn out not to exist.
    if (!files.isEmpty())
        line.textFile = QDir::current().absoluteFilePath(files.first());
    return line;
}
