#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>

class EditBox;
class QAction;
class QWidget;
class ReportList;
class ResultCellDelegate;

// How the window shows its texts, the same for every text box and the result table, and kept in
// the settings: the zoom, in steps of one point from the fonts the views were made with, and
// whether invisible characters are shown (marks in the boxes, escapes in the table's cells).
// The actions that change them (Ctrl+= / Ctrl+- / Ctrl+0, Ctrl+Shift+I) belong to the window;
// Ctrl and the wheel over any of the views zoom them all.
class ViewOptions : public QObject
{
    Q_OBJECT

public:
    static constexpr int MinZoom = -6;
    static constexpr int MaxZoom = 24;

    // The actions are made here and added to `window`, so that their keys work wherever the
    // focus is in it.
    explicit ViewOptions(QWidget* window);

    void addEditBox(EditBox* box);
    void addResultList(ReportList* list, ResultCellDelegate* cells);

    int zoom() const { return m_zoom; }
    // Clamped to MinZoom..MaxZoom.
    void setZoom(int steps);
    bool showInvisibleCharacters() const { return m_showInvisible; }
    void setShowInvisibleCharacters(bool show);

    QAction* zoomInAction() const { return m_zoomIn; }
    QAction* zoomOutAction() const { return m_zoomOut; }
    QAction* zoomResetAction() const { return m_zoomReset; }
    // Checkable; its checked state is showInvisibleCharacters().
    QAction* invisibleCharactersAction() const { return m_invisible; }

signals:
    // The views have their fonts at a new zoom.
    void zoomChanged(int steps);

private:
    struct View
    {
        QPointer<QWidget> widget;
        QFont baseFont;
    };
    void addView(QWidget* widget);
    void applyZoom();

    QList<View> m_views;
    QList<QPointer<EditBox>> m_boxes;
    QList<QPointer<ResultCellDelegate>> m_cells;
    QList<QPointer<ReportList>> m_lists;
    int m_zoom = 0;
    bool m_showInvisible = false;
    QAction* m_zoomIn = nullptr;
    QAction* m_zoomOut = nullptr;
    QAction* m_zoomReset = nullptr;
    QAction* m_invisible = nullptr;
};

// The font of a view at a zoom: `steps` points larger (smaller when negative) than `base`, never
// below 4 points; a font sized in pixels grows by pixels.
QFont zoomedFont(const QFont& base, int steps);
