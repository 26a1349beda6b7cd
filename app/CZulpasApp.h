#pragma once

#include <QApplication>

// The program's application object: Czech number and date conventions for Qt's own widgets,
// the application names under which settings are kept.
class CZulpasApp : public QApplication
{
    Q_OBJECT
public:
    CZulpasApp(int& argc, char** argv);
};
