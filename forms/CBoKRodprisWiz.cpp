/*
 * Holds the edited state of one relief subject and turns it into a family record and a month mask.
 * One of the Init methods copies the declaration entry and the family record into the fields and
 * sets the variant. The change handlers and AfterLoad then keep the birth number, birth date, sex,
 * claim end and months consistent with each other. Validate puts the result through the engine's
 * check, and Save adds or updates the record in the engine's family list. The mask is kept in
 * m_nMaska only; Save does not pass it to the engine.
 */
#include "forms/CBoKRodprisWiz.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CAoRodinaS.h"
#include "common/Datum.h"
#include "common/MesicniPriznaky.h"
#include "common/RodneCislo.h"
#include "forms/CUiCalendarList.h"
#include "payroll/base/CBoDanRokUdaje.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/COleDateTimeInline.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Results up to this are the number of questions the engine queued.
constexpr int kRodprisMaxVarovani = 255;

// A null date (nothing entered) and an invalid one both fail here. Where the two must be told
// apart, as in KontrolaRodCisla, the status is read directly.
bool rodprisPlatneDatum(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

} // namespace

// The Shift key is asked for through a callable, so RozsahZmeny sees its state at the moment of
// the change; with an empty callable no range is extended.
CBoKRodprisWiz::CBoKRodprisWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param),
      m_shift([] { return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier); })
{
    SetDefaults();
}

// Null when the context has no time state. The checks and Save then return 0 without doing
// anything.
CBoMzdyStroj* CBoKRodprisWiz::Stroj() const
{
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    return stav ? &stav->GetMzdyStrojRef() : nullptr;
}

void CBoKRodprisWiz::SetDefaults()
{
    m_nVarianta = kProhlaseni;
    m_nRok = 0;
    m_obdobi = CAoObdobi();
    m_obdobiAkt = CAoObdobi();
    m_nCislo = 0;
    m_nDruh = 0;
    m_nMaska = 0;
    m_konec = InitDatumNull();
    m_strRodCislo.clear();
    m_datumNarozeni = InitDatumNull();
    m_bBezRodCisla = 0;
    m_nPohlavi = kPohlaviMuz;
    m_strPrijmeni.clear();
    m_strJmeno.clear();
    m_strTitulPred.clear();
    m_strTitulZa.clear();
    m_strPsc.clear();
    m_bUplatnit = 0;
    m_bZtpp = 0;
    m_nSnizUrok = 0;
    m_bRodina = false;
    m_nPlatnost = 0;
    m_anUplatnit.fill(0);
    m_anZtpp.fill(0);
    m_anUplatnitPred.fill(0);
    m_anZtppPred.fill(0);
    // Index of the month changed last in each row, from 0 for January, so "no month yet" has to be
    // -1.
    m_nPosledniUplatnit = -1;
    m_nPosledniZtpp = -1;
    m_nVysledek = 0;
    m_nVolba = kVolbaVysledek;
}

// Besides the results this drops the loaded subject, so an Init method has to run again before the
// controller is used.
int CBoKRodprisWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

// Decides more than the wording of the form: only a person has a birth date, a sex and a ZTP/P
// claim, and the record's titul_za holds a title for a person but the postcode (m_strPsc) for
// other subjects.
bool CBoKRodprisWiz::IsOsoba() const
{
    return m_nDruh == CAoRodinaS::kDite || m_nDruh == CAoRodinaS::kDiteZtpp ||
           m_nDruh == CAoRodinaS::kManzel || m_nDruh == CAoRodinaS::kManzelZtpp;
}

