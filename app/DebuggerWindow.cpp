/*
 * Shows one recorded match attempt a step at a time. debug() compiles and traces on a worker,
 * whose result either stores an error or stores the trace and goes to its first step. Buttons,
 * keys and slider all end in showStep(), which holds the step number within the trace and calls
 * refresh(). refresh() alone draws a step, rebuilding every label, button state and the slider
 * from m_trace, m_text and m_step, so these must be set before it runs. Steps are numbered from 1
 * while the trace's vector counts from 0, and step 0 means that there is none.
 */
#include "DebuggerWindow.h"

#include "AppGlobals.h"
#include "BackgroundRun.h"
#include "RegexStatus.h"
#include "StepText.h"
#include "TraceProgram.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

using namespace Tracing;

namespace {

constexpr QSize DefaultSize{560, 330};
// How much of the expression and of the text is shown around the place of a step.
constexpr int ExpressionContext = 40;
constexpr int TextContext = 30;

// A stretch of text as HTML, line ends and tabs made visible.
QString html(QStringView text)
{
    // The result goes into rich-text labels, so markup characters are escaped, and spaces become
    // non-breaking because HTML would fold a run of them into one. A pattern such as `a  <b>` thus
    // keeps both spaces and shows its brackets.
    QString out;
    for (const QChar c : text) {
        if (c == u'\n')
            out += QStringLiteral("↵");
        else if (c == u'\r')
            out += QStringLiteral("␍");
        else if (c == u'\t')
            out += QStringLiteral("→");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u' ')
            out += QStringLiteral("&nbsp;");
        else
            out += c;
    }
    return out;
}

QString span(QStringView text, const char* style)
{
    // An empty stretch gives no element at all. Style and text are filled in by one arg() call, so
    // a "%1" or "%2" in the user's text is not taken for a place to fill.
    return text.isEmpty()
               ? QString()
               : QStringLiteral("<span style=\"%1\">%2</span>").arg(QLatin1String(style), html(text));
}

} // namespace

DebuggerWindow::DebuggerWindow(QWidget* mainWindow) : ToolWindow(mainWindow, DefaultSize, 1)
{
    setObjectName(QStringLiteral("调试窗口"));
    setWindowTitle(tr("单步调试"));
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("调试摘要"));
    m_summary->setWordWrap(true);
    m_expression = new QLabel(this);
    m_expression->setObjectName(QStringLiteral("调试表达式"));
    m_textView = new QLabel(this);
    m_textView->setObjectName(QStringLiteral("调试文本"));
    for (QLabel* view : {m_expression, m_textView}) {
        view->setTextFormat(Qt::RichText);
        view->setFrameShape(QFrame::StyledPanel);
        view->setMargin(4);
        QFont mono(QStringLiteral("monospace"));
        mono.setStyleHint(QFont::TypeWriter);
        view->setFont(mono);
    }
    m_stepText = new QLabel(this);
    m_stepText->setObjectName(QStringLiteral("调试步骤"));
    m_stepText->setWordWrap(true);
    m_captures = new QLabel(this);
    m_captures->setObjectName(QStringLiteral("调试捕获"));
    m_captures->setWordWrap(true);
    // The user's texts are shown as they are, never read as markup.
    for (QLabel* label : {m_summary, m_stepText, m_captures})
        label->setTextFormat(Qt::PlainText);

    auto* buttons = new QHBoxLayout;
    m_first = addToolButton(buttons, tr("开头"), QStringLiteral("调试开头"), tr("回到第一步（Home）"));
    m_back = addToolButton(buttons, tr("◀ 上一步"), QStringLiteral("调试上一步"), tr("上一步（←）"));
    m_forward = addToolButton(buttons, tr("下一步 ▶"), QStringLiteral("调试下一步"), tr("下一步（→）"));
    m_backtrack = addToolButton(buttons, tr("下一次回溯"), QStringLiteral("调试下一次回溯"),
                                tr("跳到下一个回溯的步骤（B）"));
    m_last = addToolButton(buttons, tr("结尾"), QStringLiteral("调试结尾"), tr("跳到最后一步（End）"));
    // A button's shortcut works only while the button is enabled, so refresh(), by disabling
    // buttons, also turns off their keys at either end of the trace.
    m_first->setShortcut(Qt::Key_Home);
    m_back->setShortcut(Qt::Key_Left);
    m_forward->setShortcut(Qt::Key_Right);
    m_backtrack->setShortcut(Qt::Key_B);
    m_last->setShortcut(Qt::Key_End);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("调试进度"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_summary);
    layout->addWidget(new QLabel(tr("正则表达式（标出正在起作用的部分）："), this));
    layout->addWidget(m_expression);
    layout->addWidget(new QLabel(tr("文本（黄色：这次尝试已匹配的部分，红线：当前位置）："), this));
    layout->addWidget(m_textView);
    layout->addWidget(m_stepText);
    layout->addWidget(m_captures);
    layout->addWidget(m_slider);
    layout->addLayout(buttons);
    layout->addStretch();

    m_runs = new BackgroundRun(this);
    connect(m_first, &QPushButton::clicked, this, [this] { showStep(1); });
    connect(m_back, &QPushButton::clicked, this, &DebuggerWindow::stepBack);
    connect(m_forward, &QPushButton::clicked, this, &DebuggerWindow::stepForward);
    connect(m_backtrack, &QPushButton::clicked, this, &DebuggerWindow::nextBacktrack);
    connect(m_last, &QPushButton::clicked, this, &DebuggerWindow::toEnd);
    // Reacts to moves of the slider by the user; a value equal to the step on show needs no new
    // drawing.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        if (value != m_step)
            showStep(value);
    });
    // Needs all the widgets to exist. With no trace yet, it shows the hint on how to start and
    // disables the controls.
    refresh();
}

