// The runs of the search and replace pages go on a worker: the window answers keys and paints
// while the engine works, the newest run wins, and closing does not wait for a run. The engine
// here waits at a gate that the test opens, so that every step is taken while a run is
// known to be in progress; nothing is timed.
#include "WorkbenchFixture.h"

#include "BackgroundRun.h"
#include "StandInEngines.h"

#include <QFile>
#include <QMutex>
#include <QThread>

namespace {

// Records, under a lock, the order in which runs start and their results go.
class Journal
{
public:
    void note(const QString& event)
    {
        QMutexLocker lock(&m_mutex);
        m_events << event;
    }
    QStringList events() const
    {
        QMutexLocker lock(&m_mutex);
        return m_events;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_events;
};

// A result that notes when it goes.
struct Found
{
    Found(Journal* j, const QString& n) : journal(j), name(n) {}
    Found(const Found&) = delete;
    ~Found() { journal->note(name + QStringLiteral(" dropped")); }

    Journal* journal;
    QString name;
};

// Counts the paint events of a widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class BackgroundRunsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Workbench> bench;
    std::shared_ptr<RunGate> gate;

    MainWindow& w() { return bench->w(); }

private slots:
    void init()
    {
        bench = std::make_unique<Workbench>();
        QVERIFY(bench->exposed());
        QVERIFY(checkBox(w(), "自动预览")->isChecked());
        w().pageTabs().setCurrentIndex(0);
        bench->setQuietly(editBox(w(), "搜索文本"), QStringLiteral("ab abc abd"));
        bench->setQuietly(editBox(w(), "表达式"), QString());
        gate = std::make_shared<RunGate>();
        globals().EngineFactory = gatedFactory(gate);
    }

    void cleanup()
    {
        if (gate)
            gate->open();
        bench.reset();
        gate.reset();
    }

    // While a run waits at the gate, keys reach the box and the box paints; the run's result
    // shows once the gate opens.
    void keysAndPaintsWhileRunning()
    {
        EditBox* expression = editBox(w(), "表达式");
        QTest::keyClicks(expression, QStringLiteral("a"));
        QVERIFY(gate->waitEntered(1));
        QVERIFY(w().searchPage().runs()->running());

        PaintCounter counter;
        expression->viewport()->installEventFilter(&counter);
        QTest::keyClicks(expression, QStringLiteral("b"));
        QCOMPARE(expression->toPlainText(), QStringLiteral("ab"));
        // A paint asked for goes through the event loop, which the run does not hold up.
        QVERIFY(expression->isVisible());
        expression->viewport()->update();
        QTRY_VERIFY(counter.paints > 0);
        QVERIFY(w().searchPage().runs()->running());

        gate->open();
        QVERIFY(bench->waitForRuns());
        QCOMPARE(bench->rows(), (QStringList{"(1)|ab", "(2)|ab", "(3)|ab"}));
        QCOMPARE(formLabel(w(), "标签3")->text(), QStringLiteral("搜索结果 - 匹配数量:3,子匹配数量:0"));
    }

    // A second key gives up the first run (its flag is raised, so it leaves the gate without
    // the gate opening), and only the second run's result is shown, once.
    void newestRunWins()
    {
        EditBox* expression = editBox(w(), "表达式");
        QSignalSpy finished(w().searchPage().runs(), &BackgroundRun::finished);
        QTest::keyClicks(expression, QStringLiteral("a"));
        QVERIFY(gate->waitEntered(1));
        QTest::keyClicks(expression, QStringLiteral("bc"));
        QVERIFY(gate->waitEntered(3));
        // The given-up runs end without the gate and show nothing.
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 0);
        QCOMPARE(w().searchPage().resultModel()->rowCount(), 0); // untouched so far
        gate->open();
        QVERIFY(bench->waitForRuns());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(bench->rows(), QStringList{"(1)|abc"});
        QCOMPARE(formLabel(w(), "标签3")->text(), QStringLiteral("搜索结果 - 匹配数量:1,子匹配数量:0"));
    }

