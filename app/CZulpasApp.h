#pragma once

#include "ui/CUiUdalostiBezVyjimek.h"

#include <QApplication>
#include <QTranslator>

// The program's application object: Czech number and date conventions and texts for Qt's own
// widgets, the application names under which settings are kept; no exception of an event
// handler ends the program.
class CZulpasApp : public QApplication
{
    Q_OBJECT
public:
    CZulpasApp(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    QTranslator m_qtPreklady;
    CUiUdalostiBezVyjimek m_udalosti;
};
