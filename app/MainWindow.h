#pragma once

#include <QWidget>

// The main window. Its construction builds the form and ends with the created handling
// (restore the settings, build the syntax reference and the catalogue, raise ReadyFlag);
// every way of closing it passes once through the about-to-be-destroyed handling (save).
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onCreated();
    void onAboutToBeDestroyed();

    bool m_saved = false;
};