// The common base of the Init methods: the others call it first and then overwrite the variant and
// the month flags. Without a family record it returns early and leaves the names, birth data and
// number untouched, so it relies on SetDefaults having run.
void CBoKRodprisWiz::InitProhlaseni(const CAoProhlaseniPolozka* polozka, const CAoRodinaS* rodina,
                                    quint8 druh, const CAoObdobi& obdobi)
{
    m_nVarianta = kProhlaseni;
    m_obdobi = obdobi;
    m_nRok = obdobi.rok;
    if (GetKontext().GetCasovyStav())
        m_obdobiAkt = GetKontext().GetAktualniObdobi();
    // The kind stored in the record wins; the passed one counts only for a new subject.
    m_nDruh = rodina ? rodina->pomer : druh;
    if (polozka)
        m_nMaska = polozka->obdobi;
    // A period without a month of 1 to 12 gives 0, which means not claimed.
    const int hodnota =
        obdobi.mesic >= 1 && obdobi.mesic <= 12 ? GetMesicniPriznak(m_nMaska, obdobi.mesic) : 0;
    m_bUplatnit = hodnota != 0;
    m_bRodina = rodina != nullptr;
    if (!rodina) {
        // A new subject is claimed from the declaration's month to the end of the year.
        m_bUplatnit = 1;
        m_konec = COleDateTime(obdobi.rok, 12, 1, 0, 0, 0);
        return;
    }
    m_nCislo = rodina->cislo_prisl;
    m_bZtpp = rodina->pomer == CAoRodinaS::kDiteZtpp || rodina->pomer == CAoRodinaS::kManzelZtpp;
    // A record without a usable end month is shown as a null date; KonecObdobi turns it back into
    // an empty period on saving.
    m_konec = rodina->sniz_dan.rok == 0 || rodina->sniz_dan.mesic < 1 || rodina->sniz_dan.mesic > 12
                  ? InitDatumNull()
                  : COleDateTime(rodina->sniz_dan.rok, rodina->sniz_dan.mesic, 1, 0, 0, 0);
    m_strRodCislo = rodina->rodcislo_ico;
    m_datumNarozeni = rodina->datum_narozeni;
    m_bBezRodCisla = rodina->nema_rodcis;
    m_nPohlavi = rodina->pohlavi == kPohlaviZena ? kPohlaviZena : kPohlaviMuz;
    m_strPrijmeni = rodina->prijmeni_nazev;
    m_strJmeno = rodina->jmeno;
    m_strTitulPred = rodina->titul_pred;
    // One record field serves two purposes, and Zaznam writes it back by the same test.
    if (IsOsoba())
        m_strTitulZa = rodina->titul_za;
    else
        m_strPsc = rodina->titul_za;
    m_nSnizUrok = rodina->sniz_urok;
}

// Opens the subject with a flag for each month instead of one claim end. The variant is set after
// InitProhlaseni because that call sets its own.
void CBoKRodprisWiz::InitJinyPlatce(const CAoProhlaseniPolozka* polozka, const CAoRodinaS* rodina,
                                    quint8 druh, qint32 platnost, quint16 rok)
{
    InitProhlaseni(polozka, rodina, druh, CAoObdobi(1, rok));
    m_nVarianta = kJinyPlatce;
    m_nPlatnost = platnost;
    m_nMaska = polozka ? polozka->obdobi : 0;
    for (int i = 0; i < 12; ++i) {
        // A month's value is 0 for no claim, 1 for a claim and 2 for a claim with ZTP/P, so a 2
        // ticks both rows.
        const int hodnota = GetMesicniPriznak(m_nMaska, i + 1);
        m_anUplatnit[i] = hodnota != 0 ? 1 : 0;
        m_anZtpp[i] = hodnota == 2 ? 1 : 0;
    }
    // The copies are what AfterLoad compares with; without them the loaded months would be taken
    // for changes by the user.
    m_anUplatnitPred = m_anUplatnit;
    m_anZtppPred = m_anZtpp;
}

// No declaration entry is passed on, so the mask and both month rows come from `maska`, while
// `vysledek` is kept apart for GetObrazekVysledku.
void CBoKRodprisWiz::InitZuctovani(const CAoRodinaS* rodina, quint8 druh, qint32 vysledek,
                                   qint32 maska, quint16 rok, bool oprava)
{
    InitProhlaseni(nullptr, rodina, druh, CAoObdobi(1, rok));
    m_nVarianta = kZuctovani;
    m_nPlatnost = 0x00FFFFFF;
    m_nVysledek = vysledek;
    // Only a child or a school can start with the correction chosen; other kinds keep the choice
    // they had.
    if (m_nDruh == CAoRodinaS::kDite || m_nDruh == CAoRodinaS::kDiteZtpp ||
        m_nDruh == CAoRodinaS::kSkola)
        m_nVolba = oprava ? kVolbaOprava : kVolbaVysledek;
    m_nMaska = maska;
    for (int i = 0; i < 12; ++i) {
        const int hodnota = GetMesicniPriznak(m_nMaska, i + 1);
        m_anUplatnit[i] = hodnota != 0 ? 1 : 0;
        m_anZtpp[i] = hodnota == 2 ? 1 : 0;
    }
    m_anUplatnitPred = m_anUplatnit;
    m_anZtppPred = m_anZtpp;
}

