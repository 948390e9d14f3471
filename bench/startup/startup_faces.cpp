// The baseline of the start-up target: a bare window that lays out one label in each face the
// main window uses, the Chinese text face, a bold face and the fixed-pitch face of the symbol
// bar, so that what loading and shaping those fonts costs is in the baseline too.
#include "StartupProbe.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    const std::int64_t startedAt = startedAtFromArguments(argc, argv);
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* text = new QLabel(QStringLiteral("要搜索的文本 Text to search"), &window);
    auto* bold = new QLabel(QStringLiteral("搜索结果 - 匹配数量:2"), &window);
    QFont boldFont = bold->font();
    boldFont.setBold(true);
    bold->setFont(boldFont);
    auto* symbols = new QLabel(QStringLiteral("\\ ^ $ * + ? . (pattern) x|y {n} [xyz] \\b \\d"), &window);
    QFont fixed = symbols->font();
    fixed.setFamilies(
        {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono"), QStringLiteral("monospace")});
    fixed.setStyleHint(QFont::Monospace);
    fixed.setFixedPitch(true);
    fixed.setPixelSize(10);
    symbols->setFont(fixed);
    for (QLabel* label : {text, bold, symbols})
        layout->addWidget(label);
    window.resize(684, 600);
    window.show();
    // Lay the texts out now, as the main window does while it is built.
    for (QLabel* label : {text, bold, symbols})
        (void)label->sizeHint();
    reportWhenIdle(startedAt);
    return QApplication::exec();
}
