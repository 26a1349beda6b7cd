/*
 * Moves a loan between its stored records and the dialog fields, computes the deductible amount
 * and writes the loan's record back. One of InitProhlaseni, InitMesic and InitZuctovani sets the
 * variant and fills the fields, ending in LoadRodina; they rely on the values of SetDefaults for
 * whatever their sources lack. AfterLoad then recomputes the derived amounts and the month mask,
 * Validate checks the record and the amounts with the payroll engine, and Save stores the record.
 * The getters translate the fields to the stored form, in which zero participants marks a monthly
 * or directly entered amount.
 */
#include "forms/CBoKHypotekaWiz.h"

#include "common/CAoDanRok.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CAoRodinaS.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/MesicniPriznaky.h"
#include "common/Money.h"
#include "forms/CUiCalendarList.h"
#include "payroll/base/CBoDanRokUdaje.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/rules/DanZeMzdy.h"
#include "platform/COleDateTimeInline.h"

namespace {

// Results up to this are the number of questions the engine queued.
constexpr int kMaxVarovani = 255;

bool platneDatum(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

} // namespace

CBoKHypotekaWiz::CBoKHypotekaWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    SetDefaults();
}

// Null while the context has no payroll state; Validate and Save then return 0 without checking or
// storing the loan.
CBoMzdyStroj* CBoKHypotekaWiz::Stroj() const
{
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    return stav ? &stav->GetMzdyStrojRef() : nullptr;
}

void CBoKHypotekaWiz::SetDefaults()
{
    m_obdobi = CAoObdobi();
    m_nRok = 0;
    m_obdobiAkt = CAoObdobi();
    m_nVarianta = kProhlaseni;
    m_bRodina = false;
    m_nCislo = 0;
    m_nMaska = 0;
    m_bUplatnit = 0;
    m_bPrimo = 0;
    m_konec = InitDatumNull();
    m_strKonecSmlouvy.clear();
    m_strUcastnici.clear();
    m_strBanka.clear();
    m_strAdresa.clear();
    m_strZacatekSmlouvy.clear();
    m_strSmlouva.clear();
    m_bRocne = 1;
    m_nUcastniku = 1;
    m_nMesicu = 0;
    m_nSnizUrok = 0;
    m_dRocne = 0.0;
    m_dMesicne = 0.0;
    m_dPrimo = 0.0;
    m_dKonecna = 0.0;
    m_nObrazek = 0;
}

int CBoKHypotekaWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

void CBoKHypotekaWiz::InitRok(const CAoDanRok*, const CAoProhlaseniPolozka* polozka,
                              const CAoObdobi& obdobi)
{
    m_obdobi = obdobi;
    m_nRok = obdobi.rok;
    if (GetKontext().GetCasovyStav())
        m_obdobiAkt = GetKontext().GetAktualniObdobi();
    if (polozka)
        m_nMaska = polozka->obdobi;
    // The claim box follows the flag of the given month alone; a month outside 1 to 12 counts as
    // not claimed.
    m_bUplatnit = obdobi.mesic >= 1 && obdobi.mesic <= 12 &&
                  (GetMesicniPriznak(m_nMaska, obdobi.mesic) & 1) != 0;
}

void CBoKHypotekaWiz::InitProhlaseni(const CAoDanRok* rok, const CAoProhlaseniPolozka* polozka,
                                     const CAoRodinaS* rodina, const CAoObdobi& obdobi)
{
    m_nVarianta = kProhlaseni;
    InitRok(rok, polozka, obdobi);
    if (rodina) {
        m_nCislo = rodina->cislo_prisl;
        m_nSnizUrok = rodina->sniz_urok;
        if (rok) {
            // The participant count doubles as the mode: zero means the stored amount is monthly,
            // any other count that it is annual. A count of 2 with 1200000 stored gives annual
            // 12000 and monthly 0.
            m_bRocne = rok->pocucasthyp != 0;
            m_nUcastniku = rok->pocucasthyp;
            // The year record keeps hundredths; the form shows whole crowns of it.
            const double koruny = rok->hypoteka / 100;
            m_dRocne = m_bRocne ? koruny : 0.0;
            m_dMesicne = m_bRocne ? 0.0 : koruny;
            m_nMesicu = rok->pocmeshyp;
        }
    }
    LoadRodina(rodina);
}

