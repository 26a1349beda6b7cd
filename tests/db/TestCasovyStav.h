#pragma once

// A period state whose values a test sets, handed to the data-access object in place of the
// live one.

#include "common/CAoObdobiInline.h"
#include "common/CAoPracovnik.h"
#include "common/CAoSestParam.h"
#include "common/Datum.h"
#include "db/CDaoCasovyStav.h"
#include "platform/COleDateTime.h"

#include <map>

class TestCasovyStav : public CDaoCasovyStav
{
public:
    qint32 GetFirmaId() const override { return firma; }
    QString GetFirmaNazev() const override { return firmaNazev; }
    qint32 GetFirmaOrgId() const override { return org; }
    qint16 GetCisloPrac() const override { return cisloPrac; }
    qint32 GetKonfigInformace() const override { return konfig; }
    qint32 GetUzivatelId() const override { return uzivatel; }
    quint32 GetUzivatelPrava() const override { return prava; }
    quint8 GetJazyk() const override { return jazyk; }
    const CAoSestParam* FindUzivNastaveni(quint16 kodLst) const override
    {
        const auto it = nastaveni.find(kodLst);
        return it != nastaveni.end() ? &it->second : nullptr;
    }
    CAoObdobi GetAktualniObdobi() const override { return aktualni; }
    bool IsObdobiPosunuto() const override { return posunuto; }
    CAoObdobi GetObdobi() const override { return vUziti; }
    COleDateTime GetDatumVyuctovani(const CAoObdobi& obdobi) const override
    {
        const auto it = vyuctovani.find(GetObdobiKod(obdobi));
        return it != vyuctovani.end() ? it->second : InitDatumNull();
    }
    const CAoPracovnik* GetOtevrenyPracovnik() const override
    {
        return otevreny ? &pracovnik : nullptr;
    }

    qint32 firma = 1;
    QString firmaNazev = QStringLiteral("Firma s.r.o.");
    qint32 org = 0;
    qint16 cisloPrac = 0;
    qint32 konfig = 0;
    qint32 uzivatel = 0;
    quint32 prava = 0;
    quint8 jazyk = 1;
    std::map<quint16, CAoSestParam> nastaveni;
    CAoObdobi aktualni{3, 2009};
    bool posunuto = false;
    CAoObdobi vUziti{3, 2009};
    // Settlement dates of the month states, by period key.
    std::map<quint16, COleDateTime> vyuctovani;
    // The employee open in the payroll engine, when `otevreny` is set.
    bool otevreny = false;
    CAoPracovnik pracovnik;
};
