// The two tutorials against the program itself. Every worked example of the beginner's page
// runs through the search and replace runs of the pages and must show what the page shows:
// the matches, the rewritten text, a result table with its caption, column titles and cells.
// Every caption or message a tutorial quotes must be one the program produces, and where the
// page quotes a whole caption it says in which situation, which is run. A result table's
// expression and text must stand on the page just before it, not only in its markup. The
// advanced tutorial's worked examples give what it says, and a stated length is the length.
#include "ReplaceRun.h"
#include "SearchResultModel.h"
#include "SearchRun.h"
#include "TutorialDocuments.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

#include <algorithm>

namespace {

// The words by which a quoted text is recognised as a caption or message of the program.
const QStringList CaptionWords{QStringLiteral("结果 - "),    QStringLiteral("没有匹配项目"),
                               QStringLiteral("匹配超时"),   QStringLiteral("过于复杂"),
                               QStringLiteral("表达式错误"), QStringLiteral("匹配数量")};

// Fills the options by position: i, m, g. Other letters are ignored, and an empty or missing
// string switches all three off, so a search without g stops at the first match.
MatchOptions optionsFrom(const QString& flags)
{
    return {flags.contains(u'i'), flags.contains(u'm'), flags.contains(u'g')};
}

// What the search page shows after a run.
struct SearchView
{
    QString caption;
    QStringList titles;
    // One list of cells per match. Column 1 holds the match text and the columns from 2 on hold
    // the sub-matches; matchTexts() and advancedExamples() rely on this layout.
    QList<QStringList> rows;
};

// Runs the search with a runner and a model of its own, then copies caption, column titles and
// cells into plain strings. The model ends with this function, so the view must not point into it.
// Comparing strings also lets a failure print both sides.
SearchView search(const QString& pattern, const QString& text, MatchOptions o)
{
    RegexRunner runner;
    SearchResultModel model;
    // The run fills the model and returns the caption, so the columns and rows can be read only
    // after it.
    const SearchOutcome outcome = searchRun(runner, {pattern, o, text}, model);
    SearchView view{outcome.caption.text, {}, {}};
    for (int c = 0; c < model.columnCount(); ++c)
        view.titles.append(model.columnTitle(c));
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells.append(model.cellText(r, c));
        view.rows.append(cells);
    }
    return view;
}

// Gives the whole outcome: callers read the caption from header.text and the rewritten text from
// result. A fresh runner keeps the calls independent of each other.
ReplaceOutcome replace(const QString& pattern, const QString& text, const QString& replacement,
                       MatchOptions o)
{
    RegexRunner runner;
    return replaceRun(runner, {pattern, o, text, replacement});
}

// The match texts, in order.
QStringList matchTexts(const SearchView& view)
{
    QStringList texts;
    // value(1) gives an empty string for a row that is too short, which then shows up as a
    // difference in the comparison.
    for (const QStringList& row : view.rows)
        texts.append(row.value(1));
    return texts;
}

// Decodes the five entities named here and leaves others as they stand.
QString decodeEntities(QString s)
{
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    s.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    s.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    // The ampersand has to come last. The page writes a literal &lt; as &amp;lt;, and decoding
    // &amp; first would turn that into &lt; and then into a bare less-than sign.
    s.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return s;
}

// The text a reader sees, with ↵ standing for a line feed as the page explains.
QString plain(const QString& html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = html;
    // Tags go before entities are decoded. An expression such as an escaped b tag is text to the
    // reader, and decoding it first would make it look like markup and remove it.
    text.remove(tag);
    return decodeEntities(text).replace(QStringLiteral("↵"), QStringLiteral("\n"));
}

// Takes the value of a named attribute out of an opening tag or a bare list of attributes. The
// name must be given in full: the word boundary also holds after a hyphen, so "pattern" would find
// data-pattern. A missing attribute and an empty one both give an empty string. Unlike plain(),
// this leaves ↵ as it is.
QString attribute(const QString& tag, const QString& name)
{
    const QRegularExpression re(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(name));
    const QRegularExpressionMatch m = re.match(tag);
    return m.hasMatch() ? decodeEntities(m.captured(1)) : QString();
}

// Tells a missing attribute from an empty one, which attribute() cannot. An empty data-flags means
// no flags at all, and an empty data-replacement still marks the replace page.
bool hasAttribute(const QString& tag, const QString& name)
{
    return tag.contains(QRegularExpression(QStringLiteral("\\b%1=\"").arg(name)));
}

// The reader's text of each such element, in page order. It finds opening tags without attributes,
// and the lazy [\s\S]*? stops at the nearest closing tag while passing over line breaks, which a
// dot would not.
QStringList elements(const QString& html, const QString& element)
{
    const QRegularExpression re(QStringLiteral("<%1>([\\s\\S]*?)</%1>").arg(element));
    QStringList inner;
    for (const QRegularExpressionMatch& m : re.globalMatch(html))
        inner.append(plain(m.captured(1)));
    return inner;
}