void CBoKHypotekaWiz::InitMesic(const CAoDanRok* rok, const CAoProhlaseniPolozka* polozka,
                                const CAoRodinaS* rodina, const CAoObdobi& obdobi,
                                const CBoMzdaS* mzda)
{
    m_nVarianta = kMesic;
    InitRok(rok, polozka, obdobi);
    if (rodina)
        m_nSnizUrok = rodina->sniz_urok;
    if (mzda) {
        // The wage item carries the claim in its own fields: GetCisloStred gives the loan's
        // number, GetPocJed the months, GetCisloCinnost the participants and GetSazba the amount
        // in hundredths. A rate of 1250050 with zero participants becomes a monthly 12500.50.
        m_nCislo = quint16(mzda->GetCisloStred());
        m_nMesicu = quint8(mzda->GetPocJed());
        m_bRocne = mzda->GetCisloCinnost() != 0;
        m_nUcastniku = quint8(mzda->GetCisloCinnost());
        const double castka = mzda->GetSazba() / 100.0;
        if (m_nUcastniku == 0)
            m_dMesicne = castka;
        else
            m_dRocne = castka;
    }
    LoadRodina(rodina);
}

void CBoKHypotekaWiz::InitZuctovani(const CAoRodinaS* rodina, qint32 uroky, quint8 mesice,
                                    quint8 ucastnici, quint16 rok)
{
    m_nVarianta = kZuctovani;
    m_nRok = rok;
    if (rodina) {
        m_nCislo = rodina->cislo_prisl;
        m_nSnizUrok = rodina->sniz_urok;
        m_dRocne = uroky / 100.0;
        m_nUcastniku = ucastnici;
        m_nMesicu = mesice;
        // Zero participants marks an amount entered directly, which is the final deduction as it
        // stands; otherwise the deduction is computed from interest, months and participants.
        m_bPrimo = ucastnici == 0;
        m_dKonecna = m_bPrimo ? m_dRocne : ComputeOdpocetUrokuRocni(uroky, mesice, ucastnici);
        if (m_bPrimo)
            m_dPrimo = m_dRocne;
    } else {
        // A new loan starts from the defaults whatever the settlement holds, and is claimed
        // to the end of the year.
        m_nMaska = SetMesicniPriznaky(0, 1, 12, 1);
        m_konec = COleDateTime(rok, 12, 1, 0, 0, 0);
    }
    LoadRodina(rodina);
}

// The variant must be set before the call, because it decides the defaults used when there is no
// record.
void CBoKHypotekaWiz::LoadRodina(const CAoRodinaS* rodina)
{
    m_bRodina = rodina != nullptr;
    if (rodina) {
        // An end without a year or with a month outside 1 to 12 becomes a null date, which
        // GetUplatnit and GetMesicDo read as no claim.
        m_konec =
            rodina->sniz_dan.rok == 0 || rodina->sniz_dan.mesic < 1 || rodina->sniz_dan.mesic > 12
                ? InitDatumNull()
                : COleDateTime(rodina->sniz_dan.rok, rodina->sniz_dan.mesic, 1, 0, 0, 0);
        // Inverse of RozdelitSmlouvu: the beginning of the number is kept in titul_za and its last
        // ten characters in rodcislo_ico, so the order of joining matters. The name fields
        // likewise hold the bank and the participants, and titul_pred the address.
        m_strSmlouva = rodina->titul_za + rodina->rodcislo_ico;
        m_strBanka = rodina->jmeno;
        m_strAdresa = rodina->titul_pred;
        m_strUcastnici = rodina->prijmeni_nazev;
        m_nSnizUrok = rodina->sniz_urok;
    } else if (m_nVarianta == kZuctovani) {
        m_nMaska = SetMesicniPriznaky(0, 1, 12, 1);
    } else {
        m_bRocne = 1;
    }
}

