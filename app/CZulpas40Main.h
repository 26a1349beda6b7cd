#pragma once

#include <QMainWindow>

class QMdiArea;

// The main frame: one MDI area that holds the document's windows.
class CZulpas40Main : public QMainWindow
{
    Q_OBJECT
public:
    explicit CZulpas40Main(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return m_mdiArea; }

private:
    QMdiArea* m_mdiArea; // owned by the window
};