// Returns the inner HTML of header and data cells with the tags kept, as the callers still look
// for code and samp elements inside. Pass the inside of one row: on a whole table the pattern
// would also take a thead tag for a cell.
QStringList cells(const QString& rowHtml)
{
    static const QRegularExpression cell(QStringLiteral("<t[dh][^>]*>([\\s\\S]*?)</t[dh]>"));
    QStringList out;
    for (const QRegularExpressionMatch& m : cell.globalMatch(rowHtml))
        out.append(m.captured(1));
    return out;
}

// The page in its single-page form, decoded once. Offsets passed to sectionAt() and blockAround()
// are positions in this string. If the page could not be extracted it is empty, and
// beginnerExamples_data() then fails on its count.
const QString& beginnerPage()
{
    static const QString page = QString::fromUtf8(singlePageFromMhtml(BeginnerTutorial()));
    return page;
}

const QString& advancedText()
{
    // Line ends are reduced to LF once, at the first call, so that quotes() can join wrapped lines
    // and other callers can split at a single character.
    static const QString text = [] {
        QStringDecoder gb18030("GB18030");
        QString decoded = gb18030.decode(AdvancedTutorial());
        return decoded.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }();
    return text;
}

// The number of the section heading (h2 or h3) that stands last before `offset`.
QString sectionAt(const QString& page, qsizetype offset)
{
    static const QRegularExpression heading(QStringLiteral("<h[23][^>]*>([\\s\\S]*?)</h[23]>"));
    QString section;
    for (const QRegularExpressionMatch& m : heading.globalMatch(page)) {
        // Headings come in page order, so the first one beyond the offset ends the search and the
        // one before it counts.
        if (m.capturedStart() > offset)
            break;
        // Keeps the heading's text up to the first space, so a heading "4.2 …" gives 4.2. Before
        // the first heading the result is empty.
        section = plain(m.captured(1)).section(u' ', 0, 0);
    }
    return section;
}

// The block (paragraph or list item) of the page around `offset`.
QString blockAround(const QString& page, qsizetype offset)
{
    const qsizetype paragraph = page.lastIndexOf(QStringLiteral("<p"), offset);
    const qsizetype item = page.lastIndexOf(QStringLiteral("<li"), offset);
    // The later opening is the nearer one: with an item opened at 900 and a paragraph at 700, the
    // block starts at 900 and ends at the closing li tag. When neither is found both are -1, and
    // the return below gives an empty string.
    const qsizetype start = std::max(paragraph, item);
    const qsizetype end =
        page.indexOf(start == item ? QStringLiteral("</li>") : QStringLiteral("</p>"), offset);
    return start < 0 || end < 0 ? QString() : page.mid(start, end - start);
}

// One worked example of the beginner's page.
struct PageExample
{
    // The kind decides which of the expectation fields below are filled and which branch of
    // beginnerExamples() reads them.
    enum Kind
    {
        Matches,
        Replacement,
        ResultTable,
        Caption
    };
    Kind kind = Matches;
    QString name;
    QString pattern;
    QString text;
    QString replacement;
    MatchOptions options;
    // Follows from whether the caption's markup has a data-replacement attribute, even an empty
    // one, and selects the run that has to show the caption.
    bool onReplacePage = false;
    QStringList found;       // Matches
    QString result;          // Replacement
    QString caption;         // ResultTable, Caption
    QStringList titles;      // ResultTable
    QList<QStringList> rows; // ResultTable
    QString context;         // ResultTable: the paragraph before it; Caption: its own block
};

// Sets the input that all kinds share. The caller adds the name and the expectations that fit the
// kind.
PageExample example(PageExample::Kind kind, const QString& pattern, const QString& text,
                    const QString& replacement, MatchOptions options)
{
    PageExample e;
    e.kind = kind;
    e.pattern = pattern;
    e.text = text;
    e.replacement = replacement;
    e.options = options;
    return e;
}