// Edits the flags of a single month. The outcome is left in m_nMaska by AfterLoad, and Save stores
// nothing in this variant.
void CBoKRodprisWiz::InitMesic(const CAoProhlaseniPolozka* polozka, const CAoRodinaS& rodina,
                               const CAoObdobi& obdobi)
{
    InitProhlaseni(polozka, &rodina, rodina.pomer, obdobi);
    m_nVarianta = kMesic;
    const int hodnota =
        obdobi.mesic >= 1 && obdobi.mesic <= 12 ? GetMesicniPriznak(m_nMaska, obdobi.mesic) : 0;
    m_bUplatnit = hodnota != 0 ? 1 : 0;
    // InitProhlaseni took ZTP/P from the record's kind; here the month decides. A kDiteZtpp child
    // whose month holds 1 is shown claimed without ZTP/P.
    m_bZtpp = IsOsoba() && (hodnota & 2) != 0 ? 1 : 0;
}

// Months that are not valid keep their value. A call that changes several months makes the next
// RozsahZmeny forget its starting month.
void CBoKRodprisWiz::NastavMesice(std::array<qint32, 12>& radek, qint32 hodnota) const
{
    for (int i = 0; i < 12; ++i)
        if (IsMesicPlatny(i))
            radek[i] = hodnota;
}

// ZTP/P takes precedence over the plain claim and is ignored for a subject that is not a person.
// January claimed and February with ZTP/P give the values 1 and 2. The rows count months from 0,
// the mask from 1.
qint32 CBoKRodprisWiz::GetMaskaMesicu() const
{
    qint32 maska = 0;
    for (int i = 0; i < 12; ++i) {
        const int hodnota = IsOsoba() && m_anZtpp[i] ? 2 : m_anUplatnit[i] ? 1 : 0;
        maska = SetMesicniPriznak(maska, i + 1, hodnota);
    }
    return maska;
}

// The ZTP/P box chooses between the two kinds of a child or a spouse, so ticking it changes the
// kind of the stored record. Other kinds pass through unchanged.
quint8 CBoKRodprisWiz::GetDruhZaznamu() const
{
    if (m_nDruh == CAoRodinaS::kDite || m_nDruh == CAoRodinaS::kDiteZtpp)
        return m_bZtpp ? CAoRodinaS::kDiteZtpp : CAoRodinaS::kDite;
    if (m_nDruh == CAoRodinaS::kManzel || m_nDruh == CAoRodinaS::kManzelZtpp)
        return m_bZtpp ? CAoRodinaS::kManzelZtpp : CAoRodinaS::kManzel;
    return m_nDruh;
}

CAoObdobi CBoKRodprisWiz::KonecObdobi() const
{
    if (!rodprisPlatneDatum(m_konec))
        return CAoObdobi();
    return CAoObdobi::InitFromDatum(m_konec);
}

// Except in the single-month variant, a claim counts only if its end is entered and does not lie
// before the year in use, even when the box is ticked.
qint32 CBoKRodprisWiz::IsUplatnit() const
{
    if (m_nVarianta == kMesic)
        return m_bUplatnit;
    if (!rodprisPlatneDatum(m_konec) || m_konec.GetYear() < GetKontext().GetRok())
        return 0;
    return m_bUplatnit;
}

// The last claimed month within the year in use, 0 when there is none. With 2024 in use, an end in
// May 2024 gives 5, one in February 2026 gives 12 and one in November 2023 gives 0.
quint8 CBoKRodprisWiz::GetMesicDo() const
{
    if (!rodprisPlatneDatum(m_konec) || m_konec.GetYear() < GetKontext().GetRok())
        return 0;
    if (m_konec.GetYear() > GetKontext().GetRok())
        return 12;
    return quint8(m_konec.GetMonth());
}

