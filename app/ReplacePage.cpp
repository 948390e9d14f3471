/*
 * Assembles the replace page from one table: sections() ties member pointers to object names,
 * captions and label actions, and both the building and the connecting of the labels walk it. The
 * last section has two labels and no bar. Changed inputs and a press of the run label leave the
 * page as signals; no substitution happens here.
 */
#include "ReplacePage.h"

#include "BoxFileOpener.h"
#include "EditBox.h"
#include "RunProgress.h"

#include <QCoreApplication>

// The page's boxes from the top down, each with its header, the labels lying over the header's
// left end and the bar below it.
const std::array<BoxSection<ReplacePage>, 4>& ReplacePage::sections()
{
    using P = ReplacePage;
    using A = LabelAction;
    // clang-format off
    static const std::array<BoxSection<P>, 4> table{{
        {{&P::标签5, "标签5", QT_TRANSLATE_NOOP("BoxSections", "要替换的文本")}, {{{&P::标签27, "标签27", QT_TRANSLATE_NOOP("BoxSections", "清空"), A::Clear}, {&P::标签20, "标签20", QT_TRANSLATE_NOOP("BoxSections", "粘贴"), A::Paste}, {&P::标签21, "标签21", QT_TRANSLATE_NOOP("BoxSections", "复制"), A::Copy}}}, boxSlot<&P::替换文本>("替换文本"),     {&P::分隔条_替换1, "分隔条_替换1"}},
        {{&P::标签6, "标签6", QT_TRANSLATE_NOOP("BoxSections", "匹配表达式")},   {{{&P::标签25, "标签25", QT_TRANSLATE_NOOP("BoxSections", "清空"), A::Clear}, {&P::标签14, "标签14", QT_TRANSLATE_NOOP("BoxSections", "粘贴"), A::Paste}, {&P::标签15, "标签15", QT_TRANSLATE_NOOP("BoxSections", "复制"), A::Copy}}}, boxSlot<&P::匹配表达式>("匹配表达式"), {&P::分隔条_替换2, "分隔条_替换2"}},
        {{&P::标签4, "标签4", QT_TRANSLATE_NOOP("BoxSections", "替换表达式")},   {{{&P::标签24, "标签24", QT_TRANSLATE_NOOP("BoxSections", "清空"), A::Clear}, {&P::标签16, "标签16", QT_TRANSLATE_NOOP("BoxSections", "粘贴"), A::Paste}, {&P::标签17, "标签17", QT_TRANSLATE_NOOP("BoxSections", "复制"), A::Copy}}}, boxSlot<&P::替换表达式>("替换表达式"), {&P::分隔条_替换3, "分隔条_替换3"}},
        {{&P::标签7, "标签7", QT_TRANSLATE_NOOP("BoxSections", "替换结果")},     {{{&P::标签18, "标签18", QT_TRANSLATE_NOOP("BoxSections", "复制"), A::Copy},  {&P::标签26, "标签26", QT_TRANSLATE_NOOP("BoxSections", "替换"), A::Run}}},                                          boxSlot<&P::替换结果>("替换结果"),     {}},
    }};
    // clang-format on
    return table;
}

ReplacePage::ReplacePage(QWidget* parent) : BoxSectionPage(parent)
{
    setObjectName(QStringLiteral("框2"));
    setFrameShape(QFrame::NoFrame);
    // Creates the components and fills the member pointers, which are null until then; everything
    // below that uses a label or box depends on it.
    buildBoxSections(*this, sections());
    m_runs = new BackgroundRun(this);
    // The result header doubles as the caption of the runs, so its label and plain text are handed
    // over together.
    m_stopLabel = attachRunProgress(m_runs, 标签7, tr("替换结果"), QStringLiteral("停止替换"));
    替换结果->setReadOnlyBox(true);
    // Long lines are cut in the subject and the result, not in the two expression boxes.
    替换结果->setCutsLongLines(true);
    替换文本->setCutsLongLines(true);
    m_fileOpener = new BoxFileOpener(替换文本, 标签5, this);
    替换文本->setAcceptsFiles(true);
    connect(替换文本, &EditBox::fileDropped, m_fileOpener, &BoxFileOpener::open);

    // The page acts here on Run alone; any other action passed to this callback is ignored.
    connectBoxSectionLabels(*this, sections(), [this](LabelAction action) {
        if (action == LabelAction::Run)
            emit runRequested();
    });
    // The result box is left out because it holds output: listening to it would report a finished
    // run as changed input.
    for (EditBox* box : {替换文本, 匹配表达式, 替换表达式})
        connect(box, &QPlainTextEdit::textChanged, this, &ReplacePage::inputChanged);
}
