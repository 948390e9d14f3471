#pragma once

// The real main window, shown offscreen, and the ways a user reaches it: keys into the boxes,
// left-button presses on the labels, clicks on the check boxes.

#include "AppGlobals.h"
#include "FormParts.h"

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class Workbench
{
public:
    Workbench()
    {
        globals().IniPath = m_dir.filePath(QStringLiteral("settings.ini"));
        globals().EngineFactory = defaultEngineFactory();
        window = std::make_unique<MainWindow>();
        window->show();
        m_exposed = QTest::qWaitForWindowExposed(window.get());
    }

    ~Workbench()
    {
        window.reset();
        globals().EngineFactory = defaultEngineFactory();
        globals().IniPath.clear();
    }

    bool exposed() const { return m_exposed; }
    MainWindow& w() { return *window; }

    // Types a text key by key ("\n" is the Return key), then waits for the runs it started.
    static void type(QWidget* box, const QString& text)
    {
        for (QChar c : text) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(box, Qt::Key_Return);
            else
                QTest::keyClicks(box, QString(c));
        }
        QVERIFY(waitForRuns(box));
    }

    // Waits until the runs of both pages have shown their results (waitForRuns of FormParts).
    bool waitForRuns() { return ::waitForRuns(*window); }

    // The same for the main window that `any` is part of (none: nothing to wait for).
    static bool waitForRuns(QWidget* any)
    {
        auto* window = dynamic_cast<MainWindow*>(any->window());
        return !window || ::waitForRuns(*window);
    }

    // Writes a box's text with 自动预览 unticked (as the settings restore does), so that no
    // run follows; the ticked state is put back without a click.
    void setQuietly(QPlainTextEdit* box, const QString& text)
    {
        QCheckBox* autoPreview = window->optionsBar().autoPreviewBox();
        const bool ticked = autoPreview->isChecked();
        autoPreview->setChecked(false);
        box->setPlainText(text);
        autoPreview->setChecked(ticked);
    }

    // The left mouse button goes down (and up) over a label.
    static void press(QWidget* label, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(label, button, {}, label->rect().center());
        QTest::mouseRelease(label, button, {}, label->rect().center());
        QVERIFY(waitForRuns(label));
    }

    // A click on a check box's indicator, as the user gives it.
    static void click(QCheckBox* box)
    {
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
        QVERIFY(waitForRuns(box));
    }

    QStringList titles() const
    {
        waitForRuns(window.get());
        QStringList out;
        const SearchResultModel& m = *window->searchPage().resultModel();
        for (int k = 0; k < m.columnCount(); ++k)
            out << m.headerData(k, Qt::Horizontal).toString();
        return out;
    }

    // Each row as its cells joined by "|", as the list shows them.
    QStringList rows() const
    {
        waitForRuns(window.get());
        QStringList out;
        const QAbstractItemModel& m = *window->searchPage().resultModel();
        for (int r = 0; r < m.rowCount(); ++r) {
            QStringList cells;
            for (int k = 0; k < m.columnCount(); ++k)
                cells << m.data(m.index(r, k)).toString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    std::unique_ptr<MainWindow> window;

private:
    QTemporaryDir m_dir;
    bool m_exposed = false;
};