// Brings the fields into line after each load from the form. With month rows, the Shift ranges are
// filled first, then the two rows are reconciled, and only then are the copies renewed, because
// both earlier steps need the previous state.
void CBoKRodprisWiz::AfterLoad()
{
    if (IsPoMesicich()) {
        RozsahZmeny(m_anUplatnit, m_anUplatnitPred, m_nPosledniUplatnit);
        RozsahZmeny(m_anZtpp, m_anZtppPred, m_nPosledniZtpp);
        // A ZTP/P month is a claimed month; clearing the claim clears its ZTP/P.
        for (int i = 0; i < 12; ++i) {
            // The previous claim tells which box was changed. If the month was claimed before, the
            // claim has just been cleared and ZTP/P goes with it; if not, ZTP/P has just been
            // ticked and brings the claim.
            if (!m_anZtpp[i] || m_anUplatnit[i])
                continue;
            if (m_anUplatnitPred[i])
                m_anZtpp[i] = 0;
            else
                m_anUplatnit[i] = 1;
        }
        m_anUplatnitPred = m_anUplatnit;
        m_anZtppPred = m_anZtpp;
        m_nMaska = GetMaskaMesicu();
    }
    OdvoditZRodCisla();
    if (IsPoMesicich())
        return;
    if (!m_bUplatnit)
        m_bZtpp = 0;
    if (m_nVarianta == kMesic) {
        // The period's month alone takes the flags.
        if (m_obdobi.mesic >= 1 && m_obdobi.mesic <= 12)
            m_nMaska = SetMesicniPriznak(m_nMaska, m_obdobi.mesic,
                                         m_bUplatnit ? (IsOsoba() && m_bZtpp ? 2 : 1) : 0);
        return;
    }
    if (m_obdobi.mesic < 1 || m_obdobi.mesic > 12)
        return;
    // The months the confirmed claim would give: from the declaration's month to its end.
    const int doMesice = GetMesicDo();
    const int hodnota = IsUplatnit() == 1 ? (m_bZtpp ? 2 : 1) : 0;
    // From the declaration's month 3 with an end in August, months 3 to 8 take the value, the next
    // step clears 9 to 12, and months 1 and 2 stay as they were. With no end in the year, 3 to 12
    // are all cleared.
    m_nMaska = SetMesicniPriznaky(m_nMaska, m_obdobi.mesic, doMesice == 0 ? 12 : doMesice,
                                  doMesice == 0 ? 0 : hodnota);
    if (doMesice != 0 && doMesice < 12)
        m_nMaska = SetMesicniPriznaky(m_nMaska, doMesice + 1, 12, 0);
}

// Finds the month that differs from `pred` and, with Shift held, gives its value to the months
// between it and the one changed before. After February (index 1), a Shift click on June (5) fills
// indexes 2 to 4, skipping months that are not valid.
void CBoKRodprisWiz::RozsahZmeny(std::array<qint32, 12>& radek, const std::array<qint32, 12>& pred,
                                 int& posledni) const
{
    int zmena = -1;
    int zmen = 0;
    for (int i = 0; i < 12; ++i)
        if ((radek[i] != 0) != (pred[i] != 0)) {
            zmena = i;
            ++zmen;
        }
    if (zmen == 0)
        return;
    // Setting or clearing the whole row is no click to extend from.
    if (zmen > 1) {
        posledni = -1;
        return;
    }
    // Both ends must now hold the same value, and neighbouring months have nothing between them to
    // fill.
    const bool rozsah = posledni >= 0 && m_shift && m_shift() && std::abs(zmena - posledni) > 1 &&
                        (radek[posledni] != 0) == (radek[zmena] != 0);
    if (rozsah) {
        const int od = std::min(zmena, posledni);
        const int po = std::max(zmena, posledni);
        for (int i = od + 1; i < po; ++i)
            if (IsMesicPlatny(i))
                radek[i] = radek[zmena];
    }
    posledni = zmena;
}

