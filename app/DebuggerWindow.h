#pragma once

#include "MatchOptions.h"
#include "ToolWindow.h"
#include "Trace.h"

#include <memory>

class BackgroundRun;
class QLabel;
class QPushButton;
class QSlider;

// The step debugger: the attempt of the expression from one start position in the text, replayed
// step by step. Each step shows the construct acting (marked in the expression), the place in the
// text (the caret, and what the attempt has taken so far), what the engine did, and the captures
// so far. The trace is made on a worker thread and bounded: the first million steps are kept, and
// a runaway attempt stops at ten million with the construct where the steps piled up named.
class DebuggerWindow : public ToolWindow
{
    Q_OBJECT

public:
    explicit DebuggerWindow(QWidget* mainWindow);

    // Traces `pattern` from `start` in `text`, then shows the first step.
    void debug(const QString& pattern, const MatchOptions& options, const QString& text, int start);

    // The trace shown (null before the first, or while a new one is made) and its step on show,
    // from 1; 0 before the first step.
    std::shared_ptr<const Tracing::Trace> trace() const { return m_trace; }
    int step() const { return m_step; }
    void showStep(int step);
    void stepForward() { showStep(m_step + 1); }
    void stepBack() { showStep(m_step - 1); }
    // The next step that resumes a choice left earlier; the last step when none follows.
    void nextBacktrack();
    void toEnd();
    int stepCount() const;

    BackgroundRun* runs() const { return m_runs; }
    QLabel* summary() const { return m_summary; }
    QLabel* stepText() const { return m_stepText; }
    QLabel* expressionView() const { return m_expression; }
    QLabel* textView() const { return m_textView; }
    QLabel* capturesView() const { return m_captures; }

signals:
    // A trace is ready to be stepped through.
    void traceReady();

private:
    void refresh();
    QString capturesText(const Tracing::TraceStep* step) const;

    std::shared_ptr<const Tracing::Trace> m_trace;
    QString m_text;
    QString m_error;
    int m_step = 0;
    BackgroundRun* m_runs = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_stepText = nullptr;
    QLabel* m_expression = nullptr;
    QLabel* m_textView = nullptr;
    QLabel* m_captures = nullptr;
    QSlider* m_slider = nullptr;
    QPushButton* m_first = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_forward = nullptr;
    QPushButton* m_backtrack = nullptr;
    QPushButton* m_last = nullptr;
};
