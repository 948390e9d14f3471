// Draws the picture of the beginner's tutorial: a subject text cut into code units, the two
// matches of (\d{3,4})-(\d{7,8}) on it with their sub-matches bracketed, and the result table
// the search page shows for them. The JPEG it writes is committed beside the tutorial
// (match-diagram.jpg); run this again only to change the picture:
//   tarsel-tutorial-diagram reference/tutorials/match-diagram.jpg
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

// Matches and the rows in drawResultTable hold offsets and pieces of this text as literals, so a
// change here must be made there too. Its 31 code units end at 30 + 31 * 22 = 712, inside the
// 760-pixel image.
const QString Subject = QStringLiteral("电话：010-62345678，传真：0755-8123456");
constexpr int Cell = 22;   // width of one code unit's cell
constexpr int Left = 30;   // left edge of the cell row
// The space above holds the match labels from RowTop - 40 = 56 and the offset numbers from 78; the
// title in main ends at 34.
constexpr int RowTop = 96; // top of the cell row
constexpr int RowHeight = 30;

// A range of code units in Subject; start + length is the first unit after it.
struct Span
{
    int start;
    int length;
};

// In the first match, units 3 to 5 are group1, unit 6 is the hyphen and units 7 to 14 are group2,
// so whole is 3 + 1 + 8 = 12 long.
struct MatchPicture
{
    Span whole;
    Span group1;
    Span group2;
};

// Offsets as the engine reports them (code units from 0).
const MatchPicture Matches[] = {
    {{3, 12}, {3, 3}, {7, 8}},
    {{19, 12}, {19, 4}, {24, 7}},
};

// Sizes are in pixels, not points, so the text keeps its proportion to the fixed pixel layout
// whatever the resolution.
QFont uiFont(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont monoFont(int pixelSize)
{
    QFont font(QStringLiteral("Noto Sans Mono CJK SC"));
    // Guides the choice of a substitute when the named family is not installed.
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixelSize);
    return font;
}

// The index may equal the text's length, which gives the right edge of the last cell; drawBracket
// relies on this for ends of spans.
int cellX(int index)
{
    return Left + index * Cell;
}

// Draws a bracket open at the top, with its label below. The ends are drawn in by 2 pixels so that
// neighbouring brackets do not touch. The painter's pen and font stay changed, so callers set
// their own afterwards.
void drawBracket(QPainter& p, Span span, int y, const QColor& colour, const QString& label)
{
    const int x0 = cellX(span.start) + 2;
    const int x1 = cellX(span.start + span.length) - 2;
    p.setPen(QPen(colour, 2));
    p.drawLine(x0, y, x0, y + 8);
    p.drawLine(x0, y + 8, x1, y + 8);
    p.drawLine(x1, y, x1, y + 8);
    p.setFont(uiFont(13));
    // The label box reaches 20 pixels past each end, as a short group is narrower than its label
    // may be: three cells span 62 pixels and the box 102.
    p.drawText(QRect(x0 - 20, y + 10, x1 - x0 + 40, 18), Qt::AlignCenter, label);
}

void drawSubjectRow(QPainter& p)
{
    const QColor wholeFill(255, 236, 150);
    const QColor groupFill1(190, 215, 255);
    const QColor groupFill2(200, 240, 200);

    p.setFont(uiFont(11));
    p.setPen(QColor(120, 120, 120));
    // Each number is centred on the left edge of its cell, because an offset names the place
    // before a unit. With 31 units the last number is 30.
    for (int i = 0; i <= Subject.size(); i += 5)
        p.drawText(QRect(cellX(i) - Cell, RowTop - 18, 2 * Cell, 14), Qt::AlignHCenter, QString::number(i));

    for (int i = 0; i < Subject.size(); ++i) {
        QColor fill = Qt::white;
        // The last test that holds decides the colour, so the groups must come after the whole
        // match. Unit 3 turns blue, while the hyphen at 6 keeps the yellow.
        for (const MatchPicture& m : Matches) {
            if (i >= m.whole.start && i < m.whole.start + m.whole.length)
                fill = wholeFill;
            if (i >= m.group1.start && i < m.group1.start + m.group1.length)
                fill = groupFill1;
            if (i >= m.group2.start && i < m.group2.start + m.group2.length)
                fill = groupFill2;
        }
        const QRect cell(cellX(i), RowTop, Cell, RowHeight);
        // The fill comes first, since it would cover the border and the character.
        p.fillRect(cell, fill);
        p.setPen(QColor(160, 160, 160));
        p.drawRect(cell);
        p.setPen(Qt::black);
        p.setFont(monoFont(16));
        p.drawText(cell, Qt::AlignCenter, Subject.mid(i, 1));
    }

    int n = 1;
    for (const MatchPicture& m : Matches) {
        const int x0 = cellX(m.whole.start);
        const int x1 = cellX(m.whole.start + m.whole.length);
        p.setPen(QPen(QColor(200, 120, 0), 2));
        p.drawLine(x0, RowTop - 4, x1, RowTop - 4);
        p.setFont(uiFont(13, true));
        p.drawText(QRect(x0, RowTop - 40, x1 - x0, 18), Qt::AlignCenter,
                   QStringLiteral("第%1个匹配 (起点 %2)").arg(n++).arg(m.whole.start));
        drawBracket(p, m.group1, RowTop + RowHeight + 4, QColor(40, 90, 200), QStringLiteral("子匹配1"));
        drawBracket(p, m.group2, RowTop + RowHeight + 4, QColor(30, 140, 40), QStringLiteral("子匹配2"));
    }
}

