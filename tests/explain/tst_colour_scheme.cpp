// The colours of the expression boxes: readable on their white background and under the marks
// laid over them, and telling apart the kinds a learner has to tell apart.
#include "ColourScheme.h"
#include "ExpressionAnalysis.h"

#include <QTest>

#include <cmath>

using namespace Explain;

namespace {

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(const QColor& c)
{
    // Turns a gamma-coded channel, 0 to 1 as redF() gives it, into linear light: a straight line
    // for the darkest values, a power curve above. The weights below add up to 1, so white has
    // luminance 1 and black 0.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    // The lighter colour goes on top whichever argument it is, so the order of a and b does not
    // matter. The ratio runs from 1 for equal luminance to 1.05 / 0.05 = 21 for black on white.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The guidelines' minimum contrast for text of normal size.
constexpr double Readable = 4.5;

// Makes a token with no expression behind it, so the styles tested have to follow from these four
// fields alone.
Token token(TokenKind kind, int depth = 0, GroupKind group = GroupKind::None, bool unmatched = false)
{
    Token t;
    t.kind = kind;
    t.depth = depth;
    t.group = group;
    t.unmatched = unmatched;
    return t;
}

// Joins the parts of a style into one string, so that two styles are equal here exactly when their
// keys are. An absent background is named #000000, as black is.
QString styleKey(const TokenStyle& s)
{
    return s.foreground.name() + s.background.name() + QString::number(s.bold) + QString::number(s.italic) +
           QString::number(s.underline);
}

} // namespace

// Lets the test table hold a Token in a QVariant. The macro has to stand outside every namespace,
// hence the qualified name.
Q_DECLARE_METATYPE(Explain::Token)

class ColourSchemeTest : public QObject
{
    Q_OBJECT

private slots:
    void readable_data()
    {
        QTest::addColumn<Token>("t");
        QTest::newRow("literal") << token(TokenKind::Literal);
        QTest::newRow("escape") << token(TokenKind::Escape);
        QTest::newRow("class escape") << token(TokenKind::ClassEscape);
        QTest::newRow("class") << token(TokenKind::Class);
        QTest::newRow("dot") << token(TokenKind::Dot);
        QTest::newRow("quantifier") << token(TokenKind::Quantifier);
        QTest::newRow("lazy quantifier") << token(TokenKind::LazyQuantifier);
        QTest::newRow("bar") << token(TokenKind::Alternation);
        QTest::newRow("anchor") << token(TokenKind::Anchor);
        QTest::newRow("boundary") << token(TokenKind::Boundary);
        QTest::newRow("back-reference") << token(TokenKind::BackReference);
        QTest::newRow("rejected") << token(TokenKind::Rejected);
        QTest::newRow("unmatched (") << token(TokenKind::GroupOpen, 1, GroupKind::Capture, true);
        // Goes past GroupColourCount, so depths beyond the number of group colours are tried as
        // well.
        for (int depth = 1; depth <= 2 * GroupColourCount; ++depth) {
            QTest::addRow("group at depth %d", depth)
                << token(TokenKind::GroupOpen, depth, GroupKind::Capture);
            QTest::addRow("lookahead at depth %d", depth)
                << token(TokenKind::GroupClose, depth, GroupKind::Lookahead);
        }
    }

    void readable()
    {
        QFETCH(Token, t);
        const TokenStyle style = tokenStyle(t);
        // An invalid colour reads as black and would pass the contrast check on white, so it is
        // ruled out first.
        QVERIFY(style.foreground.isValid());
        // Without a background of its own the text stands on the white of the box.
        const QColor own = style.background.isValid() ? style.background : QColor(Qt::white);
        QVERIFY2(contrast(style.foreground, own) >= Readable, qPrintable(style.foreground.name()));
        if (style.background.isValid())
            return; // a mark of its own: the bracket and reference marks do not cover it
        QVERIFY2(contrast(style.foreground, bracketPairBackground()) >= Readable,
                 qPrintable(style.foreground.name()));
        QVERIFY2(contrast(style.foreground, referencedGroupBackground()) >= Readable,
                 qPrintable(style.foreground.name()));
    }

    void kindsLookDifferent()
    {
        const QList<Token> kinds = {
            token(TokenKind::Literal),
            token(TokenKind::Escape),
            token(TokenKind::Class),
            token(TokenKind::Quantifier),
            token(TokenKind::LazyQuantifier),
            token(TokenKind::Alternation),
            token(TokenKind::Anchor),
            token(TokenKind::BackReference),
            token(TokenKind::Rejected),
            token(TokenKind::GroupOpen, 1, GroupKind::Capture),
            token(TokenKind::GroupOpen, 1, GroupKind::Lookahead),
            token(TokenKind::GroupOpen, 1, GroupKind::Capture, true),
        };
        // Equal keys fall together in the set: if two of the twelve tokens looked alike it would
        // hold eleven. Kinds not listed above, such as Dot, may share a style.
        QSet<QString> styles;
        for (const Token& t : kinds)
            styles.insert(styleKey(tokenStyle(t)));
        QCOMPARE(styles.size(), kinds.size());

        // Neighbouring depths differ, and a group's two parentheses match.
        for (int depth = 1; depth <= 3 * GroupColourCount; ++depth) {
            // Running past GroupColourCount also compares the last colour of the series with the
            // one that follows it.
            QVERIFY(groupColour(depth) != groupColour(depth + 1));
            QCOMPARE(tokenStyle(token(TokenKind::GroupOpen, depth, GroupKind::NonCapture)).foreground,
                     tokenStyle(token(TokenKind::GroupClose, depth, GroupKind::NonCapture)).foreground);
        }
    }

    // The ranges a box applies cover the expression, and each character gets its token's style
    // although neighbouring tokens of one style share a range.
    void formatRangesFollowTokens()
    {
        // Mixes a literal run, nested brackets, a class, a lazy quantifier, a back-reference and a
        // ) without a partner.
        const QString pattern = QStringLiteral("ab((?=c)|[d]\\d{2}?)\\1)x");
        const ExpressionAnalysis a = ExpressionAnalysis::of(pattern);
        const QList<QTextLayout::FormatRange> ranges = formatRanges(a);
        int at = 0;
        for (const QTextLayout::FormatRange& r : ranges) {
            // Each range has to start where the one before ended, which rules out gaps and
            // overlaps: after "ab" (start 0, length 2) the next starts at 2.
            QCOMPARE(r.start, at);
            at += r.length;
        }
        QCOMPARE(at, int(pattern.size()));
        QVERIFY(ranges.size() < int(a.tokens().size())); // "ab" is one range
        for (const Token& t : a.tokens()) {
            for (const QTextLayout::FormatRange& r : ranges) {
                // A token's first character selects its range; as the ranges adjoin, exactly one
                // fits.
                if (t.begin >= r.start && t.begin < r.start + r.length)
                    QCOMPARE(r.format, toFormat(tokenStyle(t)));
            }
        }
    }
};

// Colours and text formats are plain values, so no window system is needed.
QTEST_GUILESS_MAIN(ColourSchemeTest)
#include "tst_colour_scheme.moc"
