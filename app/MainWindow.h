#pragma once

#include "MainLayout.h"

#include <QSize>
#include <QWidget>

#include <memory>

class DebuggerWindow;
class EditBox;
class ExplanationWindow;
class OptionsBar;
class PageTabs;
class ReplacePage;
class SearchPage;
class SplitterBar;
class SymbolBar;
class SyntaxPage;
class TestSetWindow;
class ViewOptions;
class WindowPlacement;

// The main window. Its construction builds the form and ends with the created handling
// (restore the settings, build the syntax reference and the catalogue, raise ReadyFlag);
// every way of closing it passes once through the about-to-be-destroyed handling (save).
// The window composes the form's parts, each of which owns its components: the symbol bar, the
// options bar and the tabbed container 选择夹 with its three pages. The window has no Qt layouts:
// LayoutMainWindow places the components on every size change and after every splitter drag.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // The window's frame size in the form; the window opens centred at this size.
    static constexpr QSize DesignFrameSize{684, 600};

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Places and sizes the components from the client size and the tops of the five bars.
    void LayoutMainWindow();
    // LayoutMainWindow after moving any bar that would leave a box without a line of text
    // (keepBoxesOpen): after a drag and at every change of size, the first when the window is
    // shown (so stored tops are kept in bounds from the first paint on).
    void layoutKeepingBoxesOpen();

    // The smallest client size at which every component is whole and usable at the design tops of
    // the bars: the options bar whole, and the replace page's last box with its header and a
    // line of text.
    QSize minimumClientSize() const;
    // The height of a text box that shows one line of text: the least a box keeps.
    int boxLineHeight() const;

    // The splitter handling: the bar takes the new top, then the layout runs.
    void onSplitterDragged(SplitterBar* bar, int oldTop, int newTop);

    SymbolBar& symbolBar() const;
    OptionsBar& optionsBar() const;
    // Pages: 0 "正则搜索", 1 "正则替换", 2 "正则语法", each shown through its frame.
    PageTabs& pageTabs() const;
    SearchPage& searchPage() const;
    ReplacePage& replacePage() const;
    SyntaxPage& syntaxPage() const;

    // Where the window stands on the screen, as the settings keep it.
    WindowPlacement& placement() const;

    // The five splitter bars in the settings' order.
    QList<SplitterBar*> splitterBars() const;

    // The six text boxes of the two pages, from the search page's top down.
    QList<EditBox*> editBoxes() const;

    // The zoom and the invisible characters of the text boxes and the result table.
    ViewOptions& viewOptions() const;

    // The tool window that explains the expression of the last focused expression box.
    ExplanationWindow& explanationWindow() const;
    // The tool window of the test set of the search page's expression.
    TestSetWindow& testSetWindow() const;
    // The step debugger of the search page's expression.
    DebuggerWindow& debuggerWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Parts;

    void buildForm();
    void applyFormGeometry(const FormGeometry& g);
    FormGeometry readFormGeometry() const;

    void onCreated();
    // After the settings are read: a stored placement that cannot be seen or used gives way to
    // the design size, centred.
    void keepPlacementUsable();
    void onAboutToBeDestroyed();

    std::unique_ptr<Parts> m_parts;
    bool m_saved = false;
};