// Collects the examples in two passes, first the tables and then the marked captions. Result
// tables carry their input in data attributes, while ex and rep tables carry it in visible cells,
// with one example per row. What cannot be read comes out empty, so an example without an
// expression is still added and fails in beginnerExamples().
QList<PageExample> readBeginnerExamples()
{
    const QString& page = beginnerPage();
    QList<PageExample> out;
    // The three captures are the opening tag, the kind and the body. The class attribute has to
    // come first and hold exactly one of the three words; other tables are passed over. The body
    // ends at the nearest closing tag, so tables cannot be nested.
    static const QRegularExpression table(
        QStringLiteral("(<table class=\"(ex|rep|result)\"[^>]*>)([\\s\\S]*?)</table>"));
    static const QRegularExpression row(QStringLiteral("<tr([^>]*)>([\\s\\S]*?)</tr>"));
    for (const QRegularExpressionMatch& t : table.globalMatch(page)) {
        const QString openTag = t.captured(1);
        const QString kind = t.captured(2);
        const QString body = t.captured(3);
        const QString section = sectionAt(page, t.capturedStart());
        if (kind == u"result") {
            PageExample e =
                example(PageExample::ResultTable, attribute(openTag, QStringLiteral("data-pattern")),
                        attribute(openTag, QStringLiteral("data-text")), {},
                        optionsFrom(attribute(openTag, QStringLiteral("data-flags"))));
            e.name = section + u' ' + e.pattern;
            // The first section() keeps what follows the opening caption tag, the second what
            // stands before the closing one.
            e.caption = plain(
                body.section(QStringLiteral("<caption>"), 1).section(QStringLiteral("</caption>"), 0, 0));
            // The first row gives the column titles and each later row is one expected match.
            bool header = true;
            for (const QRegularExpressionMatch& r : row.globalMatch(body)) {
                QStringList texts;
                for (const QString& cell : cells(r.captured(2)))
                    texts.append(plain(cell));
                if (header)
                    e.titles = texts;
                else
                    e.rows.append(texts);
                header = false;
            }
            // The context runs from the last paragraph opening up to the table, tags included,
            // because the test searches it for code and samp elements.
            const qsizetype paragraph = page.lastIndexOf(QStringLiteral("<p"), t.capturedStart());
            e.context = page.mid(paragraph, t.capturedStart() - paragraph);
            out.append(e);
            continue;
        }
        QStringList header;
        for (const QRegularExpressionMatch& r : row.globalMatch(body)) {
            const QStringList c = cells(r.captured(2));
            // The first row with cells names the columns and gives no example itself.
            if (header.isEmpty()) {
                for (const QString& cell : c)
                    header.append(plain(cell));
                continue;
            }
            // Finds a cell by the heading of its column, so tables may order their columns
            // differently. The first name present in the header wins, which covers tables that
            // head the expression column 例子：表达式. An unknown heading or a short row gives an empty
            // string.
            const auto column = [&](std::initializer_list<const char16_t*> names) {
                for (const char16_t* name : names) {
                    const qsizetype i = header.indexOf(QString::fromUtf16(name));
                    if (i >= 0)
                        return c.value(i);
                }
                return QString();
            };
            const QString rowFlags = attribute(r.captured(1), QStringLiteral("data-flags"));
            // Flags on a row replace those of the table instead of adding to them: in a table
            // marked g, a row with an empty data-flags runs without any flag.
            const MatchOptions options = optionsFrom(hasAttribute(r.captured(1), QStringLiteral("data-flags"))
                                                         ? rowFlags
                                                         : attribute(openTag, QStringLiteral("data-flags")));
            if (kind == u"ex") {
                const QString textCell = column({u"文本"});
                if (!textCell.contains(QStringLiteral("<samp>")))
                    continue; // a row that only describes
                PageExample e =
                    example(PageExample::Matches,
                            elements(column({u"表达式", u"例子：表达式"}), QStringLiteral("code")).value(0),
                            plain(textCell), {}, options);
                // Each code element in the cell is one expected match, in order. A cell without
                // any expects the search to find nothing.
                e.found = elements(column({u"匹配"}), QStringLiteral("code"));
                e.name = section + u' ' + e.pattern;
                out.append(e);
            } else {
                // Expression and replacement come from the first code element of their cells,
                // whereas text and result are the whole cell as the reader sees it. An empty
                // replacement cell therefore means deleting the matches.
                PageExample e =
                    example(PageExample::Replacement,
                            elements(column({u"匹配表达式"}), QStringLiteral("code")).value(0),
                            plain(column({u"要替换的文本"})),
                            elements(column({u"替换表达式"}), QStringLiteral("code")).value(0), options);
                e.result = plain(column({u"替换结果"}));
                e.name = section + u' ' + e.pattern + QStringLiteral(" -> ") + e.replacement;
                out.append(e);
            }
        }
    }

    // Whole captions quoted in the text, each with the situation in which the program shows it.
    static const QRegularExpression span(QStringLiteral("<span class=\"caption\"([^>]*)>([^<]*)</span>"));
    // The caption text may not contain tags, as the pattern reads up to the next less-than sign
    // and expects the closing span there.
    for (const QRegularExpressionMatch& s : span.globalMatch(page)) {
        const QString attributes = s.captured(1);
        PageExample e = example(PageExample::Caption, attribute(attributes, QStringLiteral("data-pattern")),
                                attribute(attributes, QStringLiteral("data-text")),
                                attribute(attributes, QStringLiteral("data-replacement")),
                                optionsFrom(attribute(attributes, QStringLiteral("data-flags"))));
        e.onReplacePage = hasAttribute(attributes, QStringLiteral("data-replacement"));
        e.caption = plain(s.captured(2));
        // The block is kept so that the test can check that the expression stands in the same
        // paragraph or list item as the caption.
        e.context = blockAround(page, s.capturedStart());
        e.name = sectionAt(page, s.capturedStart()) + QStringLiteral(" caption ") + e.caption;
        out.append(e);
    }
    return out;
}

