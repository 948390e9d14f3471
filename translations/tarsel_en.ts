<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutBox</name>
    <message>
        <source>Tarsel正则调试器 %1

编写、调试和学习 JavaScript/VBScript 风格正则表达式的工具。

设置文件：%2
教程文件：%3

基于 Qt %4 与 PCRE2。</source>
        <extracomment>The English text also says that the tutorials are in Chinese.</extracomment>
        <translation>Tarsel Regex Debugger %1

A tool to write, debug and learn JavaScript/VBScript-style regular expressions.

Settings file: %2
Tutorials: %3 (the tutorials are in Chinese)

Built on Qt %4 and PCRE2.</translation>
    </message>
    <message>
        <source>关于 Tarsel正则调试器</source>
        <translation>About Tarsel Regex Debugger</translation>
    </message>
</context>
<context>
    <name>BoxFileOpener</name>
    <message>
        <source>%1 - 正在读取 %2 %3%</source>
        <translation>%1 - reading %2 %3%</translation>
    </message>
    <message>
        <source>%1
编码：%2</source>
        <translation>%1
Encoding: %2</translation>
    </message>
    <message>
        <source>
有些字节不是这种编码的文字，已换成 %1</source>
        <translation>
Some bytes were not text in this encoding and were replaced by %1</translation>
    </message>
</context>
<context>
    <name>BoxSections</name>
    <message>
        <source>要替换的文本</source>
        <translation>Text to replace in</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>匹配表达式</source>
        <translation>Expression to match</translation>
    </message>
    <message>
        <source>替换表达式</source>
        <translation>Replacement</translation>
    </message>
    <message>
        <source>替换结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>要搜索的文本</source>
        <translation>Text to search</translation>
    </message>
    <message>
        <source>正则表达式</source>
        <translation>Regular expression</translation>
    </message>
    <message>
        <source>搜索结果</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>复选</source>
        <translation>Copy sel.</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>ClassicCatalogue</name>
    <message>
        <source>网页</source>
        <extracomment>A group of the catalogue&apos;s expressions</extracomment>
        <translation>Web</translation>
    </message>
    <message>
        <source>匹配HTML标记</source>
        <translation>HTML tag</translation>
    </message>
    <message>
        <source>匹配链接地址</source>
        <translation>Link address</translation>
    </message>
    <message>
        <source>匹配链接地址及标题</source>
        <translation>Link address and title</translation>
    </message>
    <message>
        <source>匹配网址URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>匹配IP地址</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>匹配Email地址</source>
        <translation>E-mail address</translation>
    </message>
    <message>
        <source>匹配图片引用地址</source>
        <translation>Image source address</translation>
    </message>
    <message>
        <source>匹配帐号是否合法</source>
        <translation>Valid account name</translation>
    </message>
    <message>
        <source>号码</source>
        <extracomment>A group of the catalogue&apos;s expressions</extracomment>
        <translation>Phone and ID numbers</translation>
    </message>
    <message>
        <source>匹配国内电话号码</source>
        <translation>Chinese phone number</translation>
    </message>
    <message>
        <source>匹配腾讯QQ号</source>
        <translation>Tencent QQ number</translation>
    </message>
    <message>
        <source>匹配中国邮政编码</source>
        <translation>Chinese postal code</translation>
    </message>
    <message>
        <source>匹配身份证</source>
        <translation>Chinese ID card number</translation>
    </message>
    <message>
        <source>字符</source>
        <extracomment>A group of the catalogue&apos;s expressions</extracomment>
        <translation>Characters</translation>
    </message>
    <message>
        <source>匹配中文字符</source>
        <translation>Chinese character</translation>
    </message>
    <message>
        <source>匹配双字节字符</source>
        <translation>Double-byte character</translation>
    </message>
    <message>
        <source>匹配空白行</source>
        <translation>Blank line</translation>
    </message>
    <message>
        <source>匹配首尾空白字符</source>
        <translation>Leading and trailing white space</translation>
    </message>
    <message>
        <source>匹配多行文本</source>
        <translation>Text across lines</translation>
    </message>
    <message>
        <source>英文</source>
        <extracomment>A group of the catalogue&apos;s expressions</extracomment>
        <translation>English</translation>
    </message>
    <message>
        <source>匹配26字母英文单词</source>
        <translation>English word (letters A–Z)</translation>
    </message>
    <message>
        <source>匹配26字母大写英文单词</source>
        <translation>Uppercase English word</translation>
    </message>
    <message>
        <source>匹配26字母小写英文单词</source>
        <translation>Lowercase English word</translation>
    </message>
    <message>
        <source>匹配包含数字的26字母英文单词</source>
        <translation>English word with digits</translation>
    </message>
    <message>
        <source>匹配英文单词(包含数字、下划线)</source>
        <translation>English word (with digits and underscores)</translation>
    </message>
    <message>
        <source>数字</source>
        <extracomment>A group of the catalogue&apos;s expressions</extracomment>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>匹配正整数</source>
        <translation>Positive integer</translation>
    </message>
    <message>
        <source>匹配负整数</source>
        <translation>Negative integer</translation>
    </message>
    <message>
        <source>匹配整数</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>匹配非负整数(正整数 + 0)</source>
        <translation>Non-negative integer (positive integer + 0)</translation>
    </message>
    <message>
        <source>匹配非正整数(负整数 + 0)</source>
        <translation>Non-positive integer (negative integer + 0)</translation>
    </message>
    <message>
        <source>匹配正浮点数</source>
        <translation>Positive decimal number</translation>
    </message>
    <message>
        <source>匹配负浮点数</source>
        <translation>Negative decimal number</translation>
    </message>
    <message>
        <source>匹配浮点数</source>
        <translation>Decimal number</translation>
    </message>
    <message>
        <source>匹配非负浮点数(正浮点数 + 0)</source>
        <translation>Non-negative decimal number (positive decimal + 0)</translation>
    </message>
    <message>
        <source>匹配非正浮点数(负浮点数 + 0)</source>
        <translation>Non-positive decimal number (negative decimal + 0)</translation>
    </message>
</context>
<context>
    <name>CloseNotice</name>
    <message>
        <source>Tarsel正则调试器</source>
        <translation>Tarsel Regex Debugger</translation>
    </message>
</context>
<context>
    <name>DebuggerWindow</name>
    <message>
        <source>单步调试</source>
        <translation>Step debugger</translation>
    </message>
    <message>
        <source>开头</source>
        <translation>First</translation>
    </message>
    <message>
        <source>回到第一步（Home）</source>
        <translation>Back to the first step (Home)</translation>
    </message>
    <message>
        <source>◀ 上一步</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>上一步（←）</source>
        <translation>Previous step (←)</translation>
    </message>
    <message>
        <source>下一步 ▶</source>
        <translation>Next ▶</translation>
    </message>
    <message>
        <source>下一步（→）</source>
        <translation>Next step (→)</translation>
    </message>
    <message>
        <source>下一次回溯</source>
        <translation>Next backtrack</translation>
    </message>
    <message>
        <source>跳到下一个回溯的步骤（B）</source>
        <translation>Jump to the next step that backtracks (B)</translation>
    </message>
    <message>
        <source>结尾</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>跳到最后一步（End）</source>
        <translation>Jump to the last step (End)</translation>
    </message>
    <message>
        <source>正则表达式（标出正在起作用的部分）：</source>
        <translation>Regular expression (what acts now is marked):</translation>
    </message>
    <message>
        <source>文本（黄色：这次尝试已匹配的部分，红线：当前位置）：</source>
        <translation>Text (yellow: what this attempt has matched so far, red line: the current position):</translation>
    </message>
    <message>
        <source>正在跟踪匹配过程…</source>
        <translation>Tracing the match…</translation>
    </message>
    <message>
        <source>无法调试：%1</source>
        <translation>Cannot debug: %1</translation>
    </message>
    <message>
        <source>没有捕获组</source>
        <translation>No capturing groups</translation>
    </message>
    <message>
        <source>未参与</source>
        <translation>did not participate</translation>
    </message>
    <message>
        <source>捕获：%1</source>
        <extracomment>%1 is the list of the groups&apos; captures, each &quot;(n) value&quot;, joined by the list separator.</extracomment>
        <translation>Captures: %1</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>在搜索结果的行上或要搜索的文本中按 F5，从那里单步调试匹配过程</source>
        <translation>Press F5 on a row of the search results or in the text to search to step through the match from there</translation>
    </message>
    <message>
        <source>第 %1/%2 步：%3</source>
        <translation>Step %1/%2: %3</translation>
    </message>
    <message>
        <source>没有步骤</source>
        <translation>No steps</translation>
    </message>
</context>
<context>
    <name>DebuggerWiring</name>
    <message>
        <source>单步调试</source>
        <translation>Step debugger</translation>
    </message>
    <message>
        <source>调试此匹配</source>
        <translation>Debug this match</translation>
    </message>
    <message>
        <source>从光标处调试</source>
        <translation>Debug from the cursor</translation>
    </message>
</context>
<context>
    <name>Explain::ExplanationModel</name>
    <message>
        <source>写法</source>
        <extracomment>Column title: the construct as the expression writes it</extracomment>
        <translation>Syntax</translation>
    </message>
    <message>
        <source>说明</source>
        <extracomment>Column title: what the construct matches</extracomment>
        <translation>Meaning</translation>
    </message>