    // While a run goes on, the highlights of the former result stay as long as the text is the
    // one they were found in, as the rows of the list do; an edit of the text takes them away
    // at once.
    void highlightsStayWhileTheTextIsTheirs()
    {
        EditBox* expression = editBox(w(), "表达式");
        EditBox* text = editBox(w(), "搜索文本");
        using Ranges = QList<QPair<int, int>>;
        globals().EngineFactory = defaultEngineFactory();
        QTest::keyClicks(expression, QStringLiteral("ab"));
        QVERIFY(bench->waitForRuns());
        const Ranges former{{0, 2}, {3, 5}, {7, 9}};
        QCOMPARE(text->highlightedRanges(), former);

        globals().EngineFactory = gatedFactory(gate);
        QTest::keyClicks(expression, QStringLiteral("c"));
        QVERIFY(gate->waitEntered(1));
        QCOMPARE(text->highlightedRanges(), former);

        text->moveCursor(QTextCursor::End);
        QTest::keyClicks(text, QStringLiteral("x"));
        QVERIFY(gate->waitEntered(2));
        QVERIFY(text->highlightedRanges().isEmpty());

        gate->open();
        QVERIFY(bench->waitForRuns());
        QCOMPARE(text->highlightedRanges(), (Ranges{{3, 6}}));
        QCOMPARE(bench->rows(), QStringList{"(1)|abc"});
    }

    // The replace page runs on its own worker in the same way.
    void replacePage()
    {
        w().pageTabs().setCurrentIndex(1);
        bench->setQuietly(editBox(w(), "替换文本"), QStringLiteral("foo"));
        bench->setQuietly(editBox(w(), "替换表达式"), QStringLiteral("0"));
        EditBox* expression = editBox(w(), "匹配表达式");
        bench->setQuietly(expression, QString());
        editBox(w(), "替换结果")->setPlainText(QStringLiteral("mark"));
        QTest::keyClicks(expression, QStringLiteral("x"));
        QVERIFY(gate->waitEntered(1));
        QTest::keyClick(expression, Qt::Key_Backspace);
        QTest::keyClicks(expression, QStringLiteral("o"));
        QVERIFY(gate->waitEntered(3));
        QCOMPARE(editBox(w(), "替换结果")->toPlainText(), QStringLiteral("mark"));
        gate->open();
        QVERIFY(bench->waitForRuns());
        QCOMPARE(editBox(w(), "替换结果")->toPlainText(), QStringLiteral("f00"));
        QCOMPARE(formLabel(w(), "标签7")->text(), QStringLiteral("替换结果"));
    }