// Read once and kept, as beginnerExamples_data() hands out indices into this list and
// beginnerExamples() looks them up later.
const QList<PageExample>& pageExamples()
{
    static const QList<PageExample> examples = readBeginnerExamples();
    return examples;
}

// Every text between “ and ”. A quotation the advanced tutorial wraps onto the next line is
// joined again (its lines are cut without a space, as Chinese is).
QStringList quotes(const QString& text)
{
    // Neither mark may occur inside, so a match cannot run from one quotation into the next.
    static const QRegularExpression quote(QStringLiteral("“([^“”]*)”"));
    // Takes the indentation of the next line along with the break: “没有匹配” wrapped after 没有, with
    // 匹配 indented below, is joined to 没有匹配 again.
    static const QRegularExpression lineBreak(QStringLiteral("\\n\\s*"));
    QStringList out;
    for (const QRegularExpressionMatch& m : quote.globalMatch(text))
        out.append(m.captured(1).remove(lineBreak));
    return out;
}

// One of the words anywhere in the text is enough, so a caption quoted in part is recognised as
// well.
bool looksLikeCaption(const QString& quoted)
{
    return std::any_of(CaptionWords.begin(), CaptionWords.end(),
                       [&](const QString& word) { return quoted.contains(word); });
}

// Captions the program shows in the situations the tutorials talk about without an example of
// their own: nothing found, an expression the engine rejects, a run stopped by its work budget,
// on either page.
QStringList situationCaptions()
{
    QStringList captions;
    const MatchOptions global{false, false, true};
    // The blank is optional, so a word can be cut up in many ways: "this" alone splits into one or
    // more runs in 8 ways, and the choices multiply from word to word. The "!" at the end of the
    // sentence keeps $ from matching after the last word, which sends the engine back through
    // these choices until its budget is spent.
    const QString runaway = QStringLiteral("(\\w+\\s?)+$");
    const QString sentence = QStringLiteral("this is a long sentence with many words in it!");
    // Three situations on two pages give six captions. The expression "(a" is rejected because its
    // parenthesis is not closed.
    for (const auto& [pattern, text] :
         {std::pair{QStringLiteral("a"), QStringLiteral("b")},
          std::pair{QStringLiteral("(a"), QStringLiteral("a")}, std::pair{runaway, sentence}}) {
        captions.append(search(pattern, text, global).caption);
        captions.append(replace(pattern, text, QStringLiteral("x"), global).header.text);
    }
    return captions;
}

// The advanced tutorial writes a line feed and a carriage return inside a text as \n and \r.
QString asWrittenInText(QString text)
{
    return text.replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r"));
}

} // namespace

// Methods with a _data partner run once per row it adds, and the others run once. The pages and
// the list of examples are shared function statics that are read but not changed, so the methods
// do not depend on each other's order.
class TutorialExamplesTest : public QObject
{
    Q_OBJECT

private slots:
    void beginnerExamples_data()
    {
        QTest::addColumn<int>("index");
        const QList<PageExample> examples = pageExamples();
        // A changed table layout could make the reader find little or nothing, and a test without
        // rows would then pass unnoticed. The lower bound prevents that.
        QVERIFY(examples.size() > 50);
        QSet<QString> names;
        for (int i = 0; i < examples.size(); ++i) {
            QString name = examples[i].name;
            // The same expression may occur more than once in a section. The second gets " #2"; a
            // third finds that taken and gets " #3". Distinct names let a single example be picked
            // and run by name.
            for (int n = 2; names.contains(name); ++n)
                name = examples[i].name + QStringLiteral(" #%1").arg(n);
            names.insert(name);
            QTest::newRow(qPrintable(name)) << i;
        }
    }