</context>
<context>
    <name>ExplanationText</name>
    <message>
        <source>字符%1</source>
        <translation>Character %1</translation>
    </message>
    <message>
        <source>%1，不区分大小写</source>
        <translation>%1, ignoring case</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <extracomment>A character and its code point: “一” (U+4E00)</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>重复零次或多次</source>
        <translation>repeated zero or more times</translation>
    </message>
    <message>
        <source>重复一次或多次</source>
        <translation>repeated one or more times</translation>
    </message>
    <message numerus="yes">
        <source>至少重复%n次</source>
        <translation>
            <numerusform>repeated at least %n time</numerusform>
            <numerusform>repeated at least %n times</numerusform>
        </translation>
    </message>
    <message>
        <source>重复0次，等于没有这一项</source>
        <translation>repeated 0 times, as if it were not there</translation>
    </message>
    <message numerus="yes">
        <source>重复%n次</source>
        <translation>
            <numerusform>repeated %n time</numerusform>
            <numerusform>repeated %n times</numerusform>
        </translation>
    </message>
    <message>
        <source>重复零次或一次</source>
        <translation>repeated zero times or once</translation>
    </message>
    <message>
        <source>重复%1到%2次</source>
        <translation>repeated %1 to %2 times</translation>
    </message>
    <message>
        <source>%1，尽可能多</source>
        <extracomment>%1 says how often something repeats</extracomment>
        <translation>%1, as many as possible</translation>
    </message>
    <message>
        <source>%1，尽可能少</source>
        <translation>%1, as few as possible</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <extracomment>%1 describes a construct, %2 says how often it repeats</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>字符“{”（这里构不成限定符，按普通字符匹配）</source>
        <translation>Character “{” (it makes no quantifier here, so it matches itself)</translation>
    </message>
    <message>
        <source>字符“}”（前面没有与它构成限定符的“{”，按普通字符匹配）</source>
        <translation>Character “}” (no “{” before it makes a quantifier with it, so it matches itself)</translation>
    </message>
    <message>
        <source>字符“]”（不在字符集合里，按普通字符匹配）</source>
        <translation>Character “]” (outside a character class it matches itself)</translation>
    </message>
    <message>
        <source>文字%1</source>
        <translation>Text %1</translation>
    </message>
    <message>
        <source>文字%1（共%2个字符）</source>
        <translation>Text %1 (%2 characters)</translation>
    </message>
    <message>
        <source>反斜杠“\”本身（\c 后面不是字母，反斜杠按字面匹配）</source>
        <translation>A backslash “\” itself (\c is not followed by a letter, so the backslash matches literally)</translation>
    </message>
    <message>
        <source>十六进制转义，%1</source>
        <translation>Hexadecimal escape, %1</translation>
    </message>
    <message>
        <source>字母“x”本身（\x 后面不是两位十六进制数字）</source>
        <translation>The letter “x” itself (\x is not followed by two hexadecimal digits)</translation>
    </message>
    <message>
        <source>Unicode 转义，%1</source>
        <translation>Unicode escape, %1</translation>
    </message>
    <message>
        <source>字母“u”本身（\u 后面不是四位十六进制数字）</source>
        <translation>The letter “u” itself (\u is not followed by four hexadecimal digits)</translation>
    </message>
    <message>
        <source>控制字符 Ctrl+%1，%2</source>
        <extracomment>%1 is a letter, %2 the character it stands for</extracomment>
        <translation>Control character Ctrl+%1, %2</translation>
    </message>
    <message>
        <source>八进制转义，%1</source>
        <translation>Octal escape, %1</translation>
    </message>
    <message>
        <source>数字“%1”本身；表达式里没有第%2个捕获分组，而 8 和 9 不是八进制数字</source>
        <translation>The digit “%1” itself; the expression has no capture group %2, and 8 and 9 are not octal digits</translation>
    </message>
    <message>
        <source>八进制转义，%1；表达式里没有第%2个捕获分组，所以不是反向引用</source>
        <translation>Octal escape, %1; the expression has no capture group %2, so this is no back-reference</translation>
    </message>
    <message>
        <source>字符%1本身（元字符加上反斜杠就变回普通字符）</source>
        <translation>Character %1 itself (a backslash turns a metacharacter into a plain character)</translation>
    </message>
    <message>
        <source>字母%1本身（\%2 没有特殊写法，加上反斜杠仍是它自己）</source>
        <translation>The letter %1 itself (\%2 has no special meaning, so with the backslash it is still the letter)</translation>
    </message>
    <message>
        <source>字符%1本身（有的正则引擎用 \&lt; 表示单词的开头，本程序没有这种写法，反斜杠可有可无）</source>
        <translation>Character %1 itself (some engines write \&lt; for the start of a word; this program does not, and the backslash is optional)</translation>
    </message>
    <message>
        <source>字符%1本身（有的正则引擎用 \&gt; 表示单词的结尾，本程序没有这种写法，反斜杠可有可无）</source>
        <translation>Character %1 itself (some engines write \&gt; for the end of a word; this program does not, and the backslash is optional)</translation>
    </message>
    <message>
        <source>%1本身（它本来就没有特殊含义，反斜杠可有可无）</source>
        <extracomment>%1 names a character: “#”, a space</extracomment>
        <translation>%1 itself (it has no special meaning, so the backslash is optional)</translation>
    </message>
    <message>
        <source>一个数字（只认 ASCII 的 0 到 9）</source>
        <translation>A digit (only the ASCII digits 0 to 9)</translation>
    </message>
    <message>
        <source>一个不是数字的字符</source>
        <translation>A character that is not a digit</translation>
    </message>
    <message>
        <source>一个单词字符（ASCII 字母、数字或下划线）</source>
        <translation>A word character (an ASCII letter, digit or underscore)</translation>
    </message>
    <message>
        <source>一个不是单词字符的字符（汉字、空格和标点都算）</source>
        <translation>A character that is not a word character (Chinese characters, spaces and punctuation all count)</translation>
    </message>
    <message>
        <source>一个空白字符（空格、制表符、换行符等，也认得全角空格等 Unicode 空白）</source>
        <translation>A white-space character (space, tab, line feed and the like, and also Unicode white space such as the full-width space)</translation>
    </message>
    <message>
        <source>一个不是空白的字符</source>
        <translation>A character that is not white space</translation>
    </message>
    <message>
        <source>数字（\d）</source>
        <translation>digit (\d)</translation>
    </message>
    <message>
        <source>不是数字的字符（\D）</source>
        <translation>non-digit (\D)</translation>
    </message>
    <message>
        <source>单词字符（\w）</source>
        <translation>word character (\w)</translation>
    </message>
    <message>
        <source>不是单词字符的字符（\W）</source>
        <translation>non-word character (\W)</translation>
    </message>
    <message>
        <source>空白字符（\s）</source>
        <translation>white space (\s)</translation>
    </message>
    <message>
        <source>不是空白的字符（\S）</source>
        <translation>non-white-space (\S)</translation>
    </message>
    <message>
        <source>字符集合，缺少结尾的 ]</source>
        <translation>Character class, missing its closing ]</translation>
    </message>
    <message>
        <source>字符集合，在出错的地方中断</source>
        <translation>Character class, cut off where the error is</translation>
    </message>
    <message>
        <source>任意一个字符，包括换行符</source>
        <translation>Any one character, line breaks included</translation>
    </message>
    <message>
        <source>空集合，什么也不匹配</source>
        <translation>Empty class, matches nothing</translation>
    </message>
    <message>
        <source>%1到%2</source>
        <extracomment>A range of characters in a class: “a”到“z”</extracomment>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>；%1到%2按编码计算，其间的%3也算在内</source>
        <translation>; %1 to %2 counts by code, so %3 between them are included too</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Between the members a class lists</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1等%2项</source>
        <extracomment>%1 lists the first members of a class, %2 is how many it has in all</extracomment>
        <translation>%1 and more (%2 in all)</translation>
    </message>
    <message>
        <source>集合以外的任意一个字符：%1</source>
        <translation>Any one character not in the class: %1</translation>
    </message>
    <message>
        <source>集合中的任意一个字符：%1</source>
        <translation>Any one character in the class: %1</translation>
    </message>
    <message>
        <source>%1；没有列出的换行符也算</source>
        <translation>%1; line breaks count too, though not listed</translation>
    </message>
    <message>
        <source>%1；不区分大小写</source>
        <translation>%1; ignoring case</translation>
    </message>
    <message>
        <source>第%1个捕获分组，即结果表中的 子匹配文本 (%1)</source>
        <extracomment>子匹配文本 (%1) is the title of the group&apos;s column in the results</extracomment>
        <translation>Capture group %1, shown in the results as Submatch (%1)</translation>
    </message>
    <message>
        <source>肯定向前查看：此处往后能匹配括号里的内容才成立，它不吃字符</source>
        <translation>Lookahead: holds where what follows matches the contents of the parentheses; it consumes no characters</translation>
    </message>
    <message>
        <source>否定向前查看：此处往后匹配不了括号里的内容才成立，它不吃字符</source>
        <translation>Negative lookahead: holds where what follows does not match the contents of the parentheses; it consumes no characters</translation>
    </message>
    <message>
        <source>非捕获分组：把括号里的内容组成一个整体，不产生子匹配</source>
        <translation>Non-capturing group: makes the contents of the parentheses one unit, with no submatch</translation>
    </message>
    <message>
        <source>%1，其中的%2个分支任选其一</source>
        <translation>%1, any one of its %2 alternatives</translation>
    </message>
    <message>
        <source>%1（缺少结尾的 )）</source>
        <translation>%1 (missing its closing ))</translation>
    </message>
    <message>
        <source>%1（在出错的地方中断）</source>
        <translation>%1 (cut off where the error is)</translation>
    </message>
    <message>
        <source>%1；外层重复时，子匹配留下最后一次真正捕获到的内容，某一轮没有经过这一组也不会清空（浏览器里的 JavaScript 会清空）</source>
        <translation>%1; when an enclosing construct repeats, the submatch keeps the last text it really captured, and a round that skips this group does not clear it (JavaScript in a browser clears it)</translation>
    </message>
    <message>
        <source>%1；子匹配留下最后一次捕获到的内容</source>
        <translation>%1; the submatch keeps the last text captured</translation>
    </message>
    <message>
        <source>反向引用第%1个捕获分组，但这一组在这里还没有结束，所以总是匹配空字符串</source>
        <translation>Back-reference to capture group %1, but that group has not ended here, so it always matches the empty string</translation>
    </message>
    <message>
        <source>反向引用：与第%1个捕获分组（子匹配文本 (%1)）刚才取到的文字一模一样</source>
        <extracomment>子匹配文本 (%1) is the title of the group&apos;s column in the results</extracomment>
        <translation>Back-reference: exactly the text that capture group %1 (Submatch (%1)) just took</translation>
    </message>
    <message>
        <source>表达式错误：%1</source>
        <translation>Error in the expression: %1</translation>
    </message>
    <message>
        <source>空字符（U+0000）</source>
        <translation>Null character (U+0000)</translation>
    </message>
    <message>
        <source>退格符（U+0008）</source>
        <translation>Backspace (U+0008)</translation>
    </message>
    <message>
        <source>制表符（U+0009）</source>
        <translation>Tab (U+0009)</translation>
    </message>
    <message>
        <source>换行符（U+000A）</source>
        <translation>Line feed (U+000A)</translation>
    </message>
    <message>
        <source>垂直制表符（U+000B）</source>
        <translation>Vertical tab (U+000B)</translation>
    </message>
    <message>
        <source>换页符（U+000C）</source>
        <translation>Form feed (U+000C)</translation>
    </message>
    <message>
        <source>回车符（U+000D）</source>
        <translation>Carriage return (U+000D)</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>不换行空格（U+00A0）</source>
        <translation>No-break space (U+00A0)</translation>
    </message>
    <message>
        <source>全角空格（U+3000）</source>
        <translation>Full-width space (U+3000)</translation>
    </message>
    <message>
        <source>行分隔符（U+2028）</source>
        <translation>Line separator (U+2028)</translation>
    </message>
    <message>
        <source>段分隔符（U+2029）</source>
        <translation>Paragraph separator (U+2029)</translation>
    </message>
    <message>
        <source>控制字符（%1）</source>
        <translation>Control character (%1)</translation>
    </message>
    <message>
        <source>代理编码单元（%1，表情符号等字符的一半）</source>
        <translation>Surrogate code unit (%1, half of a character such as an emoji)</translation>
    </message>
    <message>
        <source>空白字符（%1）</source>
        <translation>White-space character (%1)</translation>
    </message>
    <message>
        <source>（空）</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>除换行符（\n、\r、U+2028、U+2029）以外的任意一个字符</source>
        <translation>Any one character except a line break (\n, \r, U+2028, U+2029)</translation>
    </message>
    <message>
        <source>文本的开头和每个换行符之后（已勾选“匹配多行”），它不占字符</source>
        <translation>The start of the text and after every line break (“Multiline” is checked); it consumes no characters</translation>
    </message>
    <message>
        <source>文本的开头（未勾选“匹配多行”，只在整段文本的最前面成立），它不占字符</source>
        <translation>The start of the text (“Multiline” is not checked, so only at the very beginning of the whole text); it consumes no characters</translation>
    </message>
    <message>
        <source>文本的末尾和每个换行符之前（已勾选“匹配多行”），它不占字符</source>
        <translation>The end of the text and before every line break (“Multiline” is checked); it consumes no characters</translation>
    </message>
    <message>
        <source>文本的末尾（未勾选“匹配多行”：即使文本以换行符结束，也只在这个换行符之后成立，这一点与 Perl、PCRE 不同），它不占字符</source>
        <translation>The end of the text (“Multiline” is not checked: even when the text ends in a line break, it holds only after that line break, unlike Perl and PCRE); it consumes no characters</translation>
    </message>
    <message>
        <source>单词边界：单词字符与非单词字符之间、或单词字符与文本两头之间的位置，它不占字符（单词字符只有 ASCII 字母、数字和下划线，汉字不算）</source>
        <translation>Word boundary: the position between a word character and a non-word character, or between a word character and either end of the text; it consumes no characters (word characters are only ASCII letters, digits and the underscore, not Chinese characters)</translation>
    </message>
    <message>
        <source>不是单词边界的位置，它不占字符（单词字符只有 ASCII 字母、数字和下划线，两个汉字之间也算）</source>
        <translation>A position that is not a word boundary; it consumes no characters (word characters are only ASCII letters, digits and the underscore, so the position between two Chinese characters counts too)</translation>
    </message>
    <message>
        <source>第%1个分支（共%2个）</source>
        <translation>Alternative %1 of %2</translation>
    </message>
    <message>
        <source>%1：空分支，匹配空字符串</source>
        <translation>%1: an empty alternative, matches the empty string</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <extracomment>A construct of the expression and what it matches</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>|：在竖线两边的分支中任选其一；各分支从左往右试，先成功的分支胜出</source>
        <translation>|: either of the alternatives on its two sides; they are tried from left to right, and the first that succeeds wins</translation>
    </message>