void DebuggerWindow::debug(const QString& pattern, const MatchOptions& options, const QString& text,
                           int start)
{
    // The old trace goes before the text is replaced: its positions count in the old text and must
    // not be drawn over the new one.
    m_trace.reset();
    m_error.clear();
    m_text = text;
    m_step = 0;
    refresh();
    // Set after refresh(), which without a trace writes the hint into this label and would
    // overwrite the message.
    m_summary->setText(tr("正在跟踪匹配过程…"));
    start = std::clamp(start, 0, int(text.size()));
    // The window owns the runs, whose results go with it: the window outlives the result.
    m_runs->start([this, pattern, options, text, start](RunControl& control) -> std::function<void()> {
        // This part runs on the worker and touches no widget or member. It works on copies of the
        // arguments, and whatever changes the window is left to the function it returns.
        const TraceProgram::Compiled compiled =
            TraceProgram::compile(pattern, options.ignoreCase, options.multiline);
        if (!compiled.program) {
            // describeFailure() may have no wording for a status; the status's own message then
            // stands in.
            const QString error =
                tr("无法调试：%1").arg(describeFailure(compiled.status).value_or(compiled.status.message));
            return [this, error] {
                m_error = error;
                refresh();
            };
        }
        auto trace = std::make_shared<const Trace>(traceAt(compiled.program, text, start, {}, &control));
        return [this, trace] {
            m_trace = trace;
            m_step = 0;
            // showStep() settles the number: 1 if the trace has steps, 0 if it is empty. The
            // signal comes after it, so listeners find the first step already on show.
            showStep(1);
            emit traceReady();
        };
    });
}

int DebuggerWindow::stepCount() const
{
    return m_trace ? int(m_trace->steps.size()) : 0;
}

void DebuggerWindow::showStep(int step)
{
    if (!m_trace)
        return;
    // With 5 steps, 0 becomes 1 and 6 becomes 5, so stepForward() and stepBack() need no bounds of
    // their own. With no steps the range is 0 to 0.
    m_step = std::clamp(step, stepCount() > 0 ? 1 : 0, stepCount());
    refresh();
}

void DebuggerWindow::nextBacktrack()
{
    if (!m_trace)
        return;
    // Begins after the step on show, so that repeated calls move on: at step 3 the first one
    // looked at is step 4, held at index 3.
    for (int n = m_step + 1; n <= stepCount(); ++n) {
        if (m_trace->steps[std::size_t(n - 1)].backtrack) {
            showStep(n);
            return;
        }
    }
    toEnd();
}

void DebuggerWindow::toEnd()
{
    showStep(stepCount());
}