void CBoKHypotekaWiz::RozdelitSmlouvu(const QString& smlouva, QString& konec, QString& zacatek)
{
    // Up to ten characters go whole into the end part. A longer number such as 123456789012 gives
    // 3456789012 as the end and 12 as the beginning.
    if (smlouva.size() <= kDelkaKonce) {
        konec = smlouva;
        zacatek.clear();
        return;
    }
    konec = smlouva.right(kDelkaKonce);
    zacatek = smlouva.left(smlouva.size() - kDelkaKonce);
}

CAoObdobi CBoKHypotekaWiz::KonecObdobi() const
{
    if (!platneDatum(m_konec))
        return CAoObdobi();
    return CAoObdobi::InitFromDatum(m_konec);
}

// Returns the entered amount in rounded hundredths, so 1250.5 gives 125050; the figures AfterLoad
// computes from it are not used here.
qint32 CBoKHypotekaWiz::GetCastka() const
{
    if (m_nVarianta == kZuctovani)
        return RoundToLong((m_bPrimo ? m_dPrimo : m_dRocne) * 100);
    return RoundToLong((m_bRocne ? m_dRocne : m_dMesicne) * 100);
}

quint8 CBoKHypotekaWiz::GetPocetMesicu() const
{
    return m_nVarianta == kZuctovani && m_bPrimo ? 12 : m_nMesicu;
}

quint8 CBoKHypotekaWiz::GetPocetUcastniku() const
{
    // Zero is the stored mark of a monthly or direct amount, the same one InitProhlaseni and
    // InitZuctovani read back.
    if (m_nVarianta == kZuctovani ? m_bPrimo != 0 : m_bRocne == 0)
        return 0;
    return m_nUcastniku;
}

qint32 CBoKHypotekaWiz::GetUplatnit() const
{
    if (!platneDatum(m_konec) || m_konec.GetYear() < GetKontext().GetRok())
        return 0;
    return m_bUplatnit;
}

// Last claimed month within the year in use: an end in May of that year gives 5, one in a later
// year 12, and an earlier or null end 0.
quint8 CBoKHypotekaWiz::GetMesicDo() const
{
    if (!platneDatum(m_konec) || m_konec.GetYear() < GetKontext().GetRok())
        return 0;
    if (m_konec.GetYear() > GetKontext().GetRok())
        return 12;
    return quint8(m_konec.GetMonth());
}

void CBoKHypotekaWiz::AfterLoad()
{
    if (m_nVarianta == kZuctovani) {
        m_dKonecna = m_bPrimo ? m_dPrimo
                              : ComputeOdpocetUrokuRocni(RoundToLong(m_dRocne * 100), m_nMesicu,
                                                         m_nUcastniku);
        return;
    }
    // Only the annual mode derives the monthly amount; in the monthly mode it is the user's input
    // and must not be overwritten.
    if (m_bRocne)
        m_dMesicne = ComputeOdpocetUrokuMesicni(RoundToLong(m_dRocne * 100), m_nMesicu,
                                                m_nUcastniku, m_nRok);
    if (m_nVarianta == kMesic)
        m_nObrazek = m_bUplatnit ? kBmpZaskrtnuto : kBmpNezaskrtnuto;
    if (m_nVarianta != kProhlaseni || m_obdobi.mesic < 1 || m_obdobi.mesic > 12)
        return;
    const int doMesice = GetMesicDo();
    const int hodnota = GetUplatnit() == 1 ? 1 : 0;
    if (doMesice == 0) {
        m_nMaska = SetMesicniPriznaky(m_nMaska, m_obdobi.mesic, 12, hodnota);
        return;
    }
    // With March current, the claim ticked and an end in September, months 3 to 9 are set and 10
    // to 12 cleared, while January and February keep their flags.
    m_nMaska = SetMesicniPriznaky(m_nMaska, m_obdobi.mesic, doMesice, hodnota);
    if (doMesice < 12)
        m_nMaska = SetMesicniPriznaky(m_nMaska, doMesice + 1, 12, 0);
}

void CBoKHypotekaWiz::FillMesice(CUiCalendarList& list) const
{
    const CBoMzdyStroj* stroj = Stroj();
    const CAoObdobi nastup = stroj ? stroj->GetObdobiNastupu() : CAoObdobi();
    // The row starts with the month of the employee's start in the year, else January.
    const quint8 prvni = nastup.rok == m_obdobi.rok ? quint8(nastup.mesic - 1) : 0;
    list.SetMonthsValue(prvni, m_obdobi.mesic, m_obdobiAkt.mesic, quint32(m_nMaska));
    list.Refresh();
}