// `mesic` counts from 0 here; an index outside the year gets the same picture as a month that is
// not valid.
int CBoKRodprisWiz::GetObrazekMesice(int mesic, bool ztpp) const
{
    if (mesic < 0 || mesic >= 12 || !IsMesicPlatny(mesic))
        return kBmpNeplatny;
    if (ztpp)
        return m_anZtpp[std::size_t(mesic)] ? kBmpZtpp : kBmpBezZtpp;
    return m_anUplatnit[std::size_t(mesic)] ? kBmpUplatneno : kBmpNeuplatneno;
}

// Reads the result mask given to InitZuctovani, so the picture does not follow the user's changes
// in the month rows.
int CBoKRodprisWiz::GetObrazekVysledku(int mesic) const
{
    switch (GetMesicniPriznak(m_nVysledek, mesic + 1)) {
    case 1:
        return kBmpUplatneno;
    case 2:
        return kBmpZtpp;
    default:
        return kBmpNeuplatneno;
    }
}

void CBoKRodprisWiz::FillMesice(CUiCalendarList& list) const
{
    const CBoMzdyStroj* stroj = Stroj();
    const CAoObdobi nastup = stroj ? stroj->GetObdobiNastupu() : CAoObdobi();
    // Number of months before the employee's start when it falls in the shown year: a start in May
    // gives 4, a start in another year 0.
    const quint8 prvni = nastup.rok == m_obdobi.rok ? quint8(nastup.mesic - 1) : 0;
    list.SetMonthsValue(prvni, m_obdobi.mesic, m_obdobiAkt.mesic, quint32(m_nMaska));
    list.Refresh();
}

int CBoKRodprisWiz::SetupControl(IKontrolaOkno* okno, int, int)
{
    return IsWindowValid(okno) ? 1 : 0;
}

// Builds the whole record from the fields, the reverse of InitProhlaseni. Save calls
// NastavKonecZMesicu beforehand, since the claim end is read here.
CAoRodinaS CBoKRodprisWiz::Zaznam() const
{
    const bool osoba = IsOsoba();
    // A school has no birth date: the record keeps the first day of 1970.
    const COleDateTime narozeni = osoba ? m_datumNarozeni : COleDateTime(1970, 1, 1, 0, 0, 0);
    return CAoRodinaS(m_nCislo, m_strRodCislo, narozeni, osoba ? m_nPohlavi : quint8(0),
                      quint8(m_bBezRodCisla != 0), m_strPrijmeni, m_strJmeno, m_strTitulPred,
                      osoba ? m_strTitulZa : m_strPsc, GetDruhZaznamu(), KonecObdobi(),
                      m_nSnizUrok);
}

// With month rows the claim end is not typed but is the last claimed month: claims from January to
// September give 1 September of m_nRok, and no claim gives a null date. An existing child or
// school keeps the end of its record, which may reach beyond this year. Validate and Save both
// call this, and repeating it changes nothing.
void CBoKRodprisWiz::NastavKonecZMesicu()
{
    if (!IsPoMesicich())
        return;
    const bool manzel = m_nDruh == CAoRodinaS::kManzel || m_nDruh == CAoRodinaS::kManzelZtpp;
    if (m_bRodina && !manzel)
        return;
    m_konec = InitDatumNull();
    for (int i = 11; i >= 0; --i) {
        if (m_anUplatnit[i]) {
            m_konec = COleDateTime(m_nRok, i + 1, 1, 0, 0, 0);
            break;
        }
    }
}

int CBoKRodprisWiz::OnKonec(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    // Must be taken before ExchangeValue, which overwrites m_konec; a refused end is put back from
    // it.
    const COleDateTime predtim = m_konec;
    if (ExchangeValue(smer, hodnota, typ, pole) == 0 || !rodprisPlatneDatum(m_konec))
        return 0;
    // The months before the declaration's month are computed already; the claim cannot end
    // before the last of them that took it.
    int posledni = 0;
    for (int mesic = 1; mesic < m_obdobi.mesic && mesic <= 12; ++mesic)
        if (GetMesicniPriznak(m_nMaska, mesic) != 0)
            posledni = mesic;
    // No earlier month is claimed, so there is nothing to protect here; Validate still refuses a
    // claim that ends before the declaration's month.
    if (posledni == 0)
        return 0;
    const int rok = m_konec.GetYear();
    // With the declaration in June and January to April claimed, an end in March is refused and
    // one in April is accepted.
    if (rok < m_obdobi.rok || (rok == m_obdobi.rok && m_konec.GetMonth() < posledni)) {
        m_konec = predtim;
        return kChybaKonecSnizit;
    }
    return 0;
}