    // Esc while a run is in progress stops it, and the page says so; the next Esc closes.
    void escStopsThenCloses_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QByteArray>("caption");
        QTest::addColumn<QString>("header");
        QTest::newRow("search") << 0 << QByteArray("表达式") << QByteArray("标签3")
                                << QStringLiteral("搜索结果 - 已停止");
        QTest::newRow("replace") << 1 << QByteArray("匹配表达式") << QByteArray("标签7")
                                 << QStringLiteral("替换结果 - 已停止");
    }

    void escStopsThenCloses()
    {
        QFETCH(int, page);
        QFETCH(QByteArray, box);
        QFETCH(QByteArray, caption);
        QFETCH(QString, header);
        w().pageTabs().setCurrentIndex(page);
        EditBox* expression = editBox(w(), box.constData());
        QTest::keyClicks(expression, QStringLiteral("a"));
        QVERIFY(gate->waitEntered(1));
        QTest::keyClick(expression, Qt::Key_Escape);
        QVERIFY(w().isVisible());
        QVERIFY(bench->waitForRuns());
        QCOMPARE(formLabel(w(), caption.constData())->text(), header);
        QVERIFY(w().isVisible());
        QTest::keyClick(expression, Qt::Key_Escape);
        QVERIFY(!w().isVisible());
    }

    // A run that lasts says so in its page's header with the count found so far, and the 停止
    // label at the header's right end stops it; the label goes with the run.
    void progressAndStopLabel_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QByteArray>("caption");
        QTest::addColumn<QString>("title");
        QTest::newRow("search") << 0 << QByteArray("表达式") << QByteArray("标签3")
                                << QStringLiteral("搜索结果");
        QTest::newRow("replace") << 1 << QByteArray("匹配表达式") << QByteArray("标签7")
                                 << QStringLiteral("替换结果");
    }

    void progressAndStopLabel()
    {
        QFETCH(int, page);
        QFETCH(QByteArray, box);
        QFETCH(QByteArray, caption);
        QFETCH(QString, title);
        w().pageTabs().setCurrentIndex(page);
        FormLabel* header = formLabel(w(), caption.constData());
        FormLabel* stop = header->endLabel();
        QVERIFY(stop);
        QCOMPARE(stop->text(), QStringLiteral("停止"));
        QVERIFY(!stop->isVisible());

        QTest::keyClicks(editBox(w(), box.constData()), QStringLiteral("a"));
        QVERIFY(gate->waitEntered(1));
        QTRY_COMPARE(header->text(), title + QStringLiteral(" - 正在匹配… 已找到0项"));
        QVERIFY(stop->isVisible());
        QCOMPARE(stop->geometry().right(), header->width() - 1);
        QVERIFY(header->captionRect().right() < stop->x());

        QTest::mousePress(stop, Qt::LeftButton);
        QVERIFY(bench->waitForRuns());
        QCOMPARE(header->text(), title + QStringLiteral(" - 已停止"));
        QVERIFY(!stop->isVisible());
        QVERIFY(w().isVisible());
    }

    // A newer run starts only once the run it gave up has let go of what it found: the matches
    // of two runs are never held at once. A run stopped by hand still shows its result.
    void givenUpRunLetsGoBeforeTheNextStarts()
    {
        Journal journal;
        BackgroundRun runs;
        auto work = [&journal](const QString& name) {
            return [&journal, name](RunControl& control) -> std::function<void()> {
                journal.note(name + QStringLiteral(" started"));
                auto found = std::make_shared<Found>(&journal, name);
                while (!control.cancel)
                    QThread::msleep(1);
                return [found, &journal, name] { journal.note(name + QStringLiteral(" shown")); };
            };
        };
        runs.start(work(QStringLiteral("first")));
        QTRY_COMPARE(journal.events(), QStringList{QStringLiteral("first started")});
        runs.start(work(QStringLiteral("second")));
        QTRY_COMPARE(journal.events().size(), 3);
        QCOMPARE(journal.events(),
                 (QStringList{QStringLiteral("first started"), QStringLiteral("first dropped"),
                              QStringLiteral("second started")}));
        runs.stop();
        runs.waitUntilShown();
        QTRY_COMPARE(journal.events().size(), 5);
        QCOMPARE(journal.events().mid(3),
                 (QStringList{QStringLiteral("second shown"), QStringLiteral("second dropped")}));
    }

    // Closing while a run waits saves the settings at once; the window then goes without the
    // gate ever opening (the raised flag ends the run), and shows nothing of the run.
    void closeDuringRun()
    {
        EditBox* expression = editBox(w(), "表达式");
        QTest::keyClicks(expression, QStringLiteral("zq"));
        QVERIFY(gate->waitEntered(1));
        QVERIFY(w().close());
        QFile ini(globals().IniPath);
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(ini.readAll()).contains(QStringLiteral("zq")));
        QVERIFY(!w().searchPage().runs()->running());
        bench->window.reset();
        QVERIFY(gate->entered() >= 1);
    }
};

QTEST_MAIN(BackgroundRunsTest)
#include "tst_background_runs.moc"
