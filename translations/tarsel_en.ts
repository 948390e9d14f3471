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
        <translation>Regular expression (the part at work is marked):</translation>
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
        <translation>did not take part</translation>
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
        <translation>: the expression has an error; from the red part on it cannot be explained</translation>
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
        <translation>#%1: line %2, col %3, start %4, length %5</translation>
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
        <translation>Ready-made expressions</translation>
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
        <translation>Search results</translation>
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
        <translation>Group</translation>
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
        <translation>Search results</translation>
    </message>
    <message>
        <source>子匹配文本 (%1)</source>
        <translation>Group %1</translation>
    </message>
    <message>
        <source>匹配数量:%1,子匹配数量:%2</source>
        <translation>matches: %1, groups: %2</translation>
    </message>
    <message>
        <source>搜索结果 - 完全没有匹配项目</source>
        <translation>Search results - no matches at all</translation>
    </message>
    <message>
        <source>搜索结果 - 逐行:完全没有匹配项目</source>
        <translation>Search results - per line: no matches at all</translation>
    </message>
    <message>
        <source>搜索结果 - 逐行:匹配行数:%1/%2,%3</source>
        <extracomment>%1 lines matched out of %2 lines, then the counts of matches and sub-matches.</extracomment>
        <translation>Search results - per line: lines matched: %1/%2, %3</translation>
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
    <name>TestSetWindow</name>
    <message>
        <source>测试集 (*.json);;所有文件 (*)</source>
        <translation>Test sets (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>应匹配</source>
        <translation>should match</translation>
    </message>
    <message>
        <source>不应匹配</source>
        <translation>should not match</translation>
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
