#pragma once

#include <QApplication>
#include <QTranslator>

// The program's application object: Czech number and date conventions and texts for Qt's own
// widgets, the application names under which settings are kept.
class CZulpasApp : public QApplication
{
    Q_OBJECT
public:
    CZulpasApp(int& argc, char** argv);

private:
    QTranslator m_qtPreklady;
};
