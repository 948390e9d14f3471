#include "MainWindow.h"

#include "AppGlobals.h"
#include "ClassicCatalogueView.h"
#include "EventWiring.h"
#include "ReferenceAids.h"
#include "SettingsBinding.h"
#include "SyntaxReferenceView.h"
#include "TutorialLinks.h"

#include <QCloseEvent>
#include <QKeyEvent>

MainWindow::MainWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Tarsel正则调试器"));
    resize(684, 600);
    // The order matters: the form exists before anything is connected to it, and the
    // created handling comes last.
    WireMainWindowEvents(*this);
    ConnectReferenceAids(*this);
    ConnectTutorialLinks(*this);
    onCreated();
}

MainWindow::~MainWindow() = default;

void MainWindow::onCreated()
{
    LoadSettings(*this);
    BuildSyntaxReference(*this);
    BuildClassicCatalogue(*this);
    Globals().ReadyFlag = true;
}

void MainWindow::onAboutToBeDestroyed()
{
    if (m_saved)
        return;
    m_saved = true;
    SaveSettings(*this);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    onAboutToBeDestroyed();
    event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
