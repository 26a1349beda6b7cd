#pragma once

#include "forms/CAoKSrazkaAData.h"
#include "forms/CAoKSrazkaOData.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CBoKAdrBankSWiz.h"
#include "forms/CBoKOrgDataSWiz.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <list>

class CAoObdobi;
class CAoPracPomerS;
class CBoMzdyStroj;

// The health insurer of the processed month on the first page of the health insurance sheet:
// the current insurer, or, when a change applies from this month, the insurer of the month
// before, with the day the employee was (or is to be) registered with or deregistered from
// it. The clerk may correct the insurer, the number and the kind; they are written back as the
// current insurer, whatever change is recorded.
class CBoKZdravpoj1Wiz : public CAoKontrolaData
{
public:
    static constexpr int kIdDruhPojistence = 4192;
    static constexpr int kIdRegistrace = 4197;
    static constexpr int kMaxCislo = 10;
    // Captions of the insurer frame.
    static constexpr int kTextTentoMesic = 5929;
    static constexpr int kTextMinulyMesic = 5928;
    // Registration states: nothing, deregistered, registered, to be deregistered.
    enum Registrace : quint8
    {
        kBez = 0,
        kOdhlasen = 1,
        kPrihlasen = 2,
        kOdhlasit = 3
    };

    CBoKZdravpoj1Wiz(qint32 id, const CAoParamDDX& param);
    // As the page's validation map builds it (no data object).
    CBoKZdravpoj1Wiz(void*, qint32 id, const CAoParamDDX& param) : CBoKZdravpoj1Wiz(id, param) {}

    void SetDefaults() override;
    // Fills the page from the open employee's month; nothing without an engine or a month.
    void LoadPracovnik(CBoMzdyStroj* stroj);
    // The insurer chosen in the organisation picker; the registration data stay.
    void SetPojistovna(qint32 org);
    // The month records a change valid from this month (whatever the new insurer).
    bool IsZmenaVMesici() const;
    // The same, and the change names an insurer.
    bool IsNovaPojistovnaVMesici() const;

    int Validate(int) override { return 0; }
    // Writes the current insurer (a read-only page writes nothing); always 0.
    int Save(int mode) override;
    int ClearResults() override;
    void AfterLoad() override {}
    // The kind and registration-state combo boxes, when empty.
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // Relation searches over the month `obdobi`: the latest end of the relations that end in
    // it, failing when one covers the month wholly or goes on past it; the earliest start of
    // those that begin in it, failing when one covers the month wholly. A failed search leaves
    // the date empty.
    static bool FindDatumUkonceni(const std::list<CAoPracPomerS>& pomery, COleDateTime& datum,
                                  const CAoObdobi& obdobi);
    static bool FindDatumNastupu(const std::list<CAoPracPomerS>& pomery, COleDateTime& datum,
                                 const CAoObdobi& obdobi);

    qint32 GetPojistovna() const { return m_pojistovna; }

    CAoKSrazkaAData m_adresa;
    CBoKAdrBankSWiz m_adresaWiz;
    CAoKSrazkaOData m_organizace;
    CBoKOrgDataSWiz m_organizaceWiz;
    QString m_adresaText;
    QString m_cisloPojistence;
    QString m_bankaText;
    QString m_popisek;
    quint8 m_druhPojistence = 0;
    quint8 m_registrace = kBez;
    COleDateTime m_datumRegistrace;

private:
    void NacistPojistovnu(qint32 org);

    CBoMzdyStroj* m_stroj = nullptr;
    qint32 m_pojistovna = 0;
    bool m_cizinec = false;
    bool m_odhlaseni = false;
    bool m_prihlaseni = false;
};

// The helpers the health insurance forms share: the payroll engine and the period of a form
// context, the relations' combined position against the processed month, and the recorded
// change.
namespace zdravpoj {
// The payroll engine of the context's period state; null without one.
CBoMzdyStroj* Stroj(const CBoFormKontext& kontext);
// The context's period in use (the selected past period, else the current one).
CAoObdobi Obdobi(const CBoFormKontext& kontext);
struct Zmena
{
    qint32 pojistovna = 0;
    QString cislo;
    bool cizinec = false;
    bool tentoMesic = false;
};
// The change recorded in the month the engine chooses; empty without one.
Zmena GetZmena(CBoMzdyStroj* stroj);
} // namespace zdravpoj
