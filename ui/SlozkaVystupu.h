#pragma once

#include "payroll/core/CBoFormKontext.h"

#include <QString>
#include <functional>

class QWidget;

namespace platform {
class SettingsStore;
}

// Where a folder picker for an output (a payment medium, a collecting medium, an accounting
// medium, a report's export, a conversion, an archive) starts, and the last folder the user chose
// for that kind of output. The folder typed in the form comes first; then the one last chosen for
// the kind (kept in the user's settings); then the folder of the open data set, never the program's
// working folder.
class CSlozkaVystupu
{
public:
    // `druh` names the kind of output ("PlatebniMedium"...); `store` is the user's settings;
    // `kontext` the form context of the window that asks (its data set).
    CSlozkaVystupu(platform::SettingsStore& store, QString druh, const CBoFormKontext& kontext);

    // The folder to start at: `zadana` when it exists, the remembered one when it still
    // exists, else the data set's folder (the user's home folder when none is open).
    QString Start(const QString& zadana) const;
    // Keeps the chosen folder as the kind's last one; an empty choice is not kept.
    void Zapamatovat(const QString& slozka);

    // The folder that holds the database of the context's data set; empty when none is open.
    static QString SlozkaDataSetu(const CBoFormKontext& kontext);

private:
    platform::SettingsStore& m_store;
    QString m_druh;
    CBoFormKontext m_kontext;
};

// Lets the user pick the folder of an output of the kind with `vyber` (given the start folder),
// starting as `CSlozkaVystupu` says, and keeps a chosen folder in the user's settings. The
// chosen folder, empty when the user cancelled.
QString VybratSlozkuVystupu(const QString& druh, const QString& zadana,
                            const std::function<QString(const QString&)>& vyber,
                            const CBoFormKontext& kontext);

// The same with the program's folder dialog, titled `titulek` over `owner`, when `vyber` is
// empty. Every folder button of the windows picks through here.
QString VybratSlozkuVystupu(QWidget* owner, const QString& titulek, const QString& druh,
                            const QString& zadana, const CBoFormKontext& kontext,
                            const std::function<QString(const QString&)>& vyber = {});
