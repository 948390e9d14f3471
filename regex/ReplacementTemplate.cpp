/*
 * Splits a replacement text into pieces once, then expands them for each match. The constructor
 * settles what every "$" means, appendTo writes the pieces for one match, and apply joins these
 * expansions with the stretches of the subject between matches. Literal pieces are offsets into
 * the stored copy of the text.
 */
#include "ReplacementTemplate.h"

ReplacementTemplate::ReplacementTemplate(const QString& replacement, int groupCount) : m_text(replacement)
{
    const int n = static_cast<int>(replacement.size());
    int literalStart = 0;
    // Makes a piece of the pending literal text up to `end`, or none when it is empty. The caller
    // must then move literalStart, or the text would be written twice.
    auto flush = [&](int end) {
        if (end > literalStart)
            m_pieces.push_back({Piece::Literal, literalStart, end - literalStart});
    };
    auto digit = [&](int i) { return i < n && replacement.at(i) >= u'0' && replacement.at(i) <= u'9'; };
    int i = 0;
    while (i < n) {
        // A "$" at the very end has nothing after it to name, so it stays in the pending literal.
        if (replacement.at(i) != u'$' || i + 1 >= n) {
            ++i;
            continue;
        }
        const char16_t c = replacement.at(i + 1).unicode();
        if (c == u'$') {
            // "a$$b" gives the pieces "a$" and "b": the first "$" ends the literal and the second
            // is skipped.
            flush(i + 1); // keep one "$"
            i += 2;
            literalStart = i;
            continue;
        }
        if (c == u'&' || c == u'`' || c == u'\'') {
            flush(i);
            if (c == u'&')
                m_pieces.push_back({Piece::Group, 0, 0});
            else
                m_pieces.push_back({c == u'`' ? Piece::Before : Piece::After, 0, 0});
            i += 2;
            literalStart = i;
            continue;
        }
        if (digit(i + 1)) {
            int number = c - u'0';
            int used = 1;
            // With 12 groups "$12" is group 12; with 5 it is group 1 and a literal "2". "$01" is
            // group 1.
            if (digit(i + 2)) {
                const int two = number * 10 + (replacement.at(i + 2).unicode() - u'0');
                if (two >= 1 && two <= groupCount) {
                    number = two;
                    used = 2;
                }
            }
            if (number >= 1 && number <= groupCount) {
                flush(i);
                m_pieces.push_back({Piece::Group, number, 0});
                i += 1 + used;
                literalStart = i;
                continue;
            }
        }
        ++i; // a literal "$"
    }
    flush(n);
}

void ReplacementTemplate::appendTo(QString& out, const MatchCollection& matches, int i) const
{
    const QString& subject = matches.subject();
    for (const Piece& p : m_pieces) {
        switch (p.kind) {
        case Piece::Literal:
            out += QStringView(m_text).mid(p.a, p.b);
            break;
        case Piece::Group:
            out += matches.view(i, p.a);
            break;
        case Piece::Before:
            // Taken from the original subject, so replacements made for earlier matches do not
            // show up here.
            out += QStringView(subject).left(matches.start(i));
            break;
        case Piece::After:
            out += QStringView(subject).mid(matches.end(i));
            break;
        }
    }
}

QString ReplacementTemplate::apply(const MatchCollection& matches) const
{
    const QString& subject = matches.subject();
    QString out;
    out.reserve(subject.size());
    int last = 0;
    for (int i = 0; i < matches.count(); ++i) {
        // Relies on matches in ascending order without overlap. For "abcd" with a match from 1 to
        // 3 this copies "a", and the tail after the loop is "d". An empty match inserts its
        // replacement and removes nothing.
        out += QStringView(subject).mid(last, matches.start(i) - last);
        appendTo(out, matches, i);
        last = matches.end(i);
    }
    // Without matches `last` is still 0, and this copies the whole subject.
    out += QStringView(subject).mid(last);
    return out;
}