</context>
<context>
    <name>ExplanationWindow</name>
    <message>
        <source>表达式解释</source>
        <translation>Expression explained</translation>
    </message>
    <message>
        <source>：空表达式，在每个位置匹配空字符串</source>
        <translation>: empty expression, matches the empty string at every position</translation>
    </message>
    <message>
        <source>：表达式有错误，红色部分起无法解释</source>
        <translation>: the expression has an error; from the red text on it cannot be explained</translation>
    </message>
    <message>
        <source>：%1个捕获组</source>
        <translation>: %1 capturing group(s)</translation>
    </message>
</context>
<context>
    <name>ExplanationWiring</name>
    <message>
        <source>解释</source>
        <translation>Explain</translation>
    </message>
    <message>
        <source>显示或隐藏表达式的逐项解释（F1）</source>
        <translation>Show or hide the explanation of the expression, item by item (F1)</translation>
    </message>
    <message>
        <source>正则搜索 · 正则表达式</source>
        <translation>Search · Regular expression</translation>
    </message>
    <message>
        <source>正则替换 · 匹配表达式</source>
        <translation>Replace · Expression to match</translation>
    </message>
    <message>
        <source>表达式解释</source>
        <translation>Expression explained</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>文本文件 (*.txt *.log *.csv *.tsv);;所有文件 (*)</source>
        <translation>Text files (*.txt *.log *.csv *.tsv);;All files (*)</translation>
    </message>
    <message>
        <source>打开文本文件</source>
        <translation>Open text file</translation>
    </message>
    <message>
        <source>保存替换结果</source>
        <translation>Save replace result</translation>
    </message>
    <message>
        <source>文本文件 (*.txt);;所有文件 (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>搜索结果里还没有匹配项目，没有可以导出的内容。</source>
        <translation>The search results have no matches yet: there is nothing to export.</translation>
    </message>
    <message>
        <source>导出结果</source>
        <translation>Export results</translation>
    </message>
    <message>
        <source>打开文件…</source>
        <translation>Open file…</translation>
    </message>
    <message>
        <source>保存替换结果…</source>
        <translation>Save replace result…</translation>
    </message>
    <message>
        <source>导出结果…</source>
        <translation>Export results…</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Tarsel正则调试器</source>
        <translation>Tarsel Regex Debugger</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>文件不存在</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>保存位置的文件夹不存在</source>
        <translation>The folder to save in does not exist</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是文件</source>
        <translation>This is a folder, not a file</translation>
    </message>
    <message>
        <source>这不是普通文件（可能是管道、设备或套接字）</source>
        <translation>This is not a regular file (it may be a pipe, a device or a socket)</translation>
    </message>
    <message>
        <source>没有读取这个文件的权限</source>
        <translation>No permission to read this file</translation>
    </message>
    <message>
        <source>没有写入这个位置的权限</source>
        <translation>No permission to write here</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>文件太大（%1）</source>
        <translation>The file is too large (%1)</translation>
    </message>
    <message>
        <source>内存不足，装不下这个文件</source>
        <translation>Not enough memory to hold this file</translation>
    </message>
    <message>
        <source>这是二进制文件（开头含有空字节），不能作为文本打开</source>
        <translation>This is a binary file (NUL bytes near its start) and cannot be opened as text</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <source>这个位置是只读的</source>
        <translation>This location is read-only</translation>
    </message>
    <message>
        <source>文本中有无法用 %1 编码保存的字符</source>
        <translation>The text has characters that %1 cannot hold</translation>
    </message>
    <message>
        <source>读取出错</source>
        <translation>Read error</translation>
    </message>
    <message>
        <source>写入出错</source>
        <translation>Write error</translation>
    </message>
    <message>
        <source>读取出错：%1</source>
        <translation>Read error: %1</translation>
    </message>
    <message>
        <source>写入出错：%1</source>
        <translation>Write error: %1</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
</context>
<context>
    <name>LineSearch</name>
    <message>
        <source>无法创建正则引擎</source>
        <translation>Cannot create the regex engine</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tarsel正则调试器</source>
        <translation>Tarsel Regex Debugger</translation>
    </message>
    <message>
        <source>正则搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>正则替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>正则语法</source>
        <translation>Syntax</translation>
    </message>
</context>
<context>
    <name>MatchDetails</name>
    <message>
        <source>起始位置 %1，长度 %2，行号 %3，列号 %4</source>
        <translation>Start %1, length %2, line %3, column %4</translation>
    </message>
    <message>
        <source>第%1项：第%2行第%3列，起%4，长%5</source>
        <translation>#%1: line %2, col %3, start %4, len %5</translation>
    </message>
</context>
<context>
    <name>Matcher</name>
    <message>
        <source>表达式过长或过于复杂，无法编译</source>
        <translation>The expression is too long or too complex to compile</translation>
    </message>
    <message>
        <source>正则表达式引擎内部错误：%1</source>
        <translation>Internal error of the regular expression engine: %1</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>匹配工作量超出限制，已停止</source>
        <translation>The match took more work than allowed and was stopped</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>匹配所需内存超出限制，已停止</source>
        <translation>The match needed more memory than allowed and was stopped</translation>
    </message>
</context>
<context>
    <name>OptionsBar</name>
    <message>
        <source>经典正则表达式</source>
        <translation>Classic expressions</translation>
    </message>
    <message>
        <source>忽略大小写</source>
        <translation>Ignore case</translation>
    </message>
    <message>
        <source>匹配多行</source>
        <translation>Multiline</translation>
    </message>
    <message>
        <source>全局匹配</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>自动预览</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>PatternParser</name>
    <message>
        <source>的 ) 没有对应的 (</source>
        <translation>: ) has no matching (</translation>
    </message>
    <message>
        <source>的量词前没有可重复的内容</source>
        <translation>: nothing to repeat before the quantifier</translation>
    </message>
    <message>
        <source>的量词 {n,m} 中 n 大于 m</source>
        <translation>: n is greater than m in the quantifier {n,m}</translation>
    </message>
    <message>
        <source>的占有量词不受支持</source>
        <translation>: possessive quantifiers are not supported</translation>
    </message>
    <message>
        <source>的括号嵌套过深</source>
        <translation>: parentheses are nested too deeply</translation>
    </message>
    <message>
        <source>的后行断言不受支持</source>
        <translation>: lookbehind is not supported</translation>
    </message>
    <message>
        <source>的命名组不受支持</source>
        <translation>: named groups are not supported</translation>
    </message>
    <message>
        <source>的原子组不受支持</source>
        <translation>: atomic groups are not supported</translation>
    </message>
    <message>
        <source>的注释写法不受支持</source>
        <translation>: comments are not supported</translation>
    </message>
    <message>
        <source>的 (? 写法无效</source>
        <translation>: this (? form is not valid</translation>
    </message>
    <message>
        <source>缺少 )</source>
        <translation>: ) is missing</translation>
    </message>
    <message>
        <source>的 \ 后缺少字符</source>
        <translation>: a character is missing after \</translation>
    </message>
    <message>
        <source>缺少 ]</source>
        <translation>: ] is missing</translation>
    </message>
    <message>
        <source>的字符范围顺序颠倒</source>
        <translation>: the character range is out of order</translation>
    </message>