int CBoKHypotekaWiz::SetupControl(IKontrolaOkno* okno, int, int)
{
    // The month row and the picture of the claim are drawn by the window from the fields.
    return IsWindowValid(okno) ? 1 : 0;
}

int CBoKHypotekaWiz::OnRocne(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0)
        return 0;
    if (m_bRocne)
        m_nUcastniku = 1;
    return 0;
}

int CBoKHypotekaWiz::OnPrimo(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0)
        return 0;
    // Zero participants would mark the amount as direct again, so leaving that mode needs a count
    // of its own.
    if (!m_bPrimo)
        m_nUcastniku = 1;
    return 0;
}

int CBoKHypotekaWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    CBoMzdyStroj* stroj = Stroj();
    if (!stroj)
        return 0;
    const CAoObdobi konec = KonecObdobi();
    RozdelitSmlouvu(m_strSmlouva, m_strKonecSmlouvy, m_strZacatekSmlouvy);
    CBoRodinaUdaje udaje;
    udaje.rodcislo_ico = m_strKonecSmlouvy;
    udaje.prijmeni_nazev = m_strUcastnici;
    udaje.jmeno = m_strBanka;
    udaje.pomer = CAoRodinaS::kVeritel;
    udaje.sniz_dan = konec;
    const auto pos = stroj->FindPolozkaId(m_nCislo);
    // A matching number is not enough: the record found is passed as the existing one only when
    // the dialog was opened on a record.
    const CAoRodinaS* existujici = m_bRodina && pos != stroj->m_rodina.end() ? &*pos : nullptr;
    // Questions left from an earlier check would otherwise be taken for results of this one.
    stroj->GetVarovani().clear();
    const int vysledek = stroj->ValidateReliefItem(existujici, true, udaje);
    if (vysledek > kMaxVarovani)
        return vysledek;
    if (vysledek != 0) {
        // The question of a missing claim end: confirming it saves without the amount checks.
        for (const qint32 kod : stroj->GetVarovani())
            AddResult(kod);
        stroj->GetVarovani().clear();
        return 0;
    }
    CBoHypotekaUdaje hypoteka;
    hypoteka.hypoteka = GetCastka();
    hypoteka.pocmeshyp = GetPocetMesicu();
    hypoteka.pocucasthyp = GetPocetUcastniku();
    return m_nVarianta == kZuctovani ? stroj->CheckHypotekaMinula(true, hypoteka)
                                     : stroj->CheckHypoteka(true, hypoteka);
}

int CBoKHypotekaWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    RozdelitSmlouvu(m_strSmlouva, m_strKonecSmlouvy, m_strZacatekSmlouvy);
    const CAoObdobi konec = KonecObdobi();
    CBoMzdyStroj* stroj = Stroj();
    if (m_nVarianta == kMesic || !stroj)
        return 0;
    // A loan has no birth date: the record keeps the first day of 1970.
    const CAoRodinaS zaznam(m_nCislo, m_strKonecSmlouvy, COleDateTime(1970, 1, 1, 0, 0, 0), 0, 1,
                            m_strUcastnici, m_strBanka, m_strAdresa, m_strZacatekSmlouvy,
                            CAoRodinaS::kVeritel, konec, m_nSnizUrok);
    const auto pos = stroj->FindPolozkaId(m_nCislo);
    // A loaded record that is no longer in the list falls through and is added again under a new
    // number.
    if (m_bRodina && pos != stroj->m_rodina.end())
        return stroj->UpdateReliefItem(pos, zaznam, true, false);
    quint16 cislo = 0;
    const int vysledek = stroj->AddReliefItem(cislo, zaznam, true, false);
    // Keeping the new number and marking the record as present makes a repeated Save update it
    // instead of adding a second one. On failure both stay unchanged.
    if (vysledek == 0) {
        m_nCislo = cislo;
        m_bRodina = true;
    }
    return vysledek;
}