QString DebuggerWindow::capturesText(const TraceStep* step) const
{
    // Reads m_trace unchecked: refresh() calls this only after its own return for a missing trace.
    const int groups = m_trace->program->groupCount();
    if (groups == 0)
        return tr("没有捕获组");
    QStringList shown;
    const std::span<const int> captures = step ? m_trace->captures(*step) : std::span<const int>();
    for (int g = 0; g < groups; ++g) {
        // Each group has two neighbouring entries, its start and its end: g = 0, shown as (1),
        // reads entries 0 and 1. A negative start means that the group has taken no part, and
        // without a step that holds for every group.
        const int from = captures.empty() ? -1 : captures[std::size_t(2 * g)];
        const int to = captures.empty() ? -1 : captures[std::size_t(2 * g + 1)];
        QString value = from < 0 ? tr("未参与") : u'“' + m_text.mid(from, to - from) + u'”';
        // The length counts the two quotation marks. A capture of 40 characters makes 42, so the
        // opening mark and 28 characters stay, followed by the ellipsis and a closing mark.
        if (value.size() > 30)
            value = value.left(29) + QStringLiteral("…”");
        // The number is filled in first and the capture last, so a "%1" in the captured text is
        // left alone.
        shown << QStringLiteral("(%1) %2").arg(g + 1).arg(value);
    }
    //: %1 is the list of the groups' captures, each "(n) value", joined by the list separator.
    return tr("捕获：%1").arg(shown.join(tr("，")));
}

void DebuggerWindow::refresh()
{
    const bool stepping = m_trace && stepCount() > 0;
    for (QPushButton* b : {m_first, m_back})
        b->setEnabled(stepping && m_step > 1);
    for (QPushButton* b : {m_forward, m_backtrack, m_last})
        b->setEnabled(stepping && m_step < stepCount());
    m_slider->setEnabled(stepping);
    // Changing the range or the value would raise valueChanged and lead back through showStep()
    // into this function, with the slider half set: a shorter range alone can already move its
    // value.
    m_slider->blockSignals(true);
    m_slider->setRange(stepping ? 1 : 0, stepCount());
    m_slider->setValue(m_step);
    m_slider->blockSignals(false);
    if (!m_trace) {
        m_summary->setText(m_error.isEmpty()
                               ? tr("在搜索结果的行上或要搜索的文本中按 F5，从那里单步调试匹配过程")
                               : m_error);
        m_expression->clear();
        m_textView->clear();
        m_stepText->clear();
        m_captures->clear();
        return;
    }
    m_summary->setText(describeTrace(m_text, *m_trace));
    // Null at step 0, as for an empty trace; the lines below then mark nothing in the expression
    // and take the attempt's start as the place.
    const TraceStep* step = m_step > 0 ? &m_trace->steps[std::size_t(m_step - 1)] : nullptr;

    // The expression around the construct acting.
    const QString& pattern = m_trace->program->pattern();
    const SourceRange range = step ? m_trace->range(*step) : SourceRange{0, 0};
    // For a pattern of 100 characters and a construct at 50 to 53, characters 10 to 93 are shown,
    // with an ellipsis on both sides because both ends are cut.
    const int from = std::max(0, range.from - ExpressionContext);
    const int to = std::min(int(pattern.size()), range.to + ExpressionContext);
    m_expression->setText((from > 0 ? QStringLiteral("…") : QString()) +
                          span(QStringView(pattern).mid(from, range.from - from), "") +
                          span(QStringView(pattern).mid(range.from, range.to - range.from),
                               "background-color:#FFB347; font-weight:bold") +
                          span(QStringView(pattern).mid(range.to, to - range.to), "") +
                          (to < pattern.size() ? QStringLiteral("…") : QString()));

    // The text around the place, with what the attempt has taken so far.
    const int start = m_trace->start;
    const int at = step ? step->position : start;
    // With the start at 100 and the place at 105 in a text of 1000, 70 to 135 is shown: 30
    // characters in grey, 5 on yellow, the red line, then 30 plain.
    const int shownFrom = std::max(0, std::min(start, at) - TextContext);
    const int shownTo = std::min(int(m_text.size()), std::max(start, at) + TextContext);
    const int takenTo = std::max(start, at);
    m_textView->setText((shownFrom > 0 ? QStringLiteral("…") : QString()) +
                        span(QStringView(m_text).mid(shownFrom, start - shownFrom), "color:#888888") +
                        span(QStringView(m_text).mid(start, takenTo - start), "background-color:#FFF1B0") +
                        QStringLiteral("<span style=\"color:#D00000; font-weight:bold\">│</span>") +
                        span(QStringView(m_text).mid(takenTo, shownTo - takenTo), "") +
                        (shownTo < m_text.size() ? QStringLiteral("…") : QString()));

    // All three places are filled in one call, since the step's description may quote text that
    // holds a "%1".
    m_stepText->setText(step ? tr("第 %1/%2 步：%3")
                                   .arg(QString::number(m_step), QString::number(stepCount()),
                                        describeStep(m_text, *m_trace, *step))
                             : tr("没有步骤"));
    m_captures->setText(capturesText(step));
}
