#pragma once

#include "reports/VolbyZdroju.h"
#include "ui/CUiKontextOkna.h"

class QWidget;

// The insurance sources' options asked through their dialogs, with the main window as parent.
class CUiVolbyZdroju : public IVolbyZdroju, public CUiKontextOkna
{
public:
    explicit CUiVolbyZdroju(const CBoFormKontext& kontext, QWidget* parent = nullptr)
        : CUiKontextOkna(kontext), m_parent(parent)
    {
    }

    bool ZvolitIntervalZmenZP(COleDateTime& od, COleDateTime& do_) override;
    qint32 ZvolitObdobiPrijSSP(const QString& titulek,
                               const std::map<qint32, QString>& obdobi) override;
    qint32 ZvolitObdobiPrijSSPPotvrzene(const QString& titulek,
                                        const std::map<qint32, QString>& obdobi) override;
    bool ZvolitOznamSocp(qint32 pracovnik, const CAoObdobi& od, const CAoObdobi& do_,
                         CAoVolbyOznamSocp& volby) override;
    bool ZvolitReldp09(qint32 pracovnik, CAoVolbyReldp09& volby) override;
    bool ZvolitEldp04(qint32 pracovnik, CAoVolbyReldp09& volby) override;
    bool ZvolitRegistrCSSZ(qint32 pracovnik, const CAoObdobi& od, const CAoObdobi& do_,
                           CAoVolbyRegistrCSSZ& volby) override;

private:
    // The selection dialog of the 2009 form, or with `starsi` of the form valid to 2008.
    bool zvolitReldp(qint32 pracovnik, CAoVolbyReldp09& volby, bool starsi);

    QWidget* m_parent;
};
