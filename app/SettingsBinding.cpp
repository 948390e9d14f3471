#include "SettingsBinding.h"

#include "AppGlobals.h"
#include "BackgroundRun.h"
#include "BoxDocument.h"
#include "BoxFileOpener.h"
#include "BoxText.h"
#include "EditBox.h"
#include "ExplanationWindow.h"
#include "IniFile.h"
#include "MainWindow.h"
#include "OptionsBar.h"
#include "PageTabs.h"
#include "ReplacePage.h"
#include "SearchPage.h"
#include "SettingsLocation.h"
#include "SettingsTransfer.h"
#include "TestSetFile.h"
#include "TestSetWindow.h"
#include "ViewOptions.h"
#include "WindowPlacement.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <algorithm>

namespace {

// The edit box whose text the setting keeps; none for a setting of another kind.
EditBox* settingBox(const MainWindow& window, Setting setting)
{
    switch (setting) {
    case Setting::SearchExpression:
        return window.searchPage().expressionBox();
    case Setting::SearchText:
        return window.searchPage().subjectBox();
    case Setting::MatchExpression:
        return window.replacePage().expressionBox();
    case Setting::Replacement:
        return window.replacePage().replacementBox();
    case Setting::ReplaceText:
        return window.replacePage().subjectBox();
    default:
        return nullptr;
    }
}

// The main window's controls as the settings table names them. The edit boxes hold a line break
// as LF; the settings texts use CR LF, as the file's line-break coding expects.
class MainWindowControls : public SettingsControls
{
public:
    explicit MainWindowControls(MainWindow& window) : m_window(window) {}

    QString text(Setting setting) const override
    {
        if (setting == Setting::TestSet)
            return storedTestSet();
        if (isSourceFile(setting))
            return m_sourceFiles.value(setting);
        // A large saved text still on its way into its box is kept as it came.
        if (const BoxFileOpener* opener = textOpener(setting); opener && opener->pendingText())
            return QString(*opener->pendingText()).replace(u'\n', QStringLiteral("\r\n"));
        const EditBox* box = editBox(setting);
        return box ? box->text().replace(u'\n', QStringLiteral("\r\n")) : QString();
    }

    void setText(Setting setting, const QString& text) override
    {
        if (setting == Setting::TestSet) {
            restoreTestSet(text);
            return;
        }
        if (isSourceFile(setting)) {
            m_sourceFiles[setting] = text;
            return;
        }
        // A large text goes into its box from a worker, and the window shows meanwhile.
        if (BoxFileOpener* opener = textOpener(setting); opener && text.size() >= BuildAwayFromUnits) {
            const BackgroundRun* runs =
                setting == Setting::SearchText ? m_window.searchPage().runs() : m_window.replacePage().runs();
            opener->placeSavedText(text, globals().IniPath, [runs] { return !runs->everStarted(); });
            return;
        }
        // The box makes one line break of CR LF, and of a lone CR or LF.
        if (EditBox* box = editBox(setting))
            setBoxText(box, text);
    }

    bool isTicked(Setting setting) const override
    {
        if (setting == Setting::ShowInvisibles)
            return m_window.viewOptions().showInvisibleCharacters();
        if (setting == Setting::ShowExplanation)
            return m_window.explanationWindow().wanted();
        if (setting == Setting::ShowTestSet)
            return m_window.testSetWindow().wanted();
        if (setting == Setting::LineMode)
            return m_window.searchPage().lineMode();
        const QCheckBox* box = checkBox(setting);
        return box && box->isChecked();
    }

    void setTicked(Setting setting, bool ticked) override
    {
        if (setting == Setting::ShowInvisibles)
            m_window.viewOptions().setShowInvisibleCharacters(ticked);
        if (setting == Setting::ShowExplanation)
            m_window.explanationWindow().setWanted(ticked);
        if (setting == Setting::ShowTestSet)
            m_window.testSetWindow().setWanted(ticked);
        if (setting == Setting::LineMode)
            m_window.searchPage().setLineMode(ticked);
        if (QCheckBox* box = checkBox(setting))
            box->setChecked(ticked);
    }

    int number(Setting setting) const override
    {
        if (const SplitterBar* bar = splitterBar(setting))
            return bar->top();
        const QRect frame = m_window.placement().frame();
        switch (setting) {
        case Setting::WindowState:
            return int(m_window.placement().state());
        case Setting::WindowLeft:
            return frame.left();
        case Setting::WindowTop:
            return frame.top();
        case Setting::WindowWidth:
            return frame.width();
        case Setting::WindowHeight:
            return frame.height();
        case Setting::CurrentPage:
            return m_window.pageTabs().currentIndex();
        case Setting::Zoom:
            return m_window.viewOptions().zoom();
        case Setting::ExplanationLeft:
        case Setting::TestSetLeft:
            return toolWindow(setting)->place().left();
        case Setting::ExplanationTop:
        case Setting::TestSetTop:
            return toolWindow(setting)->place().top();
        case Setting::ExplanationWidth:
        case Setting::TestSetWidth:
            return toolWindow(setting)->place().width();
        case Setting::ExplanationHeight:
        case Setting::TestSetHeight:
            return toolWindow(setting)->place().height();
        default:
            return 0;
        }
    }