</context>
<context>
    <name>PatternTranslator</name>
    <message>
        <source>表达式过长或过于复杂，无法编译</source>
        <translation>The expression is too long or too complex to compile</translation>
    </message>
    <message>
        <source>的重复次数超过65535：只有单个字符、点号或字符类可以重复更多次</source>
        <translation>: more than 65535 repetitions; only a single character, a dot or a character class can repeat more often</translation>
    </message>
</context>
<context>
    <name>RegexRunner</name>
    <message>
        <source>无法创建正则表达式引擎</source>
        <translation>Cannot create the regular expression engine</translation>
    </message>
</context>
<context>
    <name>RegexStatus</name>
    <message>
        <source>第%1个字符处%2</source>
        <extracomment>%1 is the 1-based place of a character in the expression, %2 what is wrong there.</extracomment>
        <translation>At character %1%2</translation>
    </message>
    <message>
        <source>表达式错误：%1</source>
        <translation>Expression error: %1</translation>
    </message>
    <message>
        <source>匹配超时：表达式过于复杂</source>
        <translation>Match timed out: the expression is too complex</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source> - 正在匹配… 已找到%1项</source>
        <translation> - matching… %1 found so far</translation>
    </message>
</context>
<context>
    <name>ReplacePage</name>
    <message>
        <source>替换结果</source>
        <translation>Replace result</translation>
    </message>
</context>
<context>
    <name>ReplaceRun</name>
    <message>
        <source>替换结果</source>
        <translation>Replace result</translation>
    </message>
</context>
<context>
    <name>ResultExport</name>
    <message>
        <source>逗号分隔 CSV (*.csv);;制表符分隔 TSV (*.tsv);;JSON Lines (*.jsonl);;所有文件 (*)</source>
        <translation>Comma-separated CSV (*.csv);;Tab-separated TSV (*.tsv);;JSON Lines (*.jsonl);;All files (*)</translation>
    </message>
</context>
<context>
    <name>RunProgress</name>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>停止正在进行的匹配（Esc）</source>
        <translation>Stop the match in progress (Esc)</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>搜索结果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>逐行匹配：每一行单独作为要搜索的文本（不选“匹配多行”时 ^ 和 $ 也在每行的两端成立），并在文本左边标出匹配和没有匹配的行（Ctrl+L）</source>
        <translation>Per line: each line is searched as a text of its own (^ and $ hold at both ends of every line even without Multiline), and lines that match and do not are marked at the left of the text (Ctrl+L)</translation>
    </message>
    <message>
        <source>逐行匹配</source>
        <translation>Per-line search</translation>
    </message>
    <message>
        <source>逐行：开</source>
        <translation>Per line: on</translation>
    </message>
    <message>
        <source>逐行：关</source>
        <translation>Per line: off</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>匹配文本</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>子匹配文本</source>
        <translation>Submatch</translation>
    </message>
    <message>
        <source>第%1行</source>
        <extracomment>Column 0 of a per-line run after the row&apos;s number: the line the match is in.</extracomment>
        <translation>line %1</translation>
    </message>
</context>
<context>
    <name>SearchRun</name>
    <message>
        <source>搜索结果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>子匹配文本 (%1)</source>
        <translation>Submatch (%1)</translation>
    </message>
    <message>
        <source>匹配数量:%1,子匹配数量:%2</source>
        <translation>matches: %1, submatches: %2</translation>
    </message>
    <message>
        <source>搜索结果 - 完全没有匹配项目</source>
        <translation>Results - no matches at all</translation>
    </message>
    <message>
        <source>搜索结果 - 逐行:完全没有匹配项目</source>
        <translation>Results - per line: no matches at all</translation>
    </message>
    <message>
        <source>搜索结果 - 逐行:匹配行数:%1/%2,%3</source>
        <extracomment>%1 lines matched out of %2 lines, then the counts of matches and sub-matches.</extracomment>
        <translation>Results - per line: lines matched: %1/%2, %3</translation>
    </message>
