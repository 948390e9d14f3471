#pragma once

#include "ValueForms.h"

#include <QStringView>

#include <array>

// The settings section of the file.
inline constexpr char16_t SettingsSection[] = u"正则调试器";

// What each entry of the table stores.
enum class Setting
{
    SearchExpression,  // 表达式, text
    SearchText,        // 搜索文本, text
    MatchExpression,   // 匹配表达式, text
    Replacement,       // 替换表达式, text
    ReplaceText,       // 替换文本, text
    IgnoreCase,        // 忽略大小写, ticked state
    Multiline,         // 匹配多行, ticked state
    GlobalMatch,       // 全局匹配, ticked state
    AutoPreview,       // 自动预览, ticked state
    SearchSplitter1,   // 分隔条_搜索1, top
    SearchSplitter2,   // 分隔条_搜索2, top
    ReplaceSplitter1,  // 分隔条_替换1, top
    ReplaceSplitter2,  // 分隔条_替换2, top
    ReplaceSplitter3,  // 分隔条_替换3, top
    WindowState,       // the window's state, a WindowShowState
    WindowLeft,        // the window's left
    WindowTop,         // the window's top
    WindowWidth,       // the window's width
    WindowHeight,      // the window's height
    CurrentPage,       // 选择夹's current page index
    Zoom,              // the text boxes' and the result table's zoom, in steps of one point
    ShowInvisibles,    // whether invisible characters are shown
    ShowExplanation,   // whether the explanation window is shown
    ExplanationLeft,   // the explanation window's left
    ExplanationTop,    // the explanation window's top
    ExplanationWidth,  // the explanation window's width
    ExplanationHeight, // the explanation window's height
    LineMode,          // whether the search page searches line by line
    TestSet,           // the test set of the search page's expression, as its file holds it
    ShowTestSet,       // whether the test set window is shown
    TestSetLeft,       // the test set window's left
    TestSetTop,        // the test set window's top
    TestSetWidth,      // the test set window's width
    TestSetHeight,     // the test set window's height
    SearchTextFile,    // the file 搜索文本 was opened from, when its text was too large to keep
    ReplaceTextFile,   // the file 替换文本 was opened from, when its text was too large to keep
};

// The window's state as the settings store it, in the numbers of the platform's show states.
enum class WindowShowState
{
    Normal = 0,
    Minimised = 2,
    Maximised = 3
};

struct SettingEntry
{
    Setting setting;
    QStringView key;
    ValueForm form;
};

// The entries in the order in which both directions handle them: the program's twenty, then
// those of the views it has grown since, which a file without them leaves as they are.
inline constexpr std::array<SettingEntry, 36> SettingsTable{{
    {Setting::SearchExpression, u"搜索_表达式", ValueForm::PlainText},
    {Setting::SearchText, u"搜索_文本", ValueForm::LineBreakCodedText},
    {Setting::MatchExpression, u"替换_匹配表达式", ValueForm::PlainText},
    {Setting::Replacement, u"替换_替换表达式", ValueForm::PlainText},
    {Setting::ReplaceText, u"替换_文本", ValueForm::LineBreakCodedText},
    {Setting::IgnoreCase, u"参数_忽略大小写", ValueForm::TruthWord},
    {Setting::Multiline, u"参数_匹配多行", ValueForm::TruthWord},
    {Setting::GlobalMatch, u"参数_全局匹配", ValueForm::TruthWord},
    {Setting::AutoPreview, u"参数_自动预览", ValueForm::TruthWord},
    {Setting::SearchSplitter1, u"分隔条_搜索1", ValueForm::DecimalInteger},
    {Setting::SearchSplitter2, u"分隔条_搜索2", ValueForm::DecimalInteger},
    {Setting::ReplaceSplitter1, u"分隔条_替换1", ValueForm::DecimalInteger},
    {Setting::ReplaceSplitter2, u"分隔条_替换2", ValueForm::DecimalInteger},
    {Setting::ReplaceSplitter3, u"分隔条_替换3", ValueForm::DecimalInteger},
    {Setting::WindowState, u"窗口位置", ValueForm::DecimalInteger},
    {Setting::WindowLeft, u"窗口左边", ValueForm::DecimalInteger},
    {Setting::WindowTop, u"窗口顶边", ValueForm::DecimalInteger},
    {Setting::WindowWidth, u"窗口宽度", ValueForm::DecimalInteger},
    {Setting::WindowHeight, u"窗口高度", ValueForm::DecimalInteger},
    {Setting::CurrentPage, u"当前栏目", ValueForm::DecimalInteger},
    {Setting::Zoom, u"显示_缩放", ValueForm::DecimalInteger},
    {Setting::ShowInvisibles, u"显示_不可见字符", ValueForm::TruthWord},
    {Setting::ShowExplanation, u"解释窗口_显示", ValueForm::TruthWord},
    {Setting::ExplanationLeft, u"解释窗口_左边", ValueForm::DecimalInteger},
    {Setting::ExplanationTop, u"解释窗口_顶边", ValueForm::DecimalInteger},
    {Setting::ExplanationWidth, u"解释窗口_宽度", ValueForm::DecimalInteger},
    {Setting::ExplanationHeight, u"解释窗口_高度", ValueForm::DecimalInteger},
    {Setting::LineMode, u"搜索_逐行", ValueForm::TruthWord},
    {Setting::TestSet, u"测试集", ValueForm::PlainText},
    {Setting::ShowTestSet, u"测试窗口_显示", ValueForm::TruthWord},
    {Setting::TestSetLeft, u"测试窗口_左边", ValueForm::DecimalInteger},
    {Setting::TestSetTop, u"测试窗口_顶边", ValueForm::DecimalInteger},
    {Setting::TestSetWidth, u"测试窗口_宽度", ValueForm::DecimalInteger},
    {Setting::TestSetHeight, u"测试窗口_高度", ValueForm::DecimalInteger},
    {Setting::SearchTextFile, u"搜索_文本文件", ValueForm::PlainText},
    {Setting::ReplaceTextFile, u"替换_文本文件", ValueForm::PlainText},
}};
