/*
 * Gives both expression boxes an ExpressionAssist and routes focus, option, label and F1 events to
 * the one explanation window they share. The window shows whichever assist it was last told to
 * follow, so changing the box means calling follow(), while visibility is handled apart from it
 * through setWanted() and toggle(). The assists are made first because the later connections
 * capture them; each is a child of its box, which owns it.
 */
#include "ExplanationWiring.h"

#include "EditBox.h"
#include "ExplanationWindow.h"
#include "ExpressionAssist.h"
#include "FormLabels.h"
#include "MainWindow.h"
#include "OptionsBar.h"
#include "ReplacePage.h"
#include "SearchPage.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>

namespace {

// The "解释" label of an expression header: shows the explanation of that header's box, or
// hides the window when it already shows it.
void addExplanationLabel(ExplanationWindow& explanation, FormLabel* header, ExpressionAssist* assist,
                         const QString& name)
{
    auto* label =
        new FormLabel(FormLabel::Kind::Action, QCoreApplication::translate("ExplanationWiring", "解释"));
    label->setObjectName(name);
    label->setToolTip(QCoreApplication::translate("ExplanationWiring", "显示或隐藏表达式的逐项解释（F1）"));
    header->addEndLabel(label);
    label->show();
    QObject::connect(label, &FormLabel::pressed, &explanation, [&explanation, assist] {
        // Read before follow(), after which followed() would equal `assist` in every case. With
        // the window open on the search box, pressing the replace label gives false: the window
        // stays and changes box. Pressing that label again gives true and hides it.
        const bool showsThisBox = explanation.wanted() && explanation.followed() == assist;
        explanation.follow(assist);
        explanation.setWanted(!showsThisBox);
    });
}

} // namespace

void wireExplanation(MainWindow& window)
{
    ExplanationWindow& explanation = window.explanationWindow();
    auto* search =
        new ExpressionAssist(window.searchPage().expressionBox(),
                             QCoreApplication::translate("ExplanationWiring", "正则搜索 · 正则表达式"));
    auto* replace =
        new ExpressionAssist(window.replacePage().expressionBox(),
                             QCoreApplication::translate("ExplanationWiring", "正则替换 · 匹配表达式"));
    // Gives F1 an expression to explain before either box has had the focus.
    explanation.follow(search);

    for (ExpressionAssist* assist : {search, replace})
        QObject::connect(assist->box(), &EditBox::gotFocus, &explanation,
                         [&explanation, assist] { explanation.follow(assist); });

    const OptionsBar& options = window.optionsBar();
    // `options` refers to the bar itself, not to a local, so the connections below can still read
    // it after this function returns.
    auto applyOptions = [search, replace, &options] {
        const Explain::ExplainOptions o{options.ignoreCaseBox()->isChecked(),
                                        options.multilineBox()->isChecked()};
        search->setOptions(o);
        replace->setOptions(o);
    };
    // toggled() tells of changes alone, so the boxes' initial state has to be passed on once by
    // hand.
    applyOptions();
    for (QCheckBox* box : {options.ignoreCaseBox(), options.multilineBox()})
        QObject::connect(box, &QCheckBox::toggled, &explanation, applyOptions);

    addExplanationLabel(explanation, window.searchPage().expressionHeader(), search,
                        QStringLiteral("解释_搜索"));
    addExplanationLabel(explanation, window.replacePage().expressionHeader(), replace,
                        QStringLiteral("解释_替换"));

    // F1 in the main window and in the explanation window itself.
    auto* toggle = new QAction(QCoreApplication::translate("ExplanationWiring", "表达式解释"), &window);
    toggle->setObjectName(QStringLiteral("解释开关"));
    toggle->setShortcut(QKeySequence(Qt::Key_F1));
    window.addAction(toggle);
    // By default a shortcut works in the window that holds its action's widget, so the same action
    // is added to both windows.
    explanation.addAction(toggle);
    QObject::connect(toggle, &QAction::triggered, &explanation, [&explanation] { explanation.toggle(); });
}
