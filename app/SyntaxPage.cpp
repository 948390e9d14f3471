#include "SyntaxPage.h"

#include "AboutBox.h"
#include "AppGlobals.h"
#include "FormLabels.h"
#include "ReportList.h"
#include "TutorialDocuments.h"
#include "TutorialWriter.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QStandardItemModel>

SyntaxPage::SyntaxPage(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("框3"));
    setFrameShape(QFrame::NoFrame);

    语法 = new ReportList(this);
    语法->setObjectName(QStringLiteral("语法"));
    语法->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    语法->setTextColor(QColor(0x00, 0x00, 0x00));
    m_syntaxModel = new QStandardItemModel(0, 2, 语法);
    m_syntaxModel->setHorizontalHeaderLabels({tr("符"), tr("注释")});
    语法->setModel(m_syntaxModel);
    语法->horizontalHeader()->resizeSection(0, 50);
    语法->horizontalHeader()->resizeSection(1, 50);
    // The explanations take the width the symbols leave, never more: one cut short ends in "…"
    // and is whole in its row's tooltip.
    语法->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    超级链接框1 =
        new HyperlinkBox(tr("Tarsel正则调试器 %1 - 检查更新").arg(QStringLiteral(TARSEL_VERSION)), this);
    超级链接框1->setObjectName(QStringLiteral("超级链接框1"));
    超级链接框1->setAddress(QStringLiteral(TARSEL_UPDATE_URL));
    超级链接框2 = new HyperlinkBox(tr("入门：正则表达式30分钟入门教程"), this);
    超级链接框2->setObjectName(QStringLiteral("超级链接框2"));
    超级链接框3 = new HyperlinkBox(tr("进阶：揭开正则表达式的神秘面纱"), this);
    超级链接框3->setObjectName(QStringLiteral("超级链接框3"));

    // A document written that no program could open is not a success: the user is told where
    // it is.
    const auto openTutorial = [this](const QByteArray& bytes, const QString& name) {
        const TutorialOpening opening = OpenTutorial(bytes, name);
        if (opening.written && !opening.opened)
            globals().FileNotice(window(), tutorialNotOpenedMessage(opening.path));
    };
    connect(超级链接框2, &HyperlinkBox::pressed, this,
            [openTutorial] { openTutorial(BeginnerTutorial(), beginnerTutorialFileName()); });
    connect(超级链接框3, &HyperlinkBox::pressed, this,
            [openTutorial] { openTutorial(AdvancedTutorial(), advancedTutorialFileName()); });
    // Without an address for updates the version link tells about the program instead.
    connect(超级链接框1, &HyperlinkBox::pressed, this, [this] {
        if (超级链接框1->address().isEmpty())
            globals().AboutNotice(
                window(),
                aboutText(globals().IniPath, tutorialDirectory(QCoreApplication::applicationDirPath())));
    });
}

std::vector<RectBinding> SyntaxPage::rectBindings() const
{
    using G = FormGeometry;
    return {{&G::语法, 语法},
            {&G::超级链接框1, 超级链接框1},
            {&G::超级链接框2, 超级链接框2},
            {&G::超级链接框3, 超级链接框3}};
}