</context>
<context>
    <name>SettingsBinding</name>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1下次启动时从文件“%2”重新打开</source>
        <translation>%1 will be opened again from the file “%2” at the next start</translation>
    </message>
    <message>
        <source>（最多 %1 MB）</source>
        <translation> (at most %1 MB)</translation>
    </message>
    <message>
        <source>%1太大，放不进设置文件%2，这次没有保存；下次启动时仍是上次保存的内容。</source>
        <extracomment>The English sentences end with a space, so that they can follow one another.</extracomment>
        <translation>%1 is too large for the settings file%2 and was not saved this time; the next start shows what was saved before. </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>太大，放不进设置文件%1：%2。</source>
        <translation>Too large for the settings file%1: %2. </translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <source>文本末尾</source>
        <translation>the end of the text</translation>
    </message>
    <message>
        <source>换行符</source>
        <translation>a line feed</translation>
    </message>
    <message>
        <source>回车符</source>
        <translation>a carriage return</translation>
    </message>
    <message>
        <source>制表符</source>
        <translation>a tab</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>a space</translation>
    </message>
    <message>
        <source>（位置 %1）</source>
        <extracomment>Where in the text a step happened</extracomment>
        <translation> (position %1)</translation>
    </message>
    <message>
        <source>%1 匹配了%2%3</source>
        <translation>%1 matched %2%3</translation>
    </message>
    <message>
        <source>%1 不匹配%2%3</source>
        <translation>%1 did not match %2%3</translation>
    </message>
    <message>
        <source>进入分组 %1</source>
        <translation>Entered group %1</translation>
    </message>
    <message>
        <source>离开分组 %1</source>
        <translation>Left group %1</translation>
    </message>
    <message>
        <source>尝试第%1个分支 %2</source>
        <translation>Trying alternative %1, %2</translation>
    </message>
    <message>
        <source>%1 第%2次重复</source>
        <translation>%1 iteration %2</translation>
    </message>
    <message>
        <source>%1 退还一次重复，只保留%2次</source>
        <translation>%1 gives back one iteration, keeping %2</translation>
    </message>
    <message>
        <source>%1 第%2次重复没有匹配任何字符，不再重复</source>
        <translation>%1 iteration %2 matched no characters, so it repeats no more</translation>
    </message>
    <message>
        <source>断言 %1 成立%2</source>
        <translation>Assertion %1 holds%2</translation>
    </message>
    <message>
        <source>断言 %1 不成立%2</source>
        <translation>Assertion %1 fails%2</translation>
    </message>
    <message>
        <source>反向引用 %1 匹配%2</source>
        <translation>Back-reference %1 matched%2</translation>
    </message>
    <message>
        <source>反向引用 %1 不匹配%2</source>
        <translation>Back-reference %1 did not match%2</translation>
    </message>
    <message>
        <source>匹配成功：从位置 %1 到 %2</source>
        <translation>Match found: from position %1 to %2</translation>
    </message>
    <message>
        <source>从位置 %1 开始的所有可能都失败了</source>
        <translation>Every way from position %1 has failed</translation>
    </message>
    <message>
        <source>回溯：%1</source>
        <translation>Backtrack: %1</translation>
    </message>
    <message>
        <source>匹配到“%1”</source>
        <translation>matched “%1”</translation>
    </message>
    <message>
        <source>在这个位置没有匹配</source>
        <translation>no match at this position</translation>
    </message>
    <message>
        <source>步数超过上限，停止了</source>
        <translation>stopped at the step limit</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>从位置 %1 开始：%2；共 %3 步，回溯 %4 次</source>
        <translation>From position %1: %2; steps: %3, backtracks: %4</translation>
    </message>
    <message>
        <source>%1，回溯最多的是 %2（%3 次）</source>
        <translation>%1, most at %2 (%3)</translation>
    </message>
    <message>
        <source>%1；只保留了前 %2 步</source>
        <translation>%1; only the first %2 steps kept</translation>
    </message>
</context>
<context>
    <name>SyntaxPage</name>
    <message>
        <source>符</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>Tarsel正则调试器 %1 - 检查更新</source>
        <translation>Tarsel Regex Debugger %1 - Updates</translation>
    </message>
    <message>
        <source>入门：正则表达式30分钟入门教程</source>
        <translation>Tutorial: regex in 30 minutes</translation>
    </message>
    <message>
        <source>进阶：揭开正则表达式的神秘面纱</source>
        <translation>Advanced: regex demystified</translation>
    </message>