    void beginnerExamples()
    {
        QFETCH(int, index);
        const PageExample& e = pageExamples().at(index);
        // An empty expression means the reader did not find the cell or attribute it looked for.
        QVERIFY(!e.pattern.isEmpty());
        switch (e.kind) {
        case PageExample::Matches:
            QCOMPARE(matchTexts(search(e.pattern, e.text, e.options)), e.found);
            break;
        case PageExample::Replacement: {
            const ReplaceOutcome outcome = replace(e.pattern, e.text, e.replacement, e.options);
            // The bare caption marks a replacement that went through. Checking it first tells a
            // failed run apart from a wrong result.
            QCOMPARE(outcome.header.text, QStringLiteral("替换结果"));
            QCOMPARE(outcome.result, e.result);
            break;
        }
        case PageExample::ResultTable: {
            // A result table is compared in full: caption, column titles and every cell of every
            // row, including the columns that matchTexts() leaves out.
            const SearchView view = search(e.pattern, e.text, e.options);
            QCOMPARE(e.caption, view.caption);
            QCOMPARE(e.titles, view.titles);
            QCOMPARE(e.rows, view.rows);
            // The reader sees the expression and the text, not the table's markup.
            QVERIFY2(elements(e.context, QStringLiteral("code")).contains(e.pattern), qPrintable(e.context));
            QVERIFY2(elements(e.context, QStringLiteral("samp")).contains(e.text), qPrintable(e.context));
            break;
        }
        case PageExample::Caption: {
            // The same input can give different captions on the two pages, so the run has to be
            // the one of the page the caption belongs to.
            const QString shown = e.onReplacePage
                                      ? replace(e.pattern, e.text, e.replacement, e.options).header.text
                                      : search(e.pattern, e.text, e.options).caption;
            QCOMPARE(e.caption, shown);
            QVERIFY2(elements(e.context, QStringLiteral("code")).contains(e.pattern), qPrintable(e.context));
            // The text may stand anywhere on the page, while the expression must stand in the
            // caption's own block. An empty text has nothing to show and is let through.
            QVERIFY2(e.text.isEmpty() || elements(beginnerPage(), QStringLiteral("samp")).contains(e.text),
                     qPrintable(e.text));
            break;
        }
        }
    }

    // A whole caption quoted in the beginner's page is marked with the situation that shows
    // it, so that the test above runs it.
    void beginnerWholeCaptionsSayWhenTheyShow()
    {
        static const QRegularExpression quote(QStringLiteral("“([^“”]*)”"));
        // Anchored at both ends: the quotation has to consist of the marked span and nothing else.
        static const QRegularExpression span(QStringLiteral("^<span class=\"caption\"[^>]*>[^<]*</span>$"));
        int whole = 0;
        for (const QRegularExpressionMatch& m : quote.globalMatch(beginnerPage())) {
            const QString seen = plain(m.captured(1));
            // Only a quotation that begins like a full caption is held to this rule. One that
            // quotes a few words from the middle is left to quotedCaptionsAreThePrograms().
            if (!seen.startsWith(QStringLiteral("搜索结果 - ")) &&
                !seen.startsWith(QStringLiteral("替换结果 - ")))
                continue;
            QVERIFY2(span.match(m.captured(1)).hasMatch(), qPrintable(m.captured(1)));
            ++whole;
        }
        // Keeps the method from passing when the page no longer holds any such quotation.
        QVERIFY(whole >= 3);
    }

    // Any caption or message a tutorial quotes, whole or in part, is one the program shows.
    void quotedCaptionsAreThePrograms_data()
    {
        QTest::addColumn<QString>("quoted");
        QTest::addColumn<QStringList>("shown");

        // Starts from captions the program gives right now. The captions read from the page may
        // join them because beginnerExamples() compares each of those with a real run.
        QStringList shown = situationCaptions();
        for (const PageExample& e : pageExamples()) {
            if (e.kind == PageExample::ResultTable || e.kind == PageExample::Caption)
                shown.append(e.caption);
        }
        QStringList quoted;
        // Quotations are cut from the raw page first and then stripped of tags and entities. The
        // advanced tutorial is plain text and needs no such step.
        for (const QString& q : quotes(beginnerPage()))
            quoted.append(plain(q));
        quoted += quotes(advancedText());
        // The advanced tutorial sets captions, like expressions, on lines of their own, indented
        // (an indented line with quotation marks continues a list item; its quotes are above).
        for (const QString& line : advancedText().split(u'\n')) {
            if (line.startsWith(QStringLiteral("    ")) && !line.contains(u'“'))
                quoted.append(line.trimmed());
        }
        int rows = 0;
        for (const QString& q : quoted) {
            if (looksLikeCaption(q)) {
                // The quoted text goes in as an argument, since a percent sign in it would be
                // misread if it were the format string itself.
                QTest::addRow("%s", qPrintable(q)) << q << shown;
                ++rows;
            }
        }
        QVERIFY(rows >= 10);
    }

    void quotedCaptionsAreThePrograms()
    {
        QFETCH(QString, quoted);
        QFETCH(QStringList, shown);
        // The quotation has to be contained in a caption, not the other way round, so a part of a
        // caption passes and a caption with added words does not.
        const bool found = std::any_of(shown.begin(), shown.end(),
                                       [&](const QString& caption) { return caption.contains(quoted); });
        QVERIFY2(found, qPrintable(shown.join(u'\n')));
    }

