// The text the engine sees, the text copied out of a box and the text kept in the settings file
// are exactly the characters the user put into the box: no-break spaces, line and paragraph
// separators, non-characters, controls and every other character of the BMP, through the real
// window.
#include "WorkbenchFixture.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringDecoder>
#include <QTest>

namespace {

const QString CountCaption = QStringLiteral("搜索结果 - 匹配数量:");

// Every character of the BMP but the surrogates (halves of a pair, no characters on their own)
// and CR (a line break, as LF is, which stays), and a character beyond the BMP.
QString everyCharacter()
{
    QString text;
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c != u'\r' && !QChar::isSurrogate(c))
            text += QChar(char16_t(c));
    }
    return text + QStringLiteral("😀");
}

QtMessageHandler g_testLog = nullptr;

// Laying out every script of the BMP makes the font machinery say, for each font, which script
// it cannot shape; nothing that concerns the test.
void withoutShapingWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(u"OpenType support missing"))
        return;
    g_testLog(type, context, message);
}

} // namespace

class ExactTextTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Workbench> m_bench;

    MainWindow& w() { return m_bench->w(); }

    // The text the engine saw in the box, as the one match of [\s\S]+ that spans all of it:
    // the match cell of 搜索结果, or 替换结果 copied with its "复制" label.
    QString seenByTheEngine(EditBox* box)
    {
        if (box == editBox(w(), "搜索文本")) {
            w().pageTabs().setCurrentIndex(0);
            editBox(w(), "表达式")->setPlainText(QStringLiteral("[\\s\\S]+"));
            if (!m_bench->waitForRuns())
                return QStringLiteral("<no run ended>");
            if (!formLabel(w(), "标签3")->text().startsWith(CountCaption + u'1'))
                return QStringLiteral("<caption: %1>").arg(formLabel(w(), "标签3")->text());
            return w()
                .searchPage()
                .resultModel()
                ->data(w().searchPage().resultModel()->index(0, 1))
                .toString();
        }
        w().pageTabs().setCurrentIndex(1);
        m_bench->setQuietly(editBox(w(), "替换表达式"), QStringLiteral("$&"));
        editBox(w(), "匹配表达式")->setPlainText(QStringLiteral("[\\s\\S]+"));
        if (!m_bench->waitForRuns())
            return QStringLiteral("<no run ended>");
        Workbench::press(formLabel(w(), "标签18"));
        return QGuiApplication::clipboard()->text();
    }

    // A window started afresh on the same settings file.
    void restart()
    {
        QVERIFY(m_bench->window->close());
        globals().ReadyFlag = false;
        m_bench->window = std::make_unique<MainWindow>();
        m_bench->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_bench->window.get()));
    }

private slots:
    void initTestCase() { g_testLog = qInstallMessageHandler(withoutShapingWarnings); }

    void init()
    {
        m_bench = std::make_unique<Workbench>();
        QVERIFY(m_bench->exposed());
        QVERIFY(checkBox(w(), "自动预览")->isChecked());
    }

    void cleanup()
    {
        m_bench.reset();
        QGuiApplication::clipboard()->clear();
    }

    // Every character in, by each way a text comes into a box: the engine sees it, a copy
    // gives it back, and so does the next start.
    void everyCharacterComesBackExactly_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("way");
        QTest::newRow("搜索文本, Ctrl+V") << "搜索文本"
                                          << "Ctrl+V";
        QTest::newRow("搜索文本, 粘贴 label") << "搜索文本"
                                              << "label";
        QTest::newRow("替换文本, dropped") << "替换文本"
                                           << "drop";
    }

    void everyCharacterComesBackExactly()
    {
        QFETCH(QString, boxName);
        QFETCH(QString, way);
        auto box = [&] { return w().findChild<EditBox*>(boxName); };
        const QString text = everyCharacter();
        w().pageTabs().setCurrentIndex(boxName == u"搜索文本" ? 0 : 1);
        QGuiApplication::clipboard()->setText(text);
        if (way == u"Ctrl+V") {
            box()->setFocus();
            QTest::keySequence(box(), QKeySequence::Paste);
        } else if (way == u"label") {
            Workbench::press(formLabel(w(), "标签10"));
        } else {
            QMimeData data;
            data.setText(text);
            const QPoint at = box()->viewport()->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box()->viewport(), &enter);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box()->viewport(), &drop);
        }

        QVERIFY(seenByTheEngine(box()) == text);
        QGuiApplication::clipboard()->clear();
        box()->setFocus();
        QTest::keySequence(box(), QKeySequence::SelectAll);
        QTest::keySequence(box(), QKeySequence::Copy);
        QVERIFY(QGuiApplication::clipboard()->text() == text);

        restart();
        QVERIFY(seenByTheEngine(box()) == text);
    }

    // A pasted text with a no-break space, a line separator and a non-character: an expression
    // of exactly those three finds all three, and the settings file keeps them.
    void separatorsAndNonCharactersAreMatched()
    {
        const QString text = QStringLiteral("a\u00A0b\u2028c\uFDD0d\u2029e");
        QGuiApplication::clipboard()->setText(text);
        Workbench::press(formLabel(w(), "标签10"));
        editBox(w(), "表达式")->setPlainText(QStringLiteral("\\u00a0|\\u2028|\\ufdd0|\\u2029"));
        QVERIFY(m_bench->waitForRuns());
        QCOMPARE(formLabel(w(), "标签3")->text(), CountCaption + QStringLiteral("4,子匹配数量:0"));
        QCOMPARE(m_bench->rows(), (QStringList{QStringLiteral("(1)|\u00A0"), QStringLiteral("(2)|\u2028"),
                                               QStringLiteral("(3)|\uFDD0"), QStringLiteral("(4)|\u2029")}));

        QVERIFY(w().close());
        QFile file(globals().IniPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringDecoder decoder("GB18030");
        const QString saved = decoder.decode(file.readAll());
        QVERIFY2(saved.contains(QStringLiteral("搜索_文本=") + text + QStringLiteral("\r\n")),
                 qPrintable(saved));
    }

    // A character typed next to one that the box holds by a stand-in is the typed character,
    // and an undo gives the held characters back as they were.
    void typingNextToAHeldCharacter()
    {
        m_bench->setQuietly(editBox(w(), "表达式"), QStringLiteral("[\\s\\S]+"));
        QGuiApplication::clipboard()->setText(QStringLiteral("\u2029\uFDD1"));
        editBox(w(), "搜索文本")->setFocus();
        QTest::keySequence(editBox(w(), "搜索文本"), QKeySequence::Paste);
        QTest::keyClicks(editBox(w(), "搜索文本"), QStringLiteral("x"));
        QTest::keyClick(editBox(w(), "搜索文本"), Qt::Key_Left);
        QTest::keyClick(editBox(w(), "搜索文本"), Qt::Key_Left);
        QTest::keyClicks(editBox(w(), "搜索文本"), QStringLiteral("y"));
        QCOMPARE(m_bench->rows(), QStringList{QStringLiteral("(1)|\u2029y\uFDD1x")});

        // As in any QPlainTextEdit, what is typed right after a paste goes with it in one step.
        QTest::keySequence(editBox(w(), "搜索文本"), QKeySequence::Undo);
        QCOMPARE(m_bench->rows(), QStringList{QStringLiteral("(1)|\u2029\uFDD1x")});
        QTest::keySequence(editBox(w(), "搜索文本"), QKeySequence::Redo);
        QCOMPARE(m_bench->rows(), QStringList{QStringLiteral("(1)|\u2029y\uFDD1x")});
    }
};

QTEST_MAIN(ExactTextTest)
#include "tst_exact_text.moc"
