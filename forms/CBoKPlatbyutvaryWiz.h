#pragma once

#include "forms/CAoKSrazkaAData.h"
#include "forms/CAoKSrazkaOData.h"
#include "forms/CBoKAdrBankSWiz.h"
#include "forms/CBoKOrgDataSWiz.h"
#include "forms/CBoKPlatbaZaklad.h"

#include <QString>
#include <QtGlobal>

// A unit's payment of one liability: as the firm's, but each of method, due day and priority
// may defer to the firm's row (100), and some liabilities name the unit's own payee.
class CBoKPlatbyutvaryWiz : public CBoKPlatbaZaklad
{
public:
    static constexpr int kIdBanka = 2245;
    static constexpr int kIdZdroj = 2516;
    static constexpr int kIdStred = 2238;
    static constexpr int kIdCinnost = 2240;
    static constexpr int kIdZakazka = 2241;
    static constexpr quint16 kVychoziPriorita = 9;

    CBoKPlatbyutvaryWiz(void*, qint32 id, const CAoParamDDX& param);

    // The unit's row of the payment code.
    void LoadPlatba(quint16 kod, qint32 utvar);
    int Save(int mode) override;

protected:
    bool CistRadek(Radek& radek) const override;

public:
    void SetDefaults() override;

    // The payee: its name, address and account into the payee lines; 0 for none.
    void SetPrijemce(qint32 org);
    // Whether the liability is paid to a payee of the unit's own choice, and the organisation
    // kind the payee is picked from (0 for a liability without a payee).
    static bool MaPrijemce(quint16 kod) { return GetDruhPrijemce(kod) != 0; }
    static quint8 GetDruhPrijemce(quint16 kod);

    qint32 m_utvar = 0;
    QString m_utvarText;
    QString m_prijemce1;
    QString m_prijemce2;

    CAoKSrazkaAData m_prijemceAdresa;
    CBoKAdrBankSWiz m_prijemceAdresaWiz;
    CAoKSrazkaOData m_prijemceOrg;
    CBoKOrgDataSWiz m_prijemceOrgWiz;
};