    // The worked examples of the advanced tutorial: each expression and text stands in the
    // tutorial (a text's line breaks written as \n and \r, as the tutorial writes them), and
    // the program finds what the tutorial says it finds.
    void advancedExamples_data()
    {
        QTest::addColumn<QStringList>("shown"); // what must stand in the tutorial
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("groups"); // of the first match; empty: not checked

        // Adds a row whose only piece to look for is the expression itself. The example written on
        // two lines in the tutorial is added without this helper because it has two pieces.
        const auto row = [](const char* name, const QString& pattern, const QString& text, const char* flags,
                            const QStringList& found, const QStringList& groups = {}) {
            QTest::newRow(name) << QStringList{pattern} << pattern << text << QString::fromLatin1(flags)
                                << found << groups;
        };
        row("2.2 trace", "\\d+5", "12 345", "g", {"345"});
        row("2.3 first branch wins", "Java|Javascript", "Javascript", "g", {"Java"});
        // At 0 there is no a, so the match is empty and the search moves on by one. It then takes
        // aa from 1 to 3 and ends with an empty match at 3.
        row("2.4 empty matches", "a*", "baa", "g", {"", "aa", ""});
        row("3.1 greedy", "<.+>", "<b>粗</b>", "g", {"<b>粗</b>"});
        row("3.2 lazy", "<.+?>", "<b>粗</b>", "g", {"<b>", "</b>"});
        // Lazy repetition shortens the end of a match, not its start: the search begins at the
        // first a and keeps it, so the result is aaab and not ab.
        row("3.4 lazy is not shortest", "a.*?b", "aaab", "g", {"aaab"});
        row("3.4 excluded character", "a[^a]*b", "aaab", "g", {"ab"});
        row("3.4 last dot", "(.*)\\.(.*)", "a.b.c", "", {"a.b.c"}, {"a.b", "c"});
        row("3.4 first dot", "(.*?)\\.(.*)", "a.b.c", "", {"a.b.c"}, {"a", "b.c"});
        row("4.1 $ not before a final line feed", "^\\d+$", "123\n", "g", {});
        row("4.1 ^ only at the start", "^\\w+", "ab\ncd", "g", {"ab"});
        // With multiline, ^ holds after the CR and $ before the LF, so the place between the two
        // counts as an empty line. The row for one match per line shuts it out with a lookahead
        // that refuses to start before an LF.
        row("4.2 empty line inside CR LF", "^.*$", "a\r\nb", "gm", {"a", "", "b"});
        row("4.2 non-empty lines", "^.+$", "a\r\nb", "gm", {"a", "b"});
        row("4.2 one match per line", "^(?!\\n).*$", "a\r\nb", "gm", {"a", "b"});
        row("4.3 whole words", "\\bcat\\b", "cat category concat cat.", "g", {"cat", "cat"});
        row("4.3 inside words", "\\Bcat\\B", "cat category concat educated", "g", {"cat"});
        row("4.3 Chinese is no word character", "\\b\\w+\\b", "你好abc世界", "g", {"abc"});
        row("4.3 no boundary beside Chinese", "\\b中", "中文", "g", {});
        row("4.3 é is no word character", "\\w+", "café", "g", {"caf"});
        row("5.1 password passes", "^(?=.*\\d)(?=.*[a-z]).{8,}$", "abcdefg1", "g", {"abcdefg1"});
        row("5.1 password without digit", "^(?=.*\\d)(?=.*[a-z]).{8,}$", "abcdefgh", "g", {});
        row("5.3 amount after the sign", "￥(\\d+)", "价格￥128，运费￥12", "g", {"￥128", "￥12"}, {"128"});
        row("5.4 a+ gives one back", "a+a", "aaa", "g", {"aaa"});
        // The lookahead captures aaa and is not entered again to give anything back. \1 then takes
        // all three and no a is left; starting at the second or third a fails in the same way.
        row("5.4 lookahead keeps all", "(?=(a+))\\1a", "aaa", "g", {});
        row("6.1 doubled letters", "(\\w)\\1", "hello bookkeeper", "g", {"ll", "oo", "kk", "ee"});
        row("6.1 doubled words", "\\b(\\w+)\\s\\1\\b", "the the cat cat dog", "g", {"the the", "cat cat"});
        row("6.1 back-reference ignoring case", "(\\w)\\1", "Aa", "gi", {"Aa"});
        // The skipped group shows as an empty cell, and \1 matches the empty string after the b.
        row("6.2 group that took no part", "(a)?b\\1", "b", "g", {"b"}, {""});
        row("6.4 last repetition", "(\\d)+", "123", "", {"123"}, {"3"});
        // The second round takes x through the other branch, and the group still has to show the 1
        // from the first round.
        row("6.4 kept capture", "(?:(\\d)|[a-z])+", "1x", "", {"1x"}, {"1"});
        // Here a blank is required between words, so a word cannot be cut up in different ways.
        // The run reaches the "!" and fails without the detours of the expression in
        // situationCaptions().
        row("7.3 rewritten sentence check", "^\\w+(?:\\s\\w+)*\\s?$",
            "this is a long sentence with many words in it!", "g", {});
        row("8 no \\A or \\z", "\\Aabc\\z", "Aabcz", "g", {"Aabcz"});
        // The empty branch is tried first, but a round that consumes nothing is refused, so the
        // engine falls back to 中 in both rounds.
        row("8 empty iteration fails", "(?:|中)*", "中中", "", {"中中"});
        row("9.1 two addresses", "\\w+([-+.]\\w+)*@\\w+([-.]\\w+)*\\.\\w+([-.]\\w+)*",
            "联系 zhang.san@mail.example.com 或 li-si+tag@a.b", "g",
            {"zhang.san@mail.example.com", "li-si+tag@a.b"});
        row("9.1 cut from a bad address", "\\w+([-+.]\\w+)*@\\w+([-.]\\w+)*\\.\\w+([-.]\\w+)*", "a..b@c.d",
            "g", {"b@c.d"});
        row("9.2 four numbers", "\\d+\\.\\d+\\.\\d+\\.\\d+", "1.2.3.4.5", "g", {"1.2.3.4"});
        row("9.2 impossible address", "\\d+\\.\\d+\\.\\d+\\.\\d+", "999.999.999.999", "g",
            {"999.999.999.999"});
        {
            // The branches cover 250-255, 200-249, 100-199 and 0-99. The last one, [1-9]?\d, takes
            // a single digit or two without a leading zero.
            const QString octet = QStringLiteral("(?:25[0-5]|2[0-4]\\d|1\\d\\d|[1-9]?\\d)");
            const QString first = QStringLiteral("\\b(?:%1\\.){3}").arg(octet);
            const QString last = octet + QStringLiteral("(?!\\.?\\d)");
            // Written on two lines in the tutorial, to be typed as one.
            QTest::newRow("9.2 improved still finds 2.3.4.5")
                << QStringList{first, last} << first + last << QStringLiteral("1.2.3.4.5")
                << QStringLiteral("g") << QStringList{QStringLiteral("2.3.4.5")} << QStringList{};
        }
        row("9.3 identity number", "\\b(?:\\d{17}[\\dXx]|\\d{15})\\b", "号码110105199001011234。", "g",
            {"110105199001011234"});
        row("9.3 identity number after letters", "\\b(?:\\d{17}[\\dXx]|\\d{15})\\b", "ID110105199001011234",
            "g", {});
        // The last blanks are taken by \s*$, and then one more empty match follows at the very
        // end, where \s* takes nothing and $ still holds.
        row("9.4 spaces at both ends", "^\\s*|\\s*$", "  你好  ", "g", {"  ", "  ", ""});
        row("9.4 empty matches without spaces", "^\\s*|\\s*$", "你好", "g", {"", ""});
        row("9.5 start with digits", "^[1-9]\\d*|0$", "12abc", "g", {"12"});
        row("9.5 end with 0", "^[1-9]\\d*|0$", "abc0", "g", {"0"});
        row("9.6 decimal accepted", "^-?(?:0|[1-9]\\d*)\\.\\d+$", "-0.5", "g", {"-0.5"});
        row("9.6 decimal refused", "^-?(?:0|[1-9]\\d*)\\.\\d+$", "01.5", "g", {});
        // The range A-z also spans the characters between Z and a, among them _ and ^, which is
        // why a_b^c is accepted as a scheme.
        row("9.7 A-z slip", "[a-zA-z]+://[^\\s]*", "a_b^c://x", "g", {"a_b^c://x"});
        row("9.7 swallows the words after", "[a-zA-z]+://[^\\s]*", "见 https://example.com/a?b=1，谢谢", "g",
            {"https://example.com/a?b=1，谢谢"});
        row("9.7 improved", "\\b(?:https?|ftp)://[^\\s\"'<>，。、；）]+",
            "见 https://example.com/a?b=1，谢谢", "g", {"https://example.com/a?b=1"});
        // The lazy group grows until a closing tag fits. Empty finds no match, but b does: [^>]*
        // swallows "old", and the closing b tag satisfies \1.
        row("9.8 tag name cut short", "<(\\S*?)[^>]*>.*?</\\1>|<.*? />", "<bold>y</b>", "g", {"<bold>y</b>"},
            {"b"});
        row("9.8 nested tags", "<(\\S*?)[^>]*>.*?</\\1>|<.*? />", "<div><div>内</div></div>", "g",
            {"<div><div>内</div>"});
        // The lookahead allows six digits only where no seventh follows, so the first start that
        // works is the sixth digit from the end.
        row("9.10 postcode without left edge", "[1-9]\\d{5}(?!\\d)", "电话13912345678", "g", {"345678"});
        row("9.10 QQ number", "[1-9][0-9]{4,}", "0012345", "g", {"12345"});
        // At the first digit the second branch already fits with 0755-1234567. The first branch
        // could take all eight digits, but only by starting one digit later, and the earlier start
        // wins.
        row("9.10 telephone cut", "\\d{3}-\\d{8}|\\d{4}-\\d{7}", "0755-12345678", "g", {"0755-1234567"});
        row("9.10 postcode with edges", "\\b[1-9]\\d{5}\\b", "邮编100080", "g", {"100080"});
        row("9.10 QQ with edges", "\\b[1-9]\\d{4,10}\\b", "QQ号123456789。", "g", {"123456789"});
        row("9.10 QQ after letters", "\\b[1-9]\\d{4,10}\\b", "QQ12345", "g", {});
        // One letter and 4 to 15 more characters make 5 to 16 in all, so bob is too short, while
        // the lines around it match by themselves through m.
        row("9.11 lines checked one by one", "^[a-zA-Z][a-zA-Z0-9_]{4,15}$", "alice01\nbob\ncarol_9", "gm",
            {"alice01", "carol_9"});
    }