    void setNumber(Setting setting, int value) override
    {
        // A bar's top and the window's rectangle are pixel coordinates, which Qt bounds by
        // QWIDGETSIZE_MAX: a stored value beyond that (the file's numbers reach the ends of the
        // int range) is taken at the bound, so that the layout's and QRect's sums of two
        // coordinates cannot overflow.
        const bool coordinate = setting == Setting::WindowLeft || setting == Setting::WindowTop ||
                                setting == Setting::WindowWidth || setting == Setting::WindowHeight ||
                                toolWindow(setting);
        if (coordinate || splitterBar(setting))
            value = std::clamp(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (SplitterBar* bar = splitterBar(setting)) {
            // As after a drag: the bar takes its top, then the boxes follow it.
            bar->setTop(value);
            m_window.LayoutMainWindow();
            return;
        }
        if (toolWindow(setting)) {
            setToolWindowPlace(setting, value);
            return;
        }
        // Built on the values read so far as they were read: the window's minimum size may have
        // rounded up the frame they gave, and the window judges the values once all are read.
        QRect frame = m_window.placement().requestedFrame();
        switch (setting) {
        case Setting::WindowState:
            m_window.placement().setState(WindowShowState(value));
            return;
        case Setting::WindowLeft:
            frame.moveLeft(value);
            break;
        case Setting::WindowTop:
            frame.moveTop(value);
            break;
        case Setting::WindowWidth:
            frame.setWidth(value);
            break;
        case Setting::WindowHeight:
            frame.setHeight(value);
            break;
        case Setting::CurrentPage:
            m_window.pageTabs().setCurrentIndex(value);
            return;
        case Setting::Zoom:
            m_window.viewOptions().setZoom(value);
            return;
        default:
            return;
        }
        m_window.placement().setFrame(frame);
    }

    // The files that stand in the settings for texts too large to keep there: what a load read,
    // and what a save writes (nothing unless set).
    static bool isSourceFile(Setting setting)
    {
        return setting == Setting::SearchTextFile || setting == Setting::ReplaceTextFile;
    }
    QMap<Setting, QString> m_sourceFiles;

private:
    EditBox* editBox(Setting setting) const { return settingBox(m_window, setting); }
    // The opener of the box that takes files whose text the setting keeps; none for another.
    BoxFileOpener* textOpener(Setting setting) const
    {
        if (setting == Setting::SearchText)
            return m_window.searchPage().fileOpener();
        if (setting == Setting::ReplaceText)
            return m_window.replacePage().fileOpener();
        return nullptr;
    }

    // The tool window whose place the setting keeps; none for a setting of another kind.
    ToolWindow* toolWindow(Setting setting) const
    {
        switch (setting) {
        case Setting::ExplanationLeft:
        case Setting::ExplanationTop:
        case Setting::ExplanationWidth:
        case Setting::ExplanationHeight:
            return &m_window.explanationWindow();
        case Setting::TestSetLeft:
        case Setting::TestSetTop:
        case Setting::TestSetWidth:
        case Setting::TestSetHeight:
            return &m_window.testSetWindow();
        default:
            return nullptr;
        }
    }

    void setToolWindowPlace(Setting setting, int value)
    {
        ToolWindow* tool = toolWindow(setting);
        QRect place = tool->place();
        switch (setting) {
        case Setting::ExplanationLeft:
        case Setting::TestSetLeft:
            place.moveLeft(value);
            break;
        case Setting::ExplanationTop:
        case Setting::TestSetTop:
            place.moveTop(value);
            break;
        case Setting::ExplanationWidth:
        case Setting::TestSetWidth:
            place.setWidth(value);
            break;
        default:
            place.setHeight(value);
            break;
        }
        tool->setPlace(place);
    }

    // The test set as its file holds it; nothing while it has no case and no title.
    QString storedTestSet() const
    {
        const TestSet set = m_window.testSetWindow().testSet();
        if (set.cases.isEmpty() && set.title.isEmpty())
            return QString();
        return QString::fromUtf8(serializeTestSet(set));
    }

    // A stored set that does not read as one is left out: the window starts without a set.
    void restoreTestSet(const QString& stored)
    {
        if (stored.isEmpty())
            return;
        const TestSetParse parsed = parseTestSet(stored.toUtf8());
        if (parsed.set)
            m_window.testSetWindow().setTestSet(*parsed.set);
    }

    QCheckBox* checkBox(Setting setting) const
    {
        switch (setting) {
        case Setting::IgnoreCase:
            return m_window.optionsBar().ignoreCaseBox();
        case Setting::Multiline:
            return m_window.optionsBar().multilineBox();
        case Setting::GlobalMatch:
            return m_window.optionsBar().globalBox();
        case Setting::AutoPreview:
            return m_window.optionsBar().autoPreviewBox();
        default:
            return nullptr;
        }
    }

    SplitterBar* splitterBar(Setting setting) const
    {
        const QList<SplitterBar*> search = m_window.searchPage().splitterBars();
        const QList<SplitterBar*> replace = m_window.replacePage().splitterBars();
        switch (setting) {
        case Setting::SearchSplitter1:
            return search.at(0);
        case Setting::SearchSplitter2:
            return search.at(1);
        case Setting::ReplaceSplitter1:
            return replace.at(0);
        case Setting::ReplaceSplitter2:
            return replace.at(1);
        case Setting::ReplaceSplitter3:
            return replace.at(2);
        default:
            return nullptr;
        }
    }

    MainWindow& m_window;
};

// The header over a text's box, which names it for the user.
QString headerOf(const MainWindow& window, Setting setting)
{
    const EditBox* box = settingBox(window, setting);
    if (!box)
        return QString();
    const FormLabel* header = window.searchPage().headerOf(box);
    if (!header)
        header = window.replacePage().headerOf(box);
    return header ? header->text() : QString();
}

// The text settings whose boxes take files, with the setting that names their file.
struct SourceFileSetting
{
    Setting text;
    Setting file;
};
constexpr SourceFileSetting SourceFileSettings[] = {{Setting::SearchText, Setting::SearchTextFile},
                                                    {Setting::ReplaceText, Setting::ReplaceTextFile}};

BoxFileOpener* openerOf(const MainWindow& window, Setting text)
{
    return text == Setting::SearchText ? window.searchPage().fileOpener() : window.replacePage().fileOpener();
}

QString notKeptMessage(const MainWindow& window, const QList<Setting>& notKept,
                       const QMap<Setting, QString>& namedFiles)
{
    QStringList lost;
    QStringList reopened;
    for (Setting setting : notKept) {
        const QString name =
            QCoreApplication::translate("SettingsBinding", "“%1”").arg(headerOf(window, setting));
        QString file;
        for (const SourceFileSetting& s : SourceFileSettings) {
            if (s.text == setting)
                file = namedFiles.value(s.file);
        }
        if (file.isEmpty())
            lost << name;
        else
            reopened << QCoreApplication::translate("SettingsBinding", "%1下次启动时从文件“%2”重新打开")
                            .arg(name, QDir::toNativeSeparators(file));
    }
    const QString bound =
        QCoreApplication::translate("SettingsBinding", "（最多 %1 MB）").arg(IniFileMaxBytes / (1024 * 1024));
    QStringList sentences;
    if (!lost.isEmpty())
        //: The English sentences end with a space, so that they can follow one another.
        sentences << QCoreApplication::translate(
                         "SettingsBinding",
                         "%1太大，放不进设置文件%2，这次没有保存；下次启动时仍是上次保存的内容。")
                         .arg(lost.join(QCoreApplication::translate("SettingsBinding", "、")), bound);
    if (!reopened.isEmpty())
        sentences << QCoreApplication::translate("SettingsBinding", "太大，放不进设置文件%1：%2。")
                         .arg(bound, reopened.join(QCoreApplication::translate("SettingsBinding", "；")));
    return sentences.join(QString()).trimmed();
}

// Both directions walk the one table; saving is true for SaveSettings. A load reads the file
// shipped beside the program while the user has none of their own.
void transferWindowSettings(MainWindow& window, bool saving)
{
    AppGlobals& g = globals();
    g.IniSection = QString::fromUtf16(SettingsSection);
    MainWindowControls controls(window);
    const QString path = saving ? g.IniPath : SettingsFiles{g.IniPath, g.IniShippedPath}.readPath();
    QList<Setting> notKept = transferSettings(path, g.IniSection, controls, saving);
    if (!saving) {
        // A text that was too large to keep comes back from its file, read as any opened file.
        for (const SourceFileSetting& s : SourceFileSettings) {
            const QString file = controls.m_sourceFiles.value(s.file);
            if (!file.isEmpty())
                openerOf(window, s.text)->open(file);
        }
        return;
    }
    // A text too large to keep that is still exactly the file it was opened from: the settings
    // name the file instead (saved again with the names, which cannot change what fits).
    bool named = false;
    for (const SourceFileSetting& s : SourceFileSettings) {
        const QString file =
            notKept.contains(s.text) ? openerOf(window, s.text)->unchangedFilePath() : QString();
        if (!file.isEmpty()) {
            controls.m_sourceFiles[s.file] = file;
            named = true;
        }
    }
    if (named)
        notKept = transferSettings(path, g.IniSection, controls, true);
    if (!notKept.isEmpty() && g.CloseNotice)
        g.CloseNotice(&window, notKeptMessage(window, notKept, controls.m_sourceFiles));
}

} // namespace

void LoadSettings(MainWindow& window)
{
    transferWindowSettings(window, false);
}

void SaveSettings(MainWindow& window)
{
    transferWindowSettings(window, true);
}