</context>
<context>
    <name>SyntaxTable</name>
    <message>
        <source>转义符：让紧跟其后的那个字符换一种身份，元字符变回普通字符，某些字母则变成特殊写法。例如“1\+1”在“1+1=2”中找到“1+1”，而“\d”代表任意一个数字。没有特殊写法的字母加上反斜杠仍是它自己，“\q”就等于“q”，这一点与会报错的某些正则引擎不同。要找反斜杠本身就写两个，“C:\\logs”找到路径“C:\logs”。</source>
        <translation>Escape: gives the character right after it another role: a metacharacter becomes a plain character, and some letters become special forms. For example “1\+1” finds “1+1” in “1+1=2”, while “\d” stands for any digit. A letter with no special form stays itself after a backslash: “\q” is the same as “q”, unlike some engines, which report an error. To find a backslash itself, write two: “C:\\logs” finds the path “C:\logs”.</translation>
    </message>
    <message>
        <source>匹配文本的开头，它不占任何字符。例如“^ERROR”在“ERROR 磁盘已满，重试仍 ERROR”中只找到开头的“ERROR”。勾选“匹配多行”后，它还在每个换行符（\n、\r、U+2028、U+2029）之后成立，可以逐行检查行首。不勾选时，即使全局匹配往后查找，它也只在整段文本的最前面成立。</source>
        <translation>Matches the start of the text; it consumes no characters. For example “^ERROR” finds only the first “ERROR” in “ERROR disk full, retry still ERROR”. With “Multiline” checked it also holds after every line break (\n, \r, U+2028, U+2029), so the start of each line can be checked. Unchecked, it holds only at the very beginning of the whole text, even when a global match searches further.</translation>
    </message>
    <message>
        <source>匹配文本的末尾，它也不占字符。例如“\d+$”在“合计 128”中找到末尾的“128”。不勾选“匹配多行”时，即使文本以换行符结束，$ 也只在这个换行符之后成立，所以“\d+$”在“合计 128”加一个换行的文本中什么也找不到，这一点与 Perl、PCRE 不同。勾选后，它还在每个换行符（\n、\r、U+2028、U+2029）之前成立。</source>
        <translation>Matches the end of the text; it consumes no characters either. For example “\d+$” finds the final “128” in “Total 128”. With “Multiline” unchecked, even when the text ends in a line break, $ holds only after that line break, so “\d+$” finds nothing in “Total 128” followed by a line break, unlike Perl and PCRE. Checked, it also holds before every line break (\n, \r, U+2028, U+2029).</translation>
    </message>
    <message>
        <source>让前一个元素重复任意次，一次也没有也行，等同于“{0,}”。例如“10*”在“1 10 1000”中依次找到“1”、“10”和“1000”。它默认尽可能多地重复，后面再加“?”就尽可能少。</source>
        <translation>Repeats the previous item any number of times, none included; the same as “{0,}”. For example “10*” finds “1”, “10” and “1000” in turn in “1 10 1000”. By default it repeats as often as possible; a “?” after it makes it repeat as little as possible.</translation>
    </message>
    <message>
        <source>让前一个元素重复一次或更多次，等同于“{1,}”。例如“\d+”在“订单 20240611 共 3 件”中找到“20240611”和“3”。与“*”不同，它至少要取到一个，所以不会在没有数字的地方得到空匹配。</source>
        <translation>Repeats the previous item once or more; the same as “{1,}”. For example “\d+” finds “20240611” and “3” in “Order 20240611, 3 items”. Unlike “*”, it needs at least one, so it gives no empty match where there is no digit.</translation>
    </message>
    <message>
        <source>让前一个元素可有可无，即出现零次或一次，等同于“{0,1}”。例如“https?://”在“http://a.cn 和 https://b.cn”中找到“http://”和“https://”。紧跟在另一个限定符（*、+、?、{n}、{n,}、{n,m}）后面时，它让那个限定符尽可能少地重复：在“2024”中，“\d+?”只取到“2”，“\d+”则取到“2024”。</source>
        <translation>Makes the previous item optional: it occurs zero times or once; the same as “{0,1}”. For example “https?://” finds “http://” and “https://” in “http://a.cn and https://b.cn”. Right after another quantifier (*, +, ?, {n}, {n,}, {n,m}) it makes that quantifier repeat as little as possible: in “2024”, “\d+?” takes only “2”, while “\d+” takes “2024”.</translation>
    </message>
    <message>
        <source>匹配除换行符以外的任意一个字符，换行符指 \n、\r 以及 Unicode 的 U+2028、U+2029。例如“第.季度”在“第一季度 第4季度”中找到“第一季度”和“第4季度”。一个汉字算一个字符，表情符号这类基本平面以外的字符却算两个。要连换行一起匹配，就写“[\s\S]”或“[^]”。</source>
        <translation>Matches any one character except a line break; line breaks are \n, \r and Unicode&apos;s U+2028 and U+2029. For example “Q.” finds “Q1” and “Q4” in “Q1 and Q4 reports”. A Chinese character counts as one character, but a character beyond the Basic Multilingual Plane, such as an emoji, counts as two. To match line breaks too, write “[\s\S]” or “[^]”.</translation>
    </message>
    <message>
        <source>捕获分组：把 pattern 括成一组并记下它匹配到的文字，搜索结果按左括号的先后把这些文字列为子匹配，替换表达式用 $1 到 $99 取用。例如“(\d{4})-(\d{2})”在“2024-06 账单”中找到“2024-06”，子匹配 1 是“2024”，子匹配 2 是“06”。分组随限定符重复时，子匹配留下最后一次真正捕获到的内容，某一轮没有经过这一组也不会清空（浏览器里的 JavaScript 会清空）。要匹配圆括号本身，写“\(”和“\)”。</source>
        <translation>Capture group: groups pattern and remembers the text it matched. The search results list these texts as submatches in the order of their opening parentheses, and a replacement takes them with $1 to $99. For example “(\d{4})-(\d{2})” finds “2024-06” in “2024-06 bill”, with submatch 1 “2024” and submatch 2 “06”. When the group repeats with a quantifier, the submatch keeps the last text it really captured, and a round that skips the group does not clear it (JavaScript in a browser clears it). To match parentheses themselves, write “\(” and “\)”.</translation>
    </message>
    <message>
        <source>在竖线两边的整段表达式中任选其一。例如“成功|失败”在“登录成功，支付失败”中找到“成功”和“失败”。竖线的优先级最低，“^登录|失败$”表示开头的“登录”或结尾的“失败”，要限定范围就加括号，如“(登录|支付)失败”。各分支从左往右试，先成功的分支胜出：在“2024”中，“\d{2}|\d{4}”先取到的是“20”。</source>
        <translation>Either of the whole expressions on the two sides of the bar. For example “ok|failed” finds “ok” and “failed” in “login ok, payment failed”. The bar binds loosest: “^login|failed$” means “login” at the start or “failed” at the end; to limit it, add parentheses, as in “(login|payment) failed”. The alternatives are tried from left to right, and the first that succeeds wins: in “2024”, “\d{2}|\d{4}” takes “20” first.</translation>
    </message>
    <message>
        <source>让前一个元素正好重复 n 次，n 是 0 或正整数。例如“\d{6}”在“邮编 100871”中找到“100871”，在“区号 0755”中却找不到，那里只有四个数字。它只数个数，不管前后，“\d{3}”在“12345”中照样找到“123”。</source>
        <translation>Repeats the previous item exactly n times; n is 0 or a positive whole number. For example “\d{6}” finds “100871” in “Postcode 100871”, but nothing in “Area code 0755”, which has only four digits. It only counts and does not look around: “\d{3}” still finds “123” in “12345”.</translation>
    </message>
    <message>
        <source>让前一个元素至少重复 n 次，上不封顶。例如“哈{3,}”在“哈哈 哈哈哈 哈哈哈哈哈”中找到“哈哈哈”和“哈哈哈哈哈”，只有两个字的“哈哈”不够数。“{1,}”与“+”相同，“{0,}”与“*”相同。</source>
        <translation>Repeats the previous item at least n times, with no upper limit. For example “z{3,}” finds “zzz” and “zzzzz” in “zz zzz zzzzz”; “zz”, only two letters long, is too short. “{1,}” is the same as “+”, and “{0,}” the same as “*”.</translation>
    </message>
    <message>
        <source>让前一个元素重复 n 到 m 次，n 不能大于 m，在这个范围内尽可能多。例如“\d{1,2}月”在“3月、12月、123月”中找到“3月”、“12月”和“23月”。逗号两边不能加空格，“{1, 3}”已不是限定符，只是普通文字；下限大于上限的“{3,1}”则是错误的表达式。写不成限定符的“{”都按普通字符匹配，例如“x{,3}”匹配的就是文字“x{,3}”。</source>
        <translation>Repeats the previous item n to m times, as often as possible within that range; n may not be greater than m. For example “\d{1,2}kg” finds “3kg”, “12kg” and “23kg” in “3kg, 12kg, 123kg”. No spaces around the comma: “{1, 3}” is no quantifier but plain text, and “{3,1}”, whose lower bound is above its upper bound, is an invalid expression. A “{” that makes no quantifier matches itself: for example “x{,3}” matches the text “x{,3}”.</translation>
    </message>
    <message>
        <source>字符集合：方括号里列出若干字符，匹配其中任意一个，整个集合只占一个字符。例如“[年月日]”在“2024年6月11日”中找到“年”、“月”和“日”。集合里的多数元字符失去特殊含义，只有“]”和“\”要写成“\]”和“\\”，“-”放在开头或末尾时也是普通字符。空集合“[]”什么也不匹配。</source>
        <translation>Character class: lists characters in square brackets and matches any one of them; the whole class takes one character. For example “[aeiou]” finds “e” and “o” in “bed rod”. Inside a class most metacharacters lose their special meaning; only “]” and “\” must be written “\]” and “\\”, and a “-” at the start or the end is a plain character too. The empty class “[]” matches nothing.</translation>
    </message>
    <message>
        <source>方括号里以“^”打头，就反过来匹配列出的字符以外的任意一个字符。例如“[^，,]+”在“张三,李四，王五”中找到“张三”、“李四”和“王五”。没有列出的换行符也在它的范围里；“[^]”什么都不排除，匹配包括换行在内的任意一个字符。</source>
        <translation>A “^” first inside the brackets turns the class around: it matches any one character other than those listed. For example “[^,;]+” finds “Zhang”, “Li” and “Wang” in “Zhang,Li;Wang”. A line break that is not listed is in its range too; “[^]” excludes nothing and matches any one character, line breaks included.</translation>
    </message>
    <message>
        <source>方括号里用“-”连接两个字符，表示按编码从前一个到后一个的范围，匹配其中任意一个字符。例如“[0-9a-f]+”在“错误码 0x1f3a”中找到“0”和“1f3a”。范围按 Unicode 编码计算，“[\u4e00-\u9fa5]”覆盖常用汉字。勾选“忽略大小写”时，“[a-z]”也匹配大写字母。</source>
        <translation>A “-” between two characters in the brackets makes a range, by code, from the first to the second, and matches any one character in it. For example “[0-9a-f]+” finds “0” and “1f3a” in “ID 0x1f3a”. Ranges count by Unicode code, so “[\u4e00-\u9fa5]” covers the common Chinese characters. With “Ignore case” checked, “[a-z]” also matches capital letters.</translation>
    </message>
    <message>
        <source>范围前面加“^”，匹配编码不在这个范围里的任意一个字符，汉字、标点和换行符都算。例如“[^0-9]+”在“2024年6月”中找到“年”和“月”。</source>
        <translation>A “^” before a range matches any one character whose code is outside it; Chinese characters, punctuation and line breaks all count. For example “[^0-9]+” finds “h” and “m” in “12h30m”.</translation>
    </message>
    <message>
        <source>单词边界：单词字符（见 \w）与非单词字符之间、或单词字符与文本两头之间的位置，它不占字符。例如“\bid\b”在“id=7, userid=8”中只找到开头的“id”。单词字符只有 ASCII 字母、数字和下划线，汉字不算，所以“\b\d+\b”在“订单123已发货”中也能找到“123”。写在方括号里的“[\b]”则表示退格符。</source>
        <translation>Word boundary: the position between a word character (see \w) and a non-word character, or between a word character and either end of the text; it consumes no characters. For example “\bid\b” finds only the first “id” in “id=7, userid=8”. Word characters are only ASCII letters, digits and the underscore, not Chinese characters, so “\b\d+\b” also finds “123” in “订单123已发货”. Inside brackets, “[\b]” stands for the backspace instead.</translation>
    </message>
    <message>
        <source>不是单词边界的位置：两边同为单词字符，或同为非单词字符。例如“\B\d+”在“build42 第 7 次”中找到紧贴在字母后面的“42”，不理会独立的“7”。与 \b 一样，只有 ASCII 字母、数字和下划线算单词字符，所以两个汉字之间也是 \B 成立的地方。</source>
        <translation>A position that is not a word boundary: both sides are word characters, or neither is. For example “\B\d+” finds the “42” right after the letters in “build42 run 7”, leaving the separate “7” alone. As with \b, only ASCII letters, digits and the underscore are word characters, so the position between two Chinese characters is also one where \B holds.</translation>
    </message>
    <message>
        <source>匹配一个数字，等同于“[0-9]”。它只认 ASCII 的 0 到 9，全角的“１”和汉字“三”都不算。例如“\d{4}-\d{2}-\d{2}”在“2024-06-11 09:30:00 服务启动”中找到“2024-06-11”。</source>
        <translation>Matches one digit, the same as “[0-9]”. Only the ASCII digits 0 to 9 count; neither the full-width “１” nor the Chinese “三” does. For example “\d{4}-\d{2}-\d{2}” finds “2024-06-11” in “2024-06-11 09:30:00 service started”.</translation>
    </message>
    <message>
        <source>匹配一个不是数字的字符，等同于“[^0-9]”，汉字、全角数字和换行符都算在内。例如“\D+”在“共3人，耗时12秒”中找到“共”、“人，耗时”和“秒”。</source>
        <translation>Matches one character that is not a digit, the same as “[^0-9]”; Chinese characters, full-width digits and line breaks all count. For example “\D+” finds “kg” and “lb” in “3kg12lb”.</translation>
    </message>
    <message>
        <source>匹配换页符（U+000C），等同于“\x0c”和“\cL”。打印用的老式文本用它另起一页，日常文本里很少见。</source>
        <translation>Matches the form feed (U+000C), the same as “\x0c” and “\cL”. Old printer text used it to start a new page; it is rare in everyday text.</translation>
    </message>
    <message>
        <source>匹配换行符（U+000A），等同于“\x0a”和“\cJ”。Linux 文本的每一行以它结尾，Windows 文本的行尾是回车加换行，要同时照顾两种就写“\r?\n”。例如“\n{2,}”找出段落之间连续的空行。</source>
        <translation>Matches the line feed (U+000A), the same as “\x0a” and “\cJ”. Every line of a Linux text ends with it, while Windows ends a line with a carriage return and a line feed; to handle both, write “\r?\n”. For example “\n{2,}” finds the blank lines between paragraphs.</translation>
    </message>
    <message>
        <source>匹配回车符（U+000D），等同于“\x0d”和“\cM”。Windows 文本的行尾是“\r\n”，即回车加换行；勾选“匹配多行”时回车本身也算行尾，$ 在它前面就已成立。</source>
        <translation>Matches the carriage return (U+000D), the same as “\x0d” and “\cM”. Windows ends a line with “\r\n”, a carriage return and a line feed; with “Multiline” checked a carriage return alone also ends a line, so $ already holds before it.</translation>
    </message>
    <message>
        <source>匹配一个空白字符：空格、制表符、换行符、回车符、换页符、垂直制表符，以及全角空格 U+3000、不换行空格 U+00A0 等 Unicode 空白。例如“\d+\s*kg”在“体重 65 kg，箱重 12kg”中找到“65 kg”和“12kg”。与只认 ASCII 的 \d、\w 不同，它认得全角空格，“姓\s名”也匹配中间隔着全角空格的“姓&#x3000;名”。</source>
        <translation>Matches one white-space character: space, tab, line feed, carriage return, form feed, vertical tab, and Unicode white space such as the full-width space U+3000 and the no-break space U+00A0. For example “\d+\s*kg” finds “65 kg” and “12kg” in “weight 65 kg, box 12kg”. Unlike \d and \w, which know only ASCII, it knows the full-width space: “姓\s名” also matches “姓&#x3000;名”, with a full-width space between.</translation>
    </message>
    <message>
        <source>匹配一个不是空白的字符，等同于“[^\s]”。例如“\S+@\S+”在“联系 zhao@example.com 或来电”中找到“zhao@example.com”。</source>
        <translation>Matches one character that is not white space, the same as “[^\s]”. For example “\S+@\S+” finds “zhao@example.com” in “mail zhao@example.com or call”.</translation>
    </message>
    <message>
        <source>匹配制表符（U+0009），等同于“\x09”和“\cI”。从表格软件复制出来的数据常用它分隔各列，“[^\t]+”可以逐格取出内容。</source>
        <translation>Matches the tab (U+0009), the same as “\x09” and “\cI”. Data copied from a spreadsheet often separates its columns with it; “[^\t]+” takes out the cells one by one.</translation>
    </message>
    <message>
        <source>匹配垂直制表符（U+000B），等同于“\x0b”和“\cK”。它只代表这一个字符，不像一些别的正则引擎那样泛指换行、回车等所有纵向空白。</source>
        <translation>Matches the vertical tab (U+000B), the same as “\x0b” and “\cK”. It stands for this one character only, not for all vertical white space such as line feeds and carriage returns, as in some other engines.</translation>
    </message>
    <message>
        <source>匹配一个单词字符，即 ASCII 字母、数字或下划线，等同于“[A-Za-z0-9_]”。汉字和带重音的字母都不算。例如“\w+@\w+\.com”在“邮箱 li_lei@example.com 已验证”中找到“li_lei@example.com”。</source>
        <translation>Matches one word character: an ASCII letter, digit or underscore, the same as “[A-Za-z0-9_]”. Neither Chinese characters nor accented letters count. For example “\w+@\w+\.com” finds “li_lei@example.com” in “mail li_lei@example.com verified”.</translation>
    </message>
    <message>
        <source>匹配一个不是单词字符的字符，等同于“[^A-Za-z0-9_]”，汉字、空格和标点都算。例如“\W+”在“user_01@example.com”中找到“@”和“.”。</source>
        <translation>Matches one character that is not a word character, the same as “[^A-Za-z0-9_]”; Chinese characters, spaces and punctuation all count. For example “\W+” finds “@” and “.” in “user_01@example.com”.</translation>
    </message>
    <message>
        <source>反向引用：匹配与第 num 个捕获分组刚才取到的文字一模一样的文字，num 是正整数。例如“(.)\1”在“好好学习，天天向上”中找到“好好”和“天天”。只有 num 不大于整个表达式的捕获分组数时才是反向引用，否则按八进制转义理解（见后面的 \n）。引用一个还没有参与匹配的分组时，它匹配空字符串。</source>
        <translation>Back-reference: matches exactly the text that capture group num just took; num is a positive whole number. For example “(.)\1” finds “oo” and “ee” in “good tree”. It is a back-reference only when num is not greater than the number of capture groups in the whole expression; otherwise it is read as an octal escape (see \n below). A reference to a group that has not matched yet matches the empty string.</translation>
    </message>
    <message>
        <source>八进制转义：反斜杠后跟一到三位八进制数字，表示编码等于这个值的字符，最大到 \377。例如“\44\d+”在“运费 $25”中找到“$25”，因为八进制 44 就是“$”。“\0”是空字符，“\11”等于“\t”，超过 \377 时只取前两位，“\400”是“\40”（空格）后跟“0”。数字不大于分组个数时是反向引用；“\8”和“\9”不是八进制，分组不够时就匹配数字 8、9 本身。</source>
        <extracomment>The octal escape: its symbol is the same as the newline row&apos;s before it</extracomment>
        <translation>Octal escape: a backslash followed by one to three octal digits stands for the character with that code, up to \377. For example “\44\d+” finds “$25” in “Shipping $25”, since octal 44 is “$”. “\0” is the null character and “\11” equals “\t”; above \377 only the first two digits count, so “\400” is “\40” (a space) followed by “0”. When the number is not greater than the number of groups it is a back-reference; “\8” and “\9” are not octal and, without enough groups, match the digits 8 and 9 themselves.</translation>
    </message>