// The cells are fixed text and are not cut from Subject. Each row needs as many entries as widths
// has, because the column number indexes both.
void drawResultTable(QPainter& p, int top)
{
    const QStringList headers = {QStringLiteral("序号"), QStringLiteral("匹配文本"),
                                 QStringLiteral("子匹配文本 (1)"), QStringLiteral("子匹配文本 (2)")};
    const QList<QStringList> rows = {
        {QStringLiteral("(1)"), QStringLiteral("010-62345678"), QStringLiteral("010"),
         QStringLiteral("62345678")},
        {QStringLiteral("(2)"), QStringLiteral("0755-8123456"), QStringLiteral("0755"),
         QStringLiteral("8123456")},
    };
    const int widths[] = {60, 170, 150, 150};
    // Must stay the sum of widths: the caption bar and the legend to the right are placed by it.
    const int tableWidth = 60 + 170 + 150 + 150;
    const int rowHeight = 24;

    // The caption bar above the list, with the same grey gradient as the program's headers.
    QLinearGradient gradient(0, top, 0, top + rowHeight);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor(0xEC, 0xEC, 0xEC));
    const QRect caption(Left, top, tableWidth, rowHeight);
    p.fillRect(caption, gradient);
    p.setPen(Qt::black);
    p.drawRect(caption);
    p.setFont(uiFont(13));
    p.drawText(caption, Qt::AlignCenter, QStringLiteral("搜索结果 - 匹配数量:2,子匹配数量:2"));

    // With top at 186 the heading row starts at 214 and the two result rows at 238 and 262, ending
    // at 286 in an image 300 high.
    int y = top + rowHeight + 4;
    int x = Left;
    p.setFont(uiFont(13));
    for (int c = 0; c < headers.size(); ++c) {
        const QRect cell(x, y, widths[c], rowHeight);
        p.fillRect(cell, QColor(240, 240, 240));
        p.setPen(QColor(150, 150, 150));
        p.drawRect(cell);
        p.setPen(Qt::black);
        p.drawText(cell.adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, headers[c]);
        x += widths[c];
    }
    for (const QStringList& row : rows) {
        // Moving down before drawing puts the first result directly under the heading row.
        y += rowHeight;
        x = Left;
        for (int c = 0; c < row.size(); ++c) {
            const QRect cell(x, y, widths[c], rowHeight);
            p.fillRect(cell, Qt::white);
            p.setPen(QColor(200, 200, 200));
            p.drawRect(cell);
            p.setPen(QColor(0x80, 0, 0));
            p.setFont(c == 0 ? uiFont(13) : monoFont(14));
            p.drawText(cell.adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, row[c]);
            x += widths[c];
        }
    }

    // Arrows from the table's columns back to the colours of the row above.
    p.setFont(uiFont(12));
    p.setPen(QColor(90, 90, 90));
    // The colour names in this legend refer to the fills in drawSubjectRow and must change with
    // them. The box runs from 576 to 756, just inside the image.
    p.drawText(QRect(Left + tableWidth + 16, top + rowHeight + 4, 180, 3 * rowHeight),
               Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("黄色：整个匹配\n蓝色：第1对括号\n绿色：第2对括号"));
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which loads its platform plugin when constructed;
    // offscreen needs no display. The fonts used later need that object as well.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarsel-tutorial-diagram OUTPUT.jpg\n");
        return 2;
    }

    QImage image(760, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is saved.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);

        p.setPen(Qt::black);
        p.setFont(uiFont(16, true));
        p.drawText(QRect(Left, 10, 700, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("表达式 (\\d{3,4})-(\\d{7,8}) 勾选“全局匹配”后在一行文本上的结果"));

        drawSubjectRow(p);
        drawResultTable(p, 186);
    }
    // The format is named outright, so the output is JPEG whatever the file's suffix; 88 is the
    // quality on a scale to 100.
    if (!image.save(QString::fromLocal8Bit(argv[1]), "JPEG", 88)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
