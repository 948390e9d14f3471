/*
 * Turns a constant table of expression symbols and their explanations into one string, a line for
 * each row. The symbols pass through unchanged, while each explanation is only marked for
 * translation in the table and looked up when SyntaxTableText runs. Row order is therefore line
 * order, and a row is identified by its position, because one symbol occurs twice. Adding,
 * removing or moving a row changes the line numbers of those after it, and with them the match
 * with anything that counts on the order.
 */
#include "ReferenceTexts.h"

#include <QCoreApplication>
#include <QStringList>

// One line per construct of the expression dialect, in the order of the symbol bar. The
// explanations describe this program's engine: ECMAScript regular expressions without the
// Unicode flag, matched on UTF-16 code units. Rows 22 and 31 share the symbol \n: the first is
// the newline escape, the second stands for an octal escape. Every quoted example is run
// through the engine by the tests, so an explanation cannot promise what the engine does not do.
namespace {

// A row: the symbol, which stays as it is in every language, and its explanation, which the
// translator sees as a text of its own.
struct SyntaxRow
{
    // UTF-16 text ended by a NUL, written as an ordinary literal and not a raw one, so a backslash
    // is doubled in the source: u"\\d" holds the two characters \d, and u"\\" holds a single
    // backslash. With one backslash, u"\n" would hold a real line feed and break the line it is
    // shown on.
    const char16_t* symbol;
    // The whole Chinese paragraph is the lookup key, not just a default text. Correcting even a
    // punctuation mark makes it a new source text, and the row falls back to Chinese in other
    // languages until their translations are updated. The literal is narrow and translate reads it
    // as UTF-8, so the source must be compiled with UTF-8 as the encoding of narrow strings.
    const char* explanation;
};

// The explanations are raw literals, so their examples appear as a user would type them:
// "C:\\logs" keeps both backslashes. Some rows refer to others, which limits reordering: the \num
// row sends the reader to the \n row after it for octal escapes. That last row rests on octal
// arithmetic: \44 is 4 * 8 + 4 = 36, the code of "$", and \377 is 255. \400 would be 256, past
// that limit, so it is read as \40, a space, followed by the character 0.
constexpr SyntaxRow
    SyntaxRows
        [] =
            {
                {u"\\",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(转义符：让紧跟其后的那个字符换一种身份，元字符变回普通字符，某些字母则变成特殊写法。例如“1\+1”在“1+1=2”中找到“1+1”，而“\d”代表任意一个数字。没有特殊写法的字母加上反斜杠仍是它自己，“\q”就等于“q”，这一点与会报错的某些正则引擎不同。要找反斜杠本身就写两个，“C:\\logs”找到路径“C:\logs”。)~")},
                {u"^",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(匹配文本的开头，它不占任何字符。例如“^ERROR”在“ERROR 磁盘已满，重试仍 ERROR”中只找到开头的“ERROR”。勾选“匹配多行”后，它还在每个换行符（\n、\r、U+2028、U+2029）之后成立，可以逐行检查行首。不勾选时，即使全局匹配往后查找，它也只在整段文本的最前面成立。)~")},
                {u"$",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(匹配文本的末尾，它也不占字符。例如“\d+$”在“合计 128”中找到末尾的“128”。不勾选“匹配多行”时，即使文本以换行符结束，$ 也只在这个换行符之后成立，所以“\d+$”在“合计 128”加一个换行的文本中什么也找不到，这一点与 Perl、PCRE 不同。勾选后，它还在每个换行符（\n、\r、U+2028、U+2029）之前成立。)~")},
                {u"*",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(让前一个元素重复任意次，一次也没有也行，等同于“{0,}”。例如“10*”在“1 10 1000”中依次找到“1”、“10”和“1000”。它默认尽可能多地重复，后面再加“?”就尽可能少。)~")},
                {u"+",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(让前一个元素重复一次或更多次，等同于“{1,}”。例如“\d+”在“订单 20240611 共 3 件”中找到“20240611”和“3”。与“*”不同，它至少要取到一个，所以不会在没有数字的地方得到空匹配。)~")},
                {u"?",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(让前一个元素可有可无，即出现零次或一次，等同于“{0,1}”。例如“https?://”在“http://a.cn 和 https://b.cn”中找到“http://”和“https://”。紧跟在另一个限定符（*、+、?、{n}、{n,}、{n,m}）后面时，它让那个限定符尽可能少地重复：在“2024”中，“\d+?”只取到“2”，“\d+”则取到“2024”。)~")},
                {u".", QT_TRANSLATE_NOOP(
                           "SyntaxTable",
                           R"~(匹配除换行符以外的任意一个字符，换行符指 \n、\r 以及 Unicode 的 U+2028、U+2029。例如“第.季度”在“第一季度 第4季度”中找到“第一季度”和“第4季度”。一个汉字算一个字符，表情符号这类基本平面以外的字符却算两个。要连换行一起匹配，就写“[\s\S]”或“[^]”。)~")},
                {u"(pattern)",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(捕获分组：把 pattern 括成一组并记下它匹配到的文字，搜索结果按左括号的先后把这些文字列为子匹配，替换表达式用 $1 到 $99 取用。例如“(\d{4})-(\d{2})”在“2024-06 账单”中找到“2024-06”，子匹配 1 是“2024”，子匹配 2 是“06”。分组随限定符重复时，子匹配留下最后一次真正捕获到的内容，某一轮没有经过这一组也不会清空（浏览器里的 JavaScript 会清空）。要匹配圆括号本身，写“\(”和“\)”。)~")},
                {u"x|y",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(在竖线两边的整段表达式中任选其一。例如“成功|失败”在“登录成功，支付失败”中找到“成功”和“失败”。竖线的优先级最低，“^登录|失败$”表示开头的“登录”或结尾的“失败”，要限定范围就加括号，如“(登录|支付)失败”。各分支从左往右试，先成功的分支胜出：在“2024”中，“\d{2}|\d{4}”先取到的是“20”。)~")},
                {u"{n}",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(让前一个元素正好重复 n 次，n 是 0 或正整数。例如“\d{6}”在“邮编 100871”中找到“100871”，在“区号 0755”中却找不到，那里只有四个数字。它只数个数，不管前后，“\d{3}”在“12345”中照样找到“123”。)~")},
                {u"{n,}",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(让前一个元素至少重复 n 次，上不封顶。例如“哈{3,}”在“哈哈 哈哈哈 哈哈哈哈哈”中找到“哈哈哈”和“哈哈哈哈哈”，只有两个字的“哈哈”不够数。“{1,}”与“+”相同，“{0,}”与“*”相同。)~")},
                {u"{n,m}",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(让前一个元素重复 n 到 m 次，n 不能大于 m，在这个范围内尽可能多。例如“\d{1,2}月”在“3月、12月、123月”中找到“3月”、“12月”和“23月”。逗号两边不能加空格，“{1, 3}”已不是限定符，只是普通文字；下限大于上限的“{3,1}”则是错误的表达式。写不成限定符的“{”都按普通字符匹配，例如“x{,3}”匹配的就是文字“x{,3}”。)~")},
                {u"[xyz]",
                 QT_TRANSLATE_NOOP("SyntaxTable", R"~(字符集合：方括号里列出若干字符，匹配其中任意一个，整个集合只占一个字符。例如“[年月日]”在“2024年6月11日”中找到“年”、“月”和“日”。集合里的多数元字符失去特殊含义，只有“]”和“\”要写成“\]”和“\\”，“-”放在开头或末尾时也是普通字符。空集合“[]”什么也不匹配。)~")},
                {u"[^xyz]",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(方括号里以“^”打头，就反过来匹配列出的字符以外的任意一个字符。例如“[^，,]+”在“张三,李四，王五”中找到“张三”、“李四”和“王五”。没有列出的换行符也在它的范围里；“[^]”什么都不排除，匹配包括换行在内的任意一个字符。)~")},
                {u"[a-z]",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(方括号里用“-”连接两个字符，表示按编码从前一个到后一个的范围，匹配其中任意一个字符。例如“[0-9a-f]+”在“错误码 0x1f3a”中找到“0”和“1f3a”。范围按 Unicode 编码计算，“[\u4e00-\u9fa5]”覆盖常用汉字。勾选“忽略大小写”时，“[a-z]”也匹配大写字母。)~")},
                {u"[^m-z]",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(范围前面加“^”，匹配编码不在这个范围里的任意一个字符，汉字、标点和换行符都算。例如“[^0-9]+”在“2024年6月”中找到“年”和“月”。)~")},
                {u"\\b",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(单词边界：单词字符（见 \w）与非单词字符之间、或单词字符与文本两头之间的位置，它不占字符。例如“\bid\b”在“id=7, userid=8”中只找到开头的“id”。单词字符只有 ASCII 字母、数字和下划线，汉字不算，所以“\b\d+\b”在“订单123已发货”中也能找到“123”。写在方括号里的“[\b]”则表示退格符。)~")},
                {u"\\B",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(不是单词边界的位置：两边同为单词字符，或同为非单词字符。例如“\B\d+”在“build42 第 7 次”中找到紧贴在字母后面的“42”，不理会独立的“7”。与 \b 一样，只有 ASCII 字母、数字和下划线算单词字符，所以两个汉字之间也是 \B 成立的地方。)~")},
                {u"\\d",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(匹配一个数字，等同于“[0-9]”。它只认 ASCII 的 0 到 9，全角的“１”和汉字“三”都不算。例如“\d{4}-\d{2}-\d{2}”在“2024-06-11 09:30:00 服务启动”中找到“2024-06-11”。)~")},
                {u"\\D",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(匹配一个不是数字的字符，等同于“[^0-9]”，汉字、全角数字和换行符都算在内。例如“\D+”在“共3人，耗时12秒”中找到“共”、“人，耗时”和“秒”。)~")},
                {u"\\f",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(匹配换页符（U+000C），等同于“\x0c”和“\cL”。打印用的老式文本用它另起一页，日常文本里很少见。)~")},
                {u"\\n",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(匹配换行符（U+000A），等同于“\x0a”和“\cJ”。Linux 文本的每一行以它结尾，Windows 文本的行尾是回车加换行，要同时照顾两种就写“\r?\n”。例如“\n{2,}”找出段落之间连续的空行。)~")},
                {u"\\r",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(匹配回车符（U+000D），等同于“\x0d”和“\cM”。Windows 文本的行尾是“\r\n”，即回车加换行；勾选“匹配多行”时回车本身也算行尾，$ 在它前面就已成立。)~")},
                {u"\\s", QT_TRANSLATE_NOOP(
                             "SyntaxTable",
                             R"~(匹配一个空白字符：空格、制表符、换行符、回车符、换页符、垂直制表符，以及全角空格 U+3000、不换行空格 U+00A0 等 Unicode 空白。例如“\d+\s*kg”在“体重 65 kg，箱重 12kg”中找到“65 kg”和“12kg”。与只认 ASCII 的 \d、\w 不同，它认得全角空格，“姓\s名”也匹配中间隔着全角空格的“姓　名”。)~")},
                {u"\\S",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(匹配一个不是空白的字符，等同于“[^\s]”。例如“\S+@\S+”在“联系 zhao@example.com 或来电”中找到“zhao@example.com”。)~")},
                {u"\\t",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(匹配制表符（U+0009），等同于“\x09”和“\cI”。从表格软件复制出来的数据常用它分隔各列，“[^\t]+”可以逐格取出内容。)~")},
                {u"\\v",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(匹配垂直制表符（U+000B），等同于“\x0b”和“\cK”。它只代表这一个字符，不像一些别的正则引擎那样泛指换行、回车等所有纵向空白。)~")},
                {u"\\w",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(匹配一个单词字符，即 ASCII 字母、数字或下划线，等同于“[A-Za-z0-9_]”。汉字和带重音的字母都不算。例如“\w+@\w+\.com”在“邮箱 li_lei@example.com 已验证”中找到“li_lei@example.com”。)~")},
                {u"\\W",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(匹配一个不是单词字符的字符，等同于“[^A-Za-z0-9_]”，汉字、空格和标点都算。例如“\W+”在“user_01@example.com”中找到“@”和“.”。)~")},
                {u"\\num",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(反向引用：匹配与第 num 个捕获分组刚才取到的文字一模一样的文字，num 是正整数。例如“(.)\1”在“好好学习，天天向上”中找到“好好”和“天天”。只有 num 不大于整个表达式的捕获分组数时才是反向引用，否则按八进制转义理解（见后面的 \n）。引用一个还没有参与匹配的分组时，它匹配空字符串。)~")},
                //: The octal escape: its symbol is the same as the newline row's before it
                {u"\\n",
                 QT_TRANSLATE_NOOP(
                     "SyntaxTable",
                     R"~(八进制转义：反斜杠后跟一到三位八进制数字，表示编码等于这个值的字符，最大到 \377。例如“\44\d+”在“运费 $25”中找到“$25”，因为八进制 44 就是“$”。“\0”是空字符，“\11”等于“\t”，超过 \377 时只取前两位，“\400”是“\40”（空格）后跟“0”。数字不大于分组个数时是反向引用；“\8”和“\9”不是八进制，分组不够时就匹配数字 8、9 本身。)~")},
};

} // namespace

// The translation has to happen here and not in the table: the table is a compile-time constant,
// fixed before a translator can be installed. The text is built afresh on each call, so a caller
// that keeps the result must ask again after the language changes.
QString SyntaxTableText()
{
    // Collecting the lines first lets the separator go between them only, with no special case for
    // the last row.
    QStringList lines;
    // Both \n rows are emitted, each with its own explanation. Gathering the rows in a map keyed
    // by symbol would lose one of them and disturb the order.
    for (const SyntaxRow& row : SyntaxRows) {
        // fromUtf16 reads up to the terminating NUL and copies, so the result does not depend on
        // the table's storage. No symbol in the table contains "::", so the first "::" of a line
        // is the separator, even if a translated explanation contains another. The context
        // "SyntaxTable" has to match the one in the table's macros, or the Chinese text comes back
        // untranslated.
        lines.append(QString::fromUtf16(row.symbol) + QStringLiteral("::") +
                     QCoreApplication::translate("SyntaxTable", row.explanation));
    }
    // The 31 rows give 30 separators. The explanations spell line breaks as a backslash and a
    // letter, so none of the source texts contains a real one. A translation must keep to this
    // too: a real line break in it would split its row in two and shift the number of every later
    // line.
    return lines.join(QStringLiteral("\r\n"));
}
