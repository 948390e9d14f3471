/*
 * Builds one multi-line string from a constant table of titled regular expressions arranged in
 * groups. The table holds only source literals; ClassicCatalogueText walks it from top to bottom,
 * translates each title and picks the line's form by whether the row has a pattern. Grouping
 * exists through order alone: an item belongs to the nearest header above it, so moving a row can
 * move it into another group. Nothing is cached, so a call made after a change of translator gives
 * the new titles.
 */
#include "ReferenceTexts.h"

#include <QCoreApplication>
#include <QStringList>

// Each line exactly as the catalogue offers it; the patterns are written in the program's own
// expression dialect. Line 29 ends in a space after the "$", which the insertion keeps.
namespace {

// A group header has no pattern. The titles are translated; the patterns never are.
struct CatalogueRow
{
    // The Chinese source text is also the key of the translation lookup, so changing one character
    // here detaches the translations made for it.
    const char* title;
    // Null is what marks a group header. The pointer is tested, not the length, so an empty string
    // would still produce an item line.
    const char16_t* pattern;
};

constexpr CatalogueRow CatalogueRows[] = {
    //: A group of the catalogue's expressions
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "网页"), nullptr},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配HTML标记"), uR"~(<(\S*?)[^>]*>.*?</\1>|<.*? />)~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配链接地址"), uR"~(href *= *['"]*(\S+)["'])~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配链接地址及标题"),
     uR"~(\<a href *= *['"]*(\S+)["'].*\>(.[^\<]*)?\</a>)~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配网址URL"), uR"~([a-zA-z]+://[^\s]*)~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配IP地址"), uR"~(\d+\.\d+\.\d+\.\d+)~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配Email地址"),
     uR"~(\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*)~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配图片引用地址"), uR"~(\<img.*src *= *['"]*(\S+)["'].*\>)~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配帐号是否合法"), uR"~(^[a-zA-Z][a-zA-Z0-9_]{4,15}$)~"},
    //: A group of the catalogue's expressions
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "号码"), nullptr},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配国内电话号码"), uR"~(\d{3}-\d{8}|\d{4}-\d{7})~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配腾讯QQ号"), uR"~([1-9][0-9]{4,})~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配中国邮政编码"), uR"~([1-9]\d{5}(?!\d))~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配身份证"), uR"~(\d{15}|\d{18})~"},
    //: A group of the catalogue's expressions
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "字符"), nullptr},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配中文字符"), uR"~([\u4e00-\u9fa5])~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配双字节字符"), uR"~([^\x00-\xff])~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配空白行"), uR"~(\n\s*\r)~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配首尾空白字符"), uR"~(^\s*|\s*$)~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配多行文本"), uR"~(开头([\s\S]*?)结尾)~"},
    //: A group of the catalogue's expressions
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "英文"), nullptr},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配26字母英文单词"), uR"~(^[A-Za-z]+$)~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配26字母大写英文单词"), uR"~(^[A-Z]+$)~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配26字母小写英文单词"), uR"~(^[a-z]+$)~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配包含数字的26字母英文单词"), uR"~(^[A-Za-z0-9]+$)~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配英文单词(包含数字、下划线)"), uR"~(^\w+$)~"},
    //: A group of the catalogue's expressions
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "数字"), nullptr},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配正整数"), uR"~(^[1-9]\d*$)~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配负整数"), uR"~(^-[1-9]\d*$ )~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配整数"), uR"~(^-?[1-9]\d*$)~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配非负整数(正整数 + 0)"), uR"~(^[1-9]\d*|0$)~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配非正整数(负整数 + 0)"), uR"~(^-[1-9]\d*|0$)~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配正浮点数"), uR"~(^[1-9]\d*\.\d*|0\.\d*[1-9]\d*$)~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配负浮点数"), uR"~(^-([1-9]\d*\.\d*|0\.\d*[1-9]\d*)$)~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配浮点数"), uR"~(^-([1-9]\d*\.\d*|0\.\d*[1-9]\d*)$)~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配非负浮点数(正浮点数 + 0)"),
     uR"~(^[1-9]\d*\.\d*|0\.\d*[1-9]\d*|0?\.0+|0$)~"},
    {QT_TRANSLATE_NOOP("ClassicCatalogue", "匹配非正浮点数(负浮点数 + 0)"),
     uR"~(^(-([1-9]\d*\.\d*|0\.\d*[1-9]\d*))|0?\.0+|0$)~"},
};

} // namespace

QString ClassicCatalogueText()
{
    QStringList lines;
    for (const CatalogueRow& row : CatalogueRows) {
        // The context must equal the one given to QT_TRANSLATE_NOOP in the table; without a match
        // the lookup returns the Chinese source text.
        const QString title = QCoreApplication::translate("ClassicCatalogue", row.title);
        // The row 匹配IP地址 gives "匹配IP地址::\d+\.\d+\.\d+\.\d+", while 网页, with its null pattern,
        // gives "*** 网页 ***".
        lines.append(row.pattern ? title + QStringLiteral("::") + QString::fromUtf16(row.pattern)
                                 : QStringLiteral("*** ") + title + QStringLiteral(" ***"));
    }
    // Joining trims nothing, so a space at the end of a pattern survives. A line break inside a
    // translated title would add a line.
    return lines.join(QStringLiteral("\r\n"));
}
