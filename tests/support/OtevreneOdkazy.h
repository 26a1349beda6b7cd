#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

// The desktop's browser for one test: while it lives, every local file the program hands to
// QDesktopServices::openUrl is recorded here instead of being opened.
class OtevreneOdkazy : public QObject
{
    Q_OBJECT
public:
    OtevreneOdkazy();
    ~OtevreneOdkazy() override;

    QList<QUrl> odkazy;
    // The file names of the pages opened, in order.
    QStringList soubory() const;

public Q_SLOTS:
    void otevrit(const QUrl& odkaz);
};