</context>
<context>
    <name>TestSet</name>
    <message>
        <source>应有%1个子匹配，实际有%2个</source>
        <translation>Submatches expected: %1, found: %2</translation>
    </message>
    <message>
        <source>应为%1</source>
        <translation>should be %1</translation>
    </message>
    <message>
        <source>应未参与匹配</source>
        <translation>should not participate</translation>
    </message>
    <message>
        <source>实际为%1</source>
        <translation>is %1</translation>
    </message>
    <message>
        <source>实际未参与匹配</source>
        <translation>did not participate</translation>
    </message>
    <message>
        <source>子匹配 (%1) %2，%3</source>
        <extracomment>%1 numbers the sub-match, %2 says what it should be, %3 what it is</extracomment>
        <translation>Submatch (%1) %2, but %3</translation>
    </message>
    <message>
        <source>不应匹配，实际匹配到%1</source>
        <translation>Should not match, but matched %1</translation>
    </message>
    <message>
        <source>应匹配，实际没有匹配</source>
        <translation>Should match, but did not</translation>
    </message>
    <message>
        <source>应匹配到%1，实际匹配到%2</source>
        <translation>Should match %1, but matched %2</translation>
    </message>
</context>
<context>
    <name>TestSetFile</name>
    <message>
        <source>%1：%2</source>
        <extracomment>%1 is where in the file, %2 what is wrong there</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>缺少%1</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>%1应为一个对象</source>
        <translation>%1 must be an object</translation>
    </message>
    <message>
        <source>%1应为数组</source>
        <translation>%1 must be an array</translation>
    </message>
    <message>
        <source>对象没有结束，缺少 } 或逗号</source>
        <translation>Unterminated object: a } or a comma is missing</translation>
    </message>
    <message>
        <source>成员名后缺少冒号</source>
        <translation>A colon is missing after a member name</translation>
    </message>
    <message>
        <source>数组没有结束，缺少 ] 或逗号</source>
        <translation>Unterminated array: a ] or a comma is missing</translation>
    </message>
    <message>
        <source>缺少逗号</source>
        <translation>A comma is missing</translation>
    </message>
    <message>
        <source>这里不是合法的值</source>
        <translation>Not a valid value here</translation>
    </message>
    <message>
        <source>文件在数字处意外结束</source>
        <translation>The file ends unexpectedly in a number</translation>
    </message>
    <message>
        <source>不合法的数字</source>
        <translation>Invalid number</translation>
    </message>
    <message>
        <source>不合法的转义序列</source>
        <translation>Invalid escape sequence</translation>
    </message>
    <message>
        <source>文本不是合法的 UTF-8</source>
        <translation>The text is not valid UTF-8</translation>
    </message>
    <message>
        <source>文本没有结束，缺少右引号</source>
        <translation>Unterminated string: the closing quote is missing</translation>
    </message>
    <message>
        <source>这里应是一个对象</source>
        <translation>An object is expected here</translation>
    </message>
    <message>
        <source>嵌套层数过多</source>
        <translation>Nested too deeply</translation>
    </message>
    <message>
        <source>文件过大</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>JSON 结束后还有多余的内容</source>
        <translation>Extra content after the end of the JSON</translation>
    </message>
    <message>
        <source>不是合法的 JSON</source>
        <translation>Not valid JSON</translation>
    </message>
    <message>
        <source>第%1行第%2列</source>
        <translation>Line %1, column %2</translation>
    </message>
    <message>
        <source>不认识的成员%1</source>
        <translation>Unknown member %1</translation>
    </message>
    <message>
        <source>%1应为文本</source>
        <translation>%1 must be a string</translation>
    </message>
    <message>
        <source>%1应为 true 或 false</source>
        <translation>%1 must be true or false</translation>
    </message>
    <message>
        <source>%1的第%2项应为文本或 null</source>
        <translation>Item %2 of %1 must be a string or null</translation>
    </message>
    <message>
        <source>第%1个用例</source>
        <translation>Case %1</translation>
    </message>
    <message>
        <source>应为一个对象</source>
        <translation>must be an object</translation>
    </message>
    <message>
        <source>%1应为“match”（应匹配）或“noMatch”（不应匹配）</source>
        <translation>%1 must be “match” (should match) or “noMatch” (should not match)</translation>
    </message>
    <message>
        <source>不应匹配的用例不能有“match”或“subMatches”</source>
        <translation>A case that should not match cannot have “match” or “subMatches”</translation>
    </message>
    <message>
        <source>%1的“weakness”</source>
        <extracomment>Where an error is: %1 is the case, e.g. 第2个用例</extracomment>
        <translation>%1, “weakness”</translation>
    </message>
    <message>
        <source>缺少“found”（实际找到的匹配，找不到时为 null）</source>
        <translation>“found” is missing (the match actually found, null for none)</translation>
    </message>
    <message>
        <source>“found”应为文本或 null</source>
        <translation>“found” must be a string or null</translation>
    </message>
    <message>
        <source>没有匹配时不能有“subMatches”</source>
        <translation>Without a match there can be no “subMatches”</translation>
    </message>
    <message>
        <source>记录的弱点与期望相符，不是弱点</source>
        <translation>The recorded weak point meets the expectation, so it is no weak point</translation>
    </message>
    <message>
        <source>文件是空的</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>文件内容应为一个 JSON 对象</source>
        <translation>The file must hold a JSON object</translation>
    </message>
    <message>
        <source>不是测试集文件（应有 &quot;format&quot;: &quot;tarsel-testset&quot;）</source>
        <translation>Not a test set file (it needs &quot;format&quot;: &quot;tarsel-testset&quot;)</translation>
    </message>
    <message>
        <source>%1应为正整数</source>
        <translation>%1 must be a positive whole number</translation>
    </message>
    <message>
        <source>文件的版本是 %1，本程序只能读取版本 %2 的测试集</source>
        <translation>The file is version %1; this program reads test sets of version %2 only</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是测试集文件</source>
        <translation>This is a folder, not a test set file</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Cannot open the file</translation>
    </message>
    <message>
        <source>没有读取这个文件的权限</source>
        <translation>No permission to read this file</translation>
    </message>
    <message>
        <source>读取文件时出错</source>
        <translation>Error while reading the file</translation>
    </message>
    <message>
        <source>文件过大（超过 %1 MB），不是测试集文件</source>
        <translation>The file is too large (over %1 MB) to be a test set file</translation>
    </message>
    <message>
        <source>这是一个文件夹，不能保存为测试集文件</source>
        <translation>This is a folder; a test set cannot be saved in its place</translation>
    </message>
    <message>
        <source>保存的文件夹不存在</source>
        <translation>The folder to save in does not exist</translation>
    </message>
    <message>
        <source>无法在这个文件夹里创建文件，可能没有写入权限</source>
        <translation>Cannot create a file in this folder; writing may not be permitted</translation>
    </message>
    <message>
        <source>写入文件时出错（磁盘可能已满）</source>
        <translation>Error while writing the file (the disk may be full)</translation>
    </message>
