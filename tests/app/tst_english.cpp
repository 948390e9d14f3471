/*
 * Checks how the interface language is chosen, then builds the main window in English and searches
 * it for leftover Chinese and for captions that do not fit. The language is installed once, before
 * the window exists, and a search is run so that result captions and columns are filled in too.
 * The window tests share that one window, so each has to leave it usable for the next. Problems
 * are gathered in a list and reported together, so one run shows them all.
 */
#include "AppGlobals.h"
#include "DebuggerWindow.h"
#include "ExplanationWindow.h"
#include "Language.h"
#include "TestSetWindow.h"
#include "WorkbenchFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

namespace {

// Han characters, CJK punctuation and full-width forms outside quotation marks: what an English
// window must not show.
bool hasChinese(const QString& text)
{
    // A closing mark ends the exemption, an opening one starts it, with no nesting: "see “中”"
    // passes, "中 “a”" does not. The marks themselves lie outside the ranges below.
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'“' || c == u'”') {
            quoted = c == u'“';
            continue;
        }
        if (quoted)
            continue;
        const char16_t u = c.unicode();
        // Punctuation counts as well as characters: the ideographic full stop is U+3002 and the
        // full-width comma U+FF0C, both easily left behind in an otherwise translated text.
        if ((u >= 0x3400 && u <= 0x9FFF) || (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// Every text a widget shows of its own: captions, tooltips, titles, header sections, the items
// of lists and combo boxes. The text boxes' contents are the user's and are not looked at.
void collectTexts(QWidget* top, QStringList& found, const QSet<const QAbstractItemModel*>& usersModels)
{
    // findChildren() goes through all levels but leaves out the widget it is called on, which is
    // why top is added.
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    // Keeps only texts with Chinese in them, along with object name, class and kind of text, so
    // that the source can be found. The arg() call with several strings replaces in one pass, so a
    // "%1" inside a text stays as it is.
    const auto note = [&found](const QObject* where, const QString& what, const QString& text) {
        if (hasChinese(text))
            found << QStringLiteral("%1 (%2) %3: %4")
                         .arg(where->objectName(), QString::fromLatin1(where->metaObject()->className()),
                              what, text);
    };
    for (QWidget* w : widgets) {
        note(w, QStringLiteral("tooltip"), w->toolTip());
        if (w->isWindow())
            note(w, QStringLiteral("title"), w->windowTitle());
        // These tests are independent rather than an else chain, because each widget may also have
        // a tooltip and actions to be checked.
        if (auto* label = qobject_cast<QLabel*>(w))
            note(w, QStringLiteral("text"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            note(w, QStringLiteral("text"), button->text());
        if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                note(w, QStringLiteral("tab"), tabs->tabText(i));
        }
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // The catalogue's items are titles; the expressions they stand for are data.
            note(w, QStringLiteral("edit text"), combo->currentText());
            for (int i = 0; i < combo->count(); ++i)
                note(w, QStringLiteral("item"), combo->itemText(i));
        }
        for (const QAction* action : w->actions()) {
            note(action, QStringLiteral("action"), action->text());
            note(action, QStringLiteral("action tooltip"), action->toolTip());
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            // Column titles belong to the program even when the rows are the user's, so they are
            // read before such a model is skipped.
            for (int c = 0; c < model->columnCount(); ++c)
                note(w, QStringLiteral("column title"), model->headerData(c, Qt::Horizontal).toString());
            if (usersModels.contains(model))
                continue;
            for (int r = 0; r < model->rowCount(); ++r) {
                for (int c = 0; c < model->columnCount(); ++c) {
                    const QModelIndex index = model->index(r, c);
                    note(w, QStringLiteral("cell"), index.data().toString());
                    note(w, QStringLiteral("cell tooltip"), index.data(Qt::ToolTipRole).toString());
                }
            }
        }
    }
}

} // namespace

class EnglishTest : public QObject
{
    Q_OBJECT

private slots:
    void languageChoice_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<bool>("english");
        QTest::newRow("English locale") << "" << QStringList{"en-GB", "en"} << true;
        QTest::newRow("American English") << "" << QStringList{"en_US"} << true;
        QTest::newRow("Chinese locale") << "" << QStringList{"zh-CN"} << false;
        // Only the first preference counts: a German user with English second does not get
        // English.
        QTest::newRow("English only second") << "" << QStringList{"de-DE", "en-US"} << false;
        QTest::newRow("C locale") << "" << QStringList{"C"} << false;
        QTest::newRow("nothing known") << "" << QStringList{} << false;
        // A given option outweighs the system's languages in both directions, and its case does
        // not matter.
        QTest::newRow("option over an English locale") << "zh" << QStringList{"en-US"} << false;
        QTest::newRow("option over a Chinese locale") << "en" << QStringList{"zh-CN"} << true;
        QTest::newRow("option in capitals") << "EN" << QStringList{"fr-FR"} << true;
        // Guards against a bare prefix test: "en" must stand alone or be followed by a separator,
        // as in "en-GB" or "en_US".
        QTest::newRow("a language that sounds English") << "" << QStringList{"eng"} << false;
    }

    void languageChoice()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, uiLanguages);
        QFETCH(bool, english);
        QCOMPARE(chooseLanguage(option, uiLanguages) == Language::English, english);
    }

    // The window, its tool windows and a run's captions and columns, in English.
    void initTestCase()
    {
        // Must come before the Workbench is made, as texts set while the window is being built are
        // translated at that moment.
        QVERIFY2(installLanguage(*QCoreApplication::instance(), Language::English),
                 "the English translation is not in the program's resources");
        // These lists are global and outlive a window, so they are emptied before the English one
        // is built and again after it is gone, keeping entries from crossing between languages.
        globals().SyntaxEntries.clear();
        globals().ClassicEntries.clear();
        m_bench = std::make_unique<Workbench>();
        QVERIFY(m_bench->exposed());
        MainWindow& w = m_bench->w();
        w.pageTabs().setCurrentIndex(0);
        m_bench->setQuietly(w.searchPage().subjectBox(),
                            QStringLiteral("2024-06-11 and 2025-01-02\nno date"));
        // Finds "2024-06" and "2025-01" and nothing in the second line, hence two rows.
        Workbench::type(w.searchPage().expressionBox(), QStringLiteral("(\\d{4})-(\\d\\d)"));
        QCOMPARE(w.searchPage().resultList()->model()->rowCount(), 2);
        w.searchPage().resultList()->selectRow(0);
        // noChineseLeft() examines visible top-level windows only, so the tool windows have to be
        // shown here to be covered.
        w.explanationWindow().show();
        w.testSetWindow().show();
        w.debuggerWindow().show();
    }

    void cleanupTestCase()
    {
        // The window goes first, so that the lists are not emptied while it still exists.
        m_bench.reset();
        globals().SyntaxEntries.clear();
        globals().ClassicEntries.clear();
    }

    // No Chinese is left outside the user's texts. Examples quoted in an explanation (“…”) may
    // show Chinese text, as the Chinese explanations' examples about Chinese characters do.
    void noChineseLeft()
    {
        MainWindow& w = m_bench->w();
        QStringList found;
        // The result rows show pieces of the user's text; only their cells are exempt, not the
        // column titles.
        const QSet<const QAbstractItemModel*> usersModels{w.searchPage().resultList()->model()};
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible())
                collectTexts(top, found, usersModels);
        }
        // Each on a line of its own: a failure message would be cut short.
        for (const QString& text : found)
            qWarning("%s", qPrintable(text));
        QVERIFY2(found.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts in Chinese, listed above").arg(found.size())));
    }

    // English is longer than Chinese: at the window's design size no label's caption is cut and
    // every option's text fits its box.
    void noCaptionCut()
    {
        MainWindow& w = m_bench->w();
        QStringList cut;
        for (int page = 0; page < w.pageTabs().count(); ++page) {
            // Widgets on a page that is not current are not visible and would be passed over, so
            // each page is brought forward, and pending layout events are handled before anything
            // is measured.
            w.pageTabs().setCurrentIndex(page);
            QApplication::processEvents();
            for (FormLabel* label : w.findChildren<FormLabel*>()) {
                // A label counts as cut when the caption it shows differs from its full text.
                if (label->isVisible() && label->shownCaption() != label->text())
                    cut << label->objectName() + QStringLiteral(": ") + label->text();
            }
            for (QLabel* link : w.findChildren<HyperlinkBox*>()) {
                if (link->isVisible() && link->sizeHint().width() > link->width())
                    cut << link->objectName() + QStringLiteral(": ") + link->text();
            }
        }
        w.pageTabs().setCurrentIndex(0);
        for (QCheckBox* box : w.optionsBar().findChildren<QCheckBox*>()) {
            // The size hint covers the indicator and spacing as well as the text, so a box
            // narrower than the hint cannot show its option whole.
            if (box->sizeHint().width() > box->width())
                cut << QStringLiteral("%1: %2 needs %3 pixels, has %4")
                           .arg(box->objectName(), box->text())
                           .arg(box->sizeHint().width())
                           .arg(box->width());
        }
        const QComboBox* catalogue = w.optionsBar().catalogue();
        // lineEdit() is null for a combo box that is not editable; otherwise the text's width in
        // the edit's own font is compared with the room it has.
        if (const QLineEdit* edit = catalogue->lineEdit();
            edit && edit->fontMetrics().horizontalAdvance(edit->text()) > edit->width())
            cut << catalogue->objectName() + QStringLiteral(": ") + edit->text();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

private:
    // Made in initTestCase() and shared by the tests, unlike a window made anew for each.
    std::unique_ptr<Workbench> m_bench;
};

QTEST_MAIN(EnglishTest)
#include "tst_english.moc"
