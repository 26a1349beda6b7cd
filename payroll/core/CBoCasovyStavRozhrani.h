#pragma once

#include "db/CDaoCasovyStav.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CBoCasovyStav;

// The period state as the data-access object sees it: the open firm, the periods, the
// logged-in user and the firm configuration, answered from the live period state. The period
// state owns one and hands it to its data-access object.
class CBoCasovyStavRozhrani : public CDaoCasovyStav
{
public:
    explicit CBoCasovyStavRozhrani(const CBoCasovyStav& stav) : m_stav(stav) {}

    qint32 GetFirmaId() const override;
    QString GetFirmaNazev() const override;
    qint32 GetUzivatelId() const override;
    quint8 GetJazyk() const override;
    CAoObdobi GetObdobi() const override;
    const CAoSestParam* FindUzivNastaveni(quint16 kodLst) const override;
    CAoObdobi GetAktualniObdobi() const override;
    bool IsObdobiPosunuto() const override;
    quint32 GetUzivatelPrava() const override;
    qint32 GetKonfigInformace() const override;
    qint16 GetCisloPrac() const override;
    qint32 GetFirmaOrgId() const override;
    COleDateTime GetDatumVyuctovani(const CAoObdobi& obdobi) const override;
    const CAoPracovnik* GetOtevrenyPracovnik() const override;

private:
    const CBoCasovyStav& m_stav;
};