    void advancedExamples()
    {
        QFETCH(QStringList, shown);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(QString, flags);
        QFETCH(QStringList, found);
        QFETCH(QStringList, groups);

        const QString& tutorial = advancedText();
        // The tutorial is checked before the run, so a failure here means that the example's
        // wording has changed and not that the engine behaves differently.
        for (const QString& piece : shown)
            QVERIFY2(tutorial.contains(piece), qPrintable(piece));
        QVERIFY2(tutorial.contains(asWrittenInText(text)), qPrintable(text));
        for (const QString& match : found)
            QVERIFY2(tutorial.contains(asWrittenInText(match)), qPrintable(match));

        const SearchView view = search(pattern, text, optionsFrom(flags));
        // An expected empty match adds nothing to the wording check above, as every text contains
        // the empty string. Its number and position are settled by this comparison.
        QCOMPARE(matchTexts(view), found);
        if (!groups.isEmpty())
            QCOMPARE(view.rows.value(0).mid(2), groups);
    }

    void advancedReplacements_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("result");
        // A comma goes where the digits still to come number a multiple of three: in 1234567
        // before 234567 and before 567. \B rules out the place before the first digit, so a number
        // of six digits would not get a leading comma.
        QTest::newRow("5.2 thousands separators") << "\\B(?=(\\d{3})+(?!\\d))"
                                                  << "1234567 89 1000"
                                                  << ","
                                                  << "1,234,567 89 1,000";
        // In ￥1280.50 the digits 1280 are followed by a dot, and each shorter try is followed by a
        // digit, so the lookahead refuses them all and the amount stays. In the replacement, $1 is
        // the captured amount and .00 is literal text.
        QTest::newRow("5.3 prefix written back") << "￥(\\d+)(?![\\d.])"
                                                 << "单价￥128，合计￥1280.50"
                                                 << "￥$1.00"
                                                 << "单价￥128.00，合计￥1280.50";
    }

    void advancedReplacements()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(QString, replacement);
        QFETCH(QString, result);
        // The strings are looked for as they are, without asWrittenInText(), so an example with a
        // line break would need that step added here.
        for (const QString& piece : {pattern, text, replacement, result})
            QVERIFY2(advancedText().contains(piece), qPrintable(piece));
        QCOMPARE(replace(pattern, text, replacement, {false, false, true}).result, result);
    }

    // “…”这 N 个字符: the quoted text has N characters.
    void statedLengthsHold()
    {
        // The first capture is the quoted text and the second the stated number.
        static const QRegularExpression stated(QStringLiteral("“([^“”]+)”这\\s*(\\d+)\\s*个字符"));
        int checked = 0;
        for (const QString& text : {plain(beginnerPage()), advancedText()}) {
            for (const QRegularExpressionMatch& m : stated.globalMatch(text)) {
                // size() counts UTF-16 units, so a Chinese character of the basic plane counts as
                // one and a character beyond it as two. In the beginner's page ↵ has already
                // become a line feed, which also counts as one.
                QCOMPARE(m.captured(1).size(), m.captured(2).toInt());
                ++checked;
            }
        }
        // At least one statement must be found, or a change of wording would leave the method with
        // nothing to check.
        QVERIFY(checked >= 1);
    }
};

QTEST_APPLESS_MAIN(TutorialExamplesTest)
#include "tst_tutorial_examples.moc"
