#pragma once

#include "RectBinding.h"
#include "ReportList.h"

#include <QFrame>

class HyperlinkBox;
class QStandardItemModel;

// The page "正则语法", the frame 框3: the syntax list, filled by BuildSyntaxReference, and three
// hyperlink boxes on the page's bottom edge: the version (opens the update address) and the two
// tutorials, which the page writes out and opens when pressed.
class SyntaxPage : public QFrame
{
    Q_OBJECT

public:
    explicit SyntaxPage(QWidget* parent = nullptr);

    ReportList* syntaxList() const { return 语法; }
    QStandardItemModel* syntaxModel() const { return m_syntaxModel; }

    // The page's components with their rectangles in the form's geometry.
    std::vector<RectBinding> rectBindings() const;

private:
    ReportList* 语法 = nullptr;          // columns "符" and "注释"
    HyperlinkBox* 超级链接框1 = nullptr; // version, opens the update address
    HyperlinkBox* 超级链接框2 = nullptr; // beginner's tutorial
    HyperlinkBox* 超级链接框3 = nullptr; // advanced tutorial
    QStandardItemModel* m_syntaxModel = nullptr;
};
