// The "粘贴" labels with clipboards a user can really have: a very large text, an image and no
// text at all. A paste replaces the box's whole content with the clipboard's plain text and
// empties the box when there is none; the preview that follows runs as usual.
#include "WorkbenchFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

namespace {

const QString CountCaption = QStringLiteral("搜索结果 - 匹配数量:");

} // namespace

class ClipboardPasteTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Workbench> m_bench;

    MainWindow& w() { return m_bench->w(); }

    // The "粘贴" label of each box, and the page it is on.
    struct PasteLabel
    {
        FormLabel* label;
        EditBox* box;
        int page;
    };
    PasteLabel pasteLabel(const QString& boxName)
    {
        const QList<PasteLabel> labels{
            {formLabel(w(), "标签10"), editBox(w(), "搜索文本"), 0},
            {formLabel(w(), "标签8"), editBox(w(), "表达式"), 0},
            {formLabel(w(), "标签20"), editBox(w(), "替换文本"), 1},
            {formLabel(w(), "标签14"), editBox(w(), "匹配表达式"), 1},
            {formLabel(w(), "标签16"), editBox(w(), "替换表达式"), 1},
        };
        for (const PasteLabel& l : labels) {
            if (l.box->objectName() == boxName)
                return l;
        }
        return {nullptr, nullptr, 0};
    }

    void paste(const PasteLabel& l)
    {
        w().pageTabs().setCurrentIndex(l.page);
        QCOMPARE(l.label->text(), QStringLiteral("粘贴"));
        Workbench::press(l.label);
    }

private slots:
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

    // 50 MB of text: it arrives whole and the search that follows lists every match.
    void fiftyMegabytesIntoSearchText()
    {
        m_bench->setQuietly(editBox(w(), "表达式"), QStringLiteral("x(\\d)"));
        // Lines of 100 characters with one match each.
        const QString line = QStringLiteral("x7") + QString(97, u'-') + u'\n';
        const int lines = 50 * 1000 * 1000 / int(line.size());
        const QString text = line.repeated(lines);
        QGuiApplication::clipboard()->setText(text);
        paste(pasteLabel(QStringLiteral("搜索文本")));

        QCOMPARE(editBox(w(), "搜索文本")->document()->characterCount() - 1, text.size());
        QVERIFY(editBox(w(), "搜索文本")->toPlainText() == text);
        QCOMPARE(formLabel(w(), "标签3")->text(),
                 CountCaption + QString::number(lines) + QStringLiteral(",子匹配数量:1"));
        QCOMPARE(w().searchPage().resultModel()->rowCount(), lines);
    }

    // 50 MB into 替换文本: it arrives whole and every line is replaced. One match a line keeps
    // the run well within its work budget under the sanitizers too (a match for each of the 50
    // million characters came close to it there).
    void fiftyMegabytesIntoReplaceText()
    {
        w().pageTabs().setCurrentIndex(1);
        m_bench->setQuietly(editBox(w(), "匹配表达式"), QStringLiteral("y+"));
        m_bench->setQuietly(editBox(w(), "替换表达式"), QStringLiteral("Z$&"));
        const int lines = 500 * 1000;
        const QString line = QString(99, u'y') + u'\n';
        const QString text = line.repeated(lines);
        QGuiApplication::clipboard()->setText(text);
        paste(pasteLabel(QStringLiteral("替换文本")));

        QVERIFY(editBox(w(), "替换文本")->toPlainText() == text);
        QCOMPARE(formLabel(w(), "标签7")->text(), QStringLiteral("替换结果"));
        const QString replaced = editBox(w(), "替换结果")->toPlainText();
        QCOMPARE(replaced.size(), text.size() + lines);
        QVERIFY(replaced == (u'Z' + line).repeated(lines));
    }

    void clipboardWithoutText_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("content"); // "image", "html": an image or rich text only; "nothing"
        for (const QString& box :
             {QStringLiteral("搜索文本"), QStringLiteral("表达式"), QStringLiteral("替换文本"),
              QStringLiteral("匹配表达式"), QStringLiteral("替换表达式")}) {
            for (const QString& content : {QStringLiteral("image"), QStringLiteral("nothing")})
                QTest::addRow("%s, %s", qPrintable(content), qPrintable(box)) << box << content;
        }
        QTest::newRow("image with a text beside it, 搜索文本")
            << QStringLiteral("搜索文本") << QStringLiteral("both");
    }

    void clipboardWithoutText()
    {
        QFETCH(QString, box);
        QFETCH(QString, content);
        const PasteLabel l = pasteLabel(box);
        QVERIFY(l.box);
        m_bench->setQuietly(l.box, QStringLiteral("before the paste"));

        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        if (content != u"nothing") {
            auto* data = new QMimeData;
            QImage image(640, 480, QImage::Format_ARGB32);
            image.fill(Qt::red);
            data->setImageData(image);
            if (content == u"both")
                data->setText(QStringLiteral("beside"));
            clipboard->setMimeData(data); // the clipboard takes it
        }
        paste(l);
        QCOMPARE(l.box->toPlainText(), content == u"both" ? QStringLiteral("beside") : QString());
    }
};

QTEST_MAIN(ClipboardPasteTest)
#include "tst_clipboard_paste.moc"