int CBoKRodprisWiz::OnUplatnit(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0)
        return 0;
    // Proposes the month of the 18th birthday, but only while no end is entered: a birth on 14 May
    // 2010 gives 1 May 2028.
    if (IsOsoba() && !rodprisPlatneDatum(m_konec) && rodprisPlatneDatum(m_datumNarozeni))
        m_konec =
            COleDateTime(m_datumNarozeni.GetYear() + 18, m_datumNarozeni.GetMonth(), 1, 0, 0, 0);
    return 0;
}

// Null stands for a subject not stored yet. The number alone is not enough, because a new subject
// has m_nCislo 0 until Save gives it one; m_bRodina has to agree.
const CAoRodinaS* CBoKRodprisWiz::Existujici(CBoMzdyStroj& stroj) const
{
    const auto pos = stroj.FindPolozkaId(m_nCislo);
    return m_bRodina && pos != stroj.m_rodina.end() ? &*pos : nullptr;
}

// Does nothing for a person marked as having no birth number, so the typed date and sex stand. A
// number that yields no date or no sex leaves that field as it was.
void CBoKRodprisWiz::OdvoditZRodCisla()
{
    if (!IsOsoba() || m_bBezRodCisla)
        return;
    // A birth number carries the birth date and, in its month, the sex.
    const COleDateTime datum = DatumFromRodneCislo(m_strRodCislo);
    if (rodprisPlatneDatum(datum))
        m_datumNarozeni = datum;
    if (const quint8 pohlavi = PohlaviZRodnehoCisla(m_strRodCislo))
        m_nPohlavi = pohlavi;
}

// Checks the number while the form is still being filled in. The result is either an error above
// 255 or the number of questions, which stay in the engine's queue for the caller; Validate
// instead moves them to the results.
int CBoKRodprisWiz::KontrolaRodCisla()
{
    CBoMzdyStroj* stroj = Stroj();
    if (!stroj || m_strRodCislo.isEmpty())
        return 0;
    // Only what belongs to the number: the names and the claim end are checked at the
    // confirmation, so that they can still be typed after it.
    CBoRodinaUdaje udaje;
    udaje.rodcislo_ico = m_strRodCislo;
    udaje.nema_rodcis = quint8(m_bBezRodCisla != 0);
    udaje.pomer = GetDruhZaznamu();
    // A birth date not typed yet is asked for at the confirmation.
    if (m_datumNarozeni.GetStatus() != COleDateTime::null)
        udaje.datum_narozeni = m_datumNarozeni;
    // Questions left from an earlier check would otherwise mix with those of this one.
    stroj->GetVarovani().clear();
    const int vysledek = stroj->ValidateReliefItem(Existujici(*stroj), false, udaje);
    // An error stands alone: the questions queued before it are not asked.
    if (vysledek > kRodprisMaxVarovani)
        stroj->GetVarovani().clear();
    return vysledek;
}

int CBoKRodprisWiz::OnRodneCislo(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                 const KontrolaPole& pole)
{
    // An unchanged number (the control reports the end of editing more than once) does nothing.
    if (ExchangeValue(smer, hodnota, typ, pole) == 0)
        return 0;
    // The date and sex have to be derived first, as the check reads the date from m_datumNarozeni.
    OdvoditZRodCisla();
    return KontrolaRodCisla();
}

