#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStringView>

#include <memory>
#include <vector>

// The natural width of a one-line text in a font (as a list lays it out: the advances of its
// characters with the kerning of neighbouring pairs and the overhang of the last glyph; spaces at
// the end count), summed from per-character advances and per-pair kernings that are each
// measured once per font and kept. Reading a text costs a few table reads per character, so
// every cell of a long list can be estimated; a text the sum cannot tell is left to the caller.
class TextAdvances
{
public:
    explicit TextAdvances(const QFont& font);
    ~TextAdvances();

    // The table of a font, shared by every caller on the interface thread (a few fonts are kept,
    // e.g. the zoom steps of a list).
    static TextAdvances& of(const QFont& font);

    struct Width
    {
        bool known = false; // false: the text has something a sum cannot tell; measure it
        qreal estimate = 0; // the natural width as the sum gives it
        qreal slack = 0;    // the laid-out width lies within estimate ± slack
        bool asked = true;  // false: the tables lack something; oneLine measures it
    };

    // An estimate for `text`, which is taken as one line. Texts with line breaks, tabs,
    // surrogates, combining marks, control or format characters, right-to-left or complex
    // scripts, or characters without an advance of their own are not known.
    Width oneLine(QStringView text);

    // The tables as they stand, to read on another thread: measuring afterwards changes a copy
    // of the tables of its own, never what a snapshot holds.
    class Snapshot;
    Snapshot snapshot() const;

    // Whether every run of decimal digits between `before` and `after` (the brackets of a row
    // number) sums to the same width and slack as any other run of as many digits: one advance
    // for all ten digits, one kerning between any two of them and one with each neighbour, one
    // overhang. Most fonts draw their digits so, for tables of figures.
    bool digitsAlike(char16_t before, char16_t after);

    // The natural width of a one-line text as a list's item lays it out, measured in full.
    static qreal laidOutWidth(const QString& text, const QFont& font);

private:
    struct Tables;
    // How oneLine and a snapshot read the tables.
    struct Measuring;
    struct KeptOnly;
    template <class Lookup> static Width sumLine(const Tables& kept, QStringView text, Lookup look);
    // The tables to write into, copied first while a snapshot holds them.
    Tables& writable();

    float advance(char16_t unit);
    float kerning(char16_t first, char16_t second);
    // Measure and keep what the two above have not been asked before.
    Q_DECL_COLD_FUNCTION float measureAdvance(char16_t unit);
    Q_DECL_COLD_FUNCTION float measureKerning(char16_t first, char16_t second);
    float overhang(char16_t unit);
    float endOverhang(char16_t before, char16_t last);
    Q_DECL_COLD_FUNCTION float measureOverhang(char16_t unit);
    // An ASCII pair not yet asked, or any other pair.
    float otherEndOverhang(char16_t before, char16_t last);

    QFont m_font;
    QFontMetricsF m_metrics;
    std::shared_ptr<Tables> m_tables;
    quint32 m_digitsAskedFor = 0; // before << 16 | after of the last digitsAlike; 0: none
    bool m_digitsAlike = false;
};

class TextAdvances::Snapshot
{
public:
    // TextAdvances::oneLine from what the tables held when the snapshot was taken, never
    // measuring: `asked` is false where they lacked an advance, kerning or overhang the text
    // needs. Only reads, so several threads may ask at once.
    Width oneLineAsked(QStringView text) const;

private:
    friend class TextAdvances;
    explicit Snapshot(std::shared_ptr<const Tables> tables) : m_tables(std::move(tables)) {}
    std::shared_ptr<const Tables> m_tables;
};