</context>
<context>
    <name>TestSetModel</name>
    <message>
        <source>应匹配</source>
        <translation>Should match</translation>
    </message>
    <message>
        <source>不应匹配</source>
        <translation>Should not match</translation>
    </message>
    <message>
        <source>（没有匹配）</source>
        <translation>(no match)</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>期望</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>测试文本</source>
        <translation>Test text</translation>
    </message>
    <message>
        <source>期望匹配</source>
        <translation>Expected match</translation>
    </message>
    <message>
        <source>实际匹配</source>
        <translation>Actual match</translation>
    </message>
</context>
<context>
    <name>TestSetRun</name>
    <message>
        <source>正则引擎出错</source>
        <translation>The regex engine failed</translation>
    </message>
    <message>
        <source>没有匹配</source>
        <translation>no match</translation>
    </message>
    <message>
        <source>匹配到%1</source>
        <translation>matched %1</translation>
    </message>
    <message>
        <source>已知弱点不再出现：记录的是%1，现在通过</source>
        <translation>Known weak point gone: recorded as %1, now passes</translation>
    </message>
    <message>
        <source>已知弱点的表现变了：记录的是%1，实际%2</source>
        <translation>Known weak point changed: recorded as %1, now %2</translation>
    </message>
    <message>
        <source>无法创建正则引擎</source>
        <translation>Cannot create the regex engine</translation>
    </message>
    <message>
        <source>测试：没有测试用例</source>
        <translation>Tests: no cases</translation>
    </message>
    <message>
        <source>测试：%1/%2 通过</source>
        <extracomment>Shown in a label: keep it short</extracomment>
        <translation>Tests: %1/%2 passed</translation>
    </message>
    <message>
        <source>%1，%2 项为已知弱点</source>
        <translation>%1, known weak points: %2</translation>
    </message>
    <message>
        <source>通过</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>已知弱点</source>
        <translation>Known weak point</translation>
    </message>
    <message>
        <source>弱点有变</source>
        <translation>Weak point changed</translation>
    </message>
    <message>
        <source>未通过</source>
        <translation>Failed</translation>
    </message>
</context>
<context>
    <name>TestSetWindow</name>
    <message>
        <source>测试集 (*.json);;所有文件 (*)</source>
        <translation>Test sets (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>测试集</source>
        <translation>Test set</translation>
    </message>
    <message>
        <source>添加用例</source>
        <translation>Add cases</translation>
    </message>
    <message>
        <source>把“要搜索的文本”中选中的每一行加为应匹配的用例；没有选中时加一个空用例</source>
        <translation>Add each selected line of “Text to search” as a case that should match; with nothing selected, add an empty case</translation>
    </message>
    <message>
        <source>删除用例</source>
        <translation>Remove cases</translation>
    </message>
    <message>
        <source>删除选中的用例</source>
        <translation>Remove the selected cases</translation>
    </message>
    <message>
        <source>打开…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>打开测试集</source>
        <translation>Open test set</translation>
    </message>
    <message>
        <source>打开测试集文件：用例、表达式和选项一起载入</source>
        <translation>Open a test set file: its cases, expression and options are loaded together</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>保存测试集</source>
        <translation>Save test set</translation>
    </message>
    <message>
        <source>把用例连同当前的表达式和选项保存为测试集文件</source>
        <translation>Save the cases with the current expression and options as a test set file</translation>
    </message>
    <message>
        <source>载入目录测试集</source>
        <translation>Load catalogue set</translation>
    </message>
    <message>
        <source>检验“正则搜索”页的正则表达式</source>
        <translation>Checks the regular expression of the “Search” page</translation>
    </message>
    <message>
        <source>“%1”的测试集，检验“正则搜索”页的正则表达式</source>
        <translation>Test set of “%1”, checks the regular expression of the “Search” page</translation>
    </message>
    <message>
        <source>%1：还没有测试用例。在“要搜索的文本”中选中几行，再按“添加用例”</source>
        <translation>%1: no cases yet. Select some lines in “Text to search”, then press “Add cases”</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>正在判断…</source>
        <translation>judging…</translation>
    </message>
    <message>
        <source>用目录中“%1”的测试集替换现在的用例（现在的用例会丢失，可先保存）</source>
        <translation>Replace the cases with the catalogue&apos;s test set of “%1” (the present cases are lost: save them first)</translation>
    </message>
    <message>
        <source>无法打开测试集“%1”：%2</source>
        <translation>Cannot open the test set “%1”: %2</translation>
    </message>
</context>
<context>
    <name>TestSetWiring</name>
    <message>
        <source>显示或隐藏测试集：正则表达式应匹配和不应匹配的文本（Ctrl+T）</source>
        <translation>Show or hide the test set: texts the expression should and should not match (Ctrl+T)</translation>
    </message>
    <message>
        <source>测试集</source>
        <translation>Test set</translation>
    </message>
</context>
<context>
    <name>TextFileReader</name>
    <message>
        <source>zh_CN</source>
        <extracomment>The locale whose unit names a file&apos;s size: this translation&apos;s own, e.g. en_US</extracomment>
        <translation>en_US</translation>
    </message>
    <message>
        <source>最多能打开 %1</source>
        <translation>at most %1 can be opened</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <extracomment>%1 is the file&apos;s size, %2 says how large a file may be</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>无法打开“%1”：%2</source>
        <translation>Cannot open “%1”: %2</translation>
    </message>
</context>
<context>
    <name>TextFileSave</name>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>Cannot save “%1”: %2</translation>
    </message>
</context>
<context>
    <name>ViewOptions</name>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>显示不可见字符</source>
        <translation>Show invisible characters</translation>
    </message>
</context>
</TS>