// Switches between a number that determines the date and sex and a typed date and sex that supply
// the number's beginning. Only the first six characters are replaced, so an ending already typed
// is kept: for a man born on 14 May 2010, 0000001234 becomes 1005141234.
int CBoKRodprisWiz::OnBezRodCisla(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                  const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0)
        return 0;
    if (!m_bBezRodCisla) {
        // The date and the sex follow from the number again; a number that holds no date
        // takes the date part of the date and the sex typed while there was none.
        if (rodprisPlatneDatum(DatumFromRodneCislo(m_strRodCislo)))
            OdvoditZRodCisla();
        else if (rodprisPlatneDatum(m_datumNarozeni))
            m_strRodCislo = ZacatekRodnehoCisla(m_datumNarozeni, m_nPohlavi) + m_strRodCislo.mid(6);
    } else if (m_strRodCislo.isEmpty() && rodprisPlatneDatum(m_datumNarozeni)) {
        m_strRodCislo = ZacatekRodnehoCisla(m_datumNarozeni, m_nPohlavi);
    }
    return 0;
}

// The beginning made from the old date and sex is worked out before the exchange, since afterwards
// they are gone. When 14 May 2010 changes to 15 May, a man's 100514 becomes 100515, while a number
// with an ending is left alone and only checked.
int CBoKRodprisWiz::OnNarozeniPohlavi(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                      const KontrolaPole& pole)
{
    // A number that is only the date part of the date and sex before follows their change.
    const QString zDatumu = rodprisPlatneDatum(m_datumNarozeni)
                                ? ZacatekRodnehoCisla(m_datumNarozeni, m_nPohlavi)
                                : QString();
    if (ExchangeValue(smer, hodnota, typ, pole) == 0)
        return 0;
    if (rodprisPlatneDatum(m_datumNarozeni) &&
        (m_strRodCislo.isEmpty() || m_strRodCislo == zDatumu))
        m_strRodCislo = ZacatekRodnehoCisla(m_datumNarozeni, m_nPohlavi);
    return KontrolaRodCisla();
}

// The final check before Save. An error is returned as the code; questions are handed over through
// AddResult and the method returns 0, so 0 does not mean that nothing is left to ask.
int CBoKRodprisWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    // Must come before KonecObdobi is read below, since with month rows the end follows from the
    // ticked months.
    NastavKonecZMesicu();
    CBoMzdyStroj* stroj = Stroj();
    if (!stroj)
        return 0;
    // The declaration claims from its own month to the claim end: an end before that month
    // would store the subject as claimed in no month at all.
    if (m_nVarianta == kProhlaseni && m_bUplatnit && rodprisPlatneDatum(m_konec) &&
        KonecObdobi().IsBefore(m_obdobi))
        return kChybaKonecPredMesicem;
    CBoRodinaUdaje udaje;
    udaje.rodcislo_ico = m_strRodCislo;
    udaje.prijmeni_nazev = m_strPrijmeni;
    udaje.pomer = GetDruhZaznamu();
    udaje.sniz_dan = KonecObdobi();
    // For a school or another subject that is not a person, the first name and birth data are not
    // handed to the check.
    if (IsOsoba()) {
        udaje.jmeno = m_strJmeno;
        udaje.datum_narozeni = m_datumNarozeni;
        udaje.nema_rodcis = quint8(m_bBezRodCisla != 0);
    }
    stroj->GetVarovani().clear();
    const int vysledek = stroj->ValidateReliefItem(Existujici(*stroj), true, udaje);
    if (vysledek > kRodprisMaxVarovani)
        return vysledek;
    for (const qint32 kod : stroj->GetVarovani())
        AddResult(kod);
    stroj->GetVarovani().clear();
    return 0;
}

// Stores the record through the engine and returns its code. The claim end is derived again, so
// the result does not depend on Validate having been called first.
int CBoKRodprisWiz::Save(int)
{
    CBoMzdyStroj* stroj = Stroj();
    if (IsReadOnly() || !stroj || m_nVarianta == kMesic)
        return 0;
    NastavKonecZMesicu();
    const CAoRodinaS zaznam = Zaznam();
    const auto pos = stroj->FindPolozkaId(m_nCislo);
    if (m_bRodina && pos != stroj->m_rodina.end())
        return stroj->UpdateReliefItem(pos, zaznam, true, false);
    quint16 cislo = 0;
    const int vysledek = stroj->AddReliefItem(cislo, zaznam, true, false);
    // The new number is taken over only on success. Setting m_bRodina makes a repeated Save update
    // this record instead of adding a second one.
    if (vysledek == 0) {
        m_nCislo = cislo;
        m_bRodina = true;
    }
    return vysledek;
}
