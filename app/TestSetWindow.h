#pragma once

#include "TestSet.h"
#include "ToolWindow.h"

#include <functional>
#include <optional>

class BackgroundRun;
class QLabel;
class QPushButton;
class QTableView;
class TestSetModel;

// The tool window of the test set: the texts the search page's expression must match (应匹配) or
// must not match (不应匹配), each judged live as the expression, the options or the case changes,
// and a caption that sums them up ("测试：12/13 通过"). The expression runs on a worker thread;
// a verdict waiting for it shows "…". The set is opened from and saved to a test set file, which
// also holds the expression and the options; the catalogue's items come with sets of their own.
class TestSetWindow : public ToolWindow
{
    Q_OBJECT

public:
    explicit TestSetWindow(QWidget* mainWindow);

    TestSetModel* model() const { return m_model; }
    QTableView* table() const { return m_table; }
    QLabel* caption() const { return m_caption; }
    BackgroundRun* runs() const { return m_runs; }

    // The expression and options the cases are judged against.
    void setExpression(const QString& expression, const MatchOptions& options);

    // The set's title and cases (its expression and options stay the window's business).
    void setTestSet(const TestSet& set);
    TestSet testSet() const;

    // The set of the catalogue item chosen last. It replaces the cases shown when those are
    // none or another unchanged catalogue set; otherwise "载入目录测试集" offers it, so that the
    // user's own cases are never replaced unasked.
    void offerCatalogueSet(const std::optional<TestSet>& set);
    void loadOfferedSet();

    // Where "添加用例" takes its texts from: the selected text of the text box (each line a case).
    void setSelectionSource(std::function<QString()> source) { m_selection = std::move(source); }
    void addCases();
    void removeSelectedCases();

    // Reads a test set file: its cases are shown and its expression and options raise
    // expressionOpened(). A file that cannot be read or parsed changes nothing and the error is
    // told. Returns whether it was read.
    bool openFile(const QString& path);
    // Writes the cases with the current expression and options; the error is told.
    bool saveFile(const QString& path);

    // "测试：12/13 通过", or "" while the set has no case.
    QString summary() const;
    // Whether every case goes as expected (known weak points failing as recorded).
    bool allAsExpected() const;

signals:
    // A test set file was opened: its expression and options are the set's.
    void expressionOpened(const QString& expression, const MatchOptions& options);
    // The verdicts or the cases changed.
    void summaryChanged();

private:
    void judge();
    void refreshCaption();
    void chooseAndOpen();
    void chooseAndSave();
    void tell(const QString& message);
    bool showsUnchangedCatalogueSet() const;

    TestSetModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_caption = nullptr;
    QPushButton* m_offered = nullptr;
    BackgroundRun* m_runs = nullptr;
    std::optional<TestSet> m_offeredSet;
    std::function<QString()> m_selection;
};
