/*
 * Edits one absence record of the open employee. The fields are filled for a new record, from a
 * stored record, from an interval joined out of several, or from an exchange record; Validate
 * checks dates and days, and Save adds or modifies through the payroll engine depending on
 * m_pZaznam. The excluded period is held twice, as the choice m_vyloucena for the form and as two
 * bits of m_informace for the record, and the two must be brought together before the values are
 * handed over.
 */
#include "forms/CBoKPracNepritWiz.h"

#include "common/CAoPracNepritS.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoVeta.h"
#include "common/VetaPole.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/PomerOdkazu.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <iterator>
#include <vector>

namespace {

constexpr int kPracNepritTextNezadano = 6528;
constexpr int kPracNepritTextAno = 9528;
constexpr int kPracNepritTextNe = 9529;
// The summation bit of a component that counts as an excluded period by default.
constexpr quint32 kPracNepritSumaceVyloucena = 0x4;
constexpr quint16 kPracNepritBityVyloucene =
    CAoPracNepritS::kVyloucenaDoba | CAoPracNepritS::kNeniVyloucenaDoba;

bool pracNepritPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

quint16 pracNepritInformace(quint16 informace, quint16 vyloucena)
{
    // Both bits are cleared first, so at most one is set afterwards. "Not specified" leaves both
    // at 0, and the other bits of the word are kept.
    informace &= quint16(~kPracNepritBityVyloucene);
    if (vyloucena == CBoKPracNepritWiz::kVyloucenaAno)
        informace |= CAoPracNepritS::kVyloucenaDoba;
    else if (vyloucena == CBoKPracNepritWiz::kVyloucenaNe)
        informace |= CAoPracNepritS::kNeniVyloucenaDoba;
    return informace;
}

// The text of a relation in the relation combo: its number and its kind in the period shown.
QString pracNepritPomerText(const CBoFormKontext& kontext, const CAoPracPomerS& pomer)
{
    // Gives for instance "2 - " followed by the kind, or just "2" when the kind has no text in
    // this period.
    const QString druh = pomer.FormatDruh(kontext.GetObdobi());
    return druh.isEmpty() ? QString::number(pomer.cislo_pp)
                          : QStringLiteral("%1 - %2").arg(pomer.cislo_pp).arg(druh);
}

// The open employee's relation that the exchange record names; 0 when none.
quint16 pracNepritImportPomer(const CBoFormKontext& kontext, const QString& odkaz)
{
    CBoMzdyStroj& stroj = kontext.GetMzdyStroj();
    // The value 0 is also the "not specified" entry of the relation combo, so an unresolved
    // reference shows up there as no relation.
    return CisloPomeruOdkazu(kontext, stroj, odkaz, stroj.GetPracMes()).value_or(0);
}

} // namespace

CBoKPracNepritWiz::CBoKPracNepritWiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(vlastnik, id, param)
{
    CBoKPracNepritWiz::SetDefaults();
}

quint16 CBoKPracNepritWiz::VyloucenaZInformace(quint16 informace)
{
    // The "not excluded" bit is tested first and therefore wins if a record carries both.
    if (informace & CAoPracNepritS::kNeniVyloucenaDoba)
        return kVyloucenaNe;
    if (informace & CAoPracNepritS::kVyloucenaDoba)
        return kVyloucenaAno;
    return kVyloucenaNezadano;
}

void CBoKPracNepritWiz::SetDefaults()
{
    // Code 0 stands for no component, so no default excluded period is looked up either.
    InitNew(0);
}

int CBoKPracNepritWiz::ClearResults()
{
    SetDefaults();
    return 0;
}

void CBoKPracNepritWiz::InitNew(quint16 kod)
{
    m_pZaznam = nullptr;
    m_cisloSer = m_cislo = m_cisloObj = m_informace = m_inforauto = m_mesic = 0;
    m_zacat = m_konec = m_porod = InitDatumNull();
    m_pocetDny = 0;
    m_hodnota = 0;
    m_doklad.clear();
    m_nazevZam.clear();
    m_icZam.clear();
    m_cisloPp = 0;
    m_kod = kod;
    NastavVychoziVyloucenou();
}

void CBoKPracNepritWiz::NastavVychoziVyloucenou()
{
    // The old default goes away first; otherwise changing from a component with an excluded period
    // to one without it would leave the bit set.
    m_informace &= quint16(~kPracNepritBityVyloucene);
    // The order of the conditions matters: the component catalogue is reached only with a code and
    // a time state at hand.
    if (m_kod != 0 && GetKontext().GetCasovyStav() &&
        (GetKontext().GetSlozkyStav().GetInfSumace(m_kod) & kPracNepritSumaceVyloucena))
        m_informace |= CAoPracNepritS::kVyloucenaDoba;
    m_vyloucena = VyloucenaZInformace(m_informace);
}

void CBoKPracNepritWiz::NactiZaznam(const CAoPracNepritS& z)
{
    // Copies the values alone. m_pZaznam, m_inforauto and m_pocetDny are left to the callers,
    // because for an interval they do not simply come from the same record.
    m_cisloSer = z.cislo_ser;
    m_cislo = z.cislo;
    m_cisloObj = z.cislo_obj;
    m_mesic = z.mesic;
    m_zacat = z.zacat;
    m_konec = z.konec;
    m_hodnota = z.hodnota;
    m_porod = z.porod;
    m_doklad = z.cisdoklad;
    m_nazevZam = z.nazev_zam;
    m_icZam = z.ickod_zam;
    m_kod = z.kod;
    m_informace = z.informace;
    m_cisloPp = z.cislo_pp;
    m_vyloucena = VyloucenaZInformace(m_informace);
}

void CBoKPracNepritWiz::InitEdit(CAoPracNepritS* zaznam)
{
    SetDefaults();
    if (!zaznam)
        return;
    m_pZaznam = zaznam;
    NactiZaznam(*zaznam);
    m_inforauto = zaznam->inforauto;
    // The count is held at 0 or more before the cast, as -1 would turn into 65535 in the unsigned
    // 16-bit field.
    m_pocetDny = quint16(qMax(0, zaznam->GetPocetDnu()));
}

void CBoKPracNepritWiz::InitEditInterval(CAoPracNepritS* zaznam, const CAoPracNepritS& interval)
{
    SetDefaults();
    if (!zaznam)
        return;
    // The fields show the interval, but the record that Save modifies is the one passed
    // separately.
    m_pZaznam = zaznam;
    NactiZaznam(interval);
    m_inforauto = zaznam->inforauto;
    // The whole interval's days, counted as the record counts its own.
    CAoPracNepritS spojeny = interval;
    // The flags are set on a copy, since the interval itself is constant and its own flags may
    // differ from the record's.
    spojeny.inforauto = m_inforauto;
    m_pocetDny = quint16(qMax(0, spojeny.GetPocetDnu()));
}

void CBoKPracNepritWiz::ImportVeta(const CAoVeta& vstup)
{
    CAoVeta veta = vstup;
    SetDefaults();
    // The relation is named by a reference and has to be translated into the open employee's
    // relation number.
    m_cisloPp = pracNepritImportPomer(GetKontext(), GetVetaPole(veta, 3));
    m_kod = ParseWord(GetVetaPole(veta, 4), 0);
    // The mnemonic in field 5 is a fallback, used when field 4 yields no code.
    if (m_kod == 0)
        m_kod = GetKontext().GetSlozkyStav().FindKodByMnemo(GetVetaPole(veta, 5).trimmed());
    m_cisloSer = m_cislo = m_cisloObj = m_informace = m_inforauto = m_mesic = 0;
    GetVetaPoleDatum(m_zacat, veta, 6, nullptr, InitDatumNull());
    GetVetaPoleDatum(m_konec, veta, 7, nullptr, InitDatumNull());
    GetVetaPoleWord(m_pocetDny, veta, 8, nullptr, 0);
    quint16 volba = 0;
    GetVetaPoleWord(volba, veta, 9, nullptr, 0);
    // In the exchange record 1 means excluded and 2 not excluded; any other number is taken as not
    // specified.
    m_vyloucena = volba == 1 ? kVyloucenaAno : volba == 2 ? kVyloucenaNe : kVyloucenaNezadano;
    GetVetaPoleText(m_doklad, veta, 10, nullptr);
    GetVetaPoleText(m_nazevZam, veta, 11, nullptr);
    GetVetaPoleText(m_icZam, veta, 12, nullptr);
    GetVetaPoleDatum(m_porod, veta, 13, nullptr, InitDatumNull());
    GetVetaPoleLong(m_hodnota, veta, 14, nullptr, 0);
    // The bits follow the imported choice. The component's default is not applied here, so a
    // record without a choice stays not specified.
    m_informace = pracNepritInformace(m_informace, m_vyloucena);
}

int CBoKPracNepritWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    // An end before the start is named as such, although the days it gives are 0.
    if (pracNepritPlatne(m_zacat) && pracNepritPlatne(m_konec) && m_konec < m_zacat)
        return kChybaKonecPredZacatkem;
    // The remaining rules on dates and days are the engine's. The comparison above needs two valid
    // dates, so a missing date is judged here.
    return CBoMzdyStroj::KontrolaPracNeprit(true, m_zacat, m_konec, m_pocetDny);
}

CAoPracNepritS CBoKPracNepritWiz::Hodnoty() const
{
    return CAoPracNepritS(m_cisloSer, m_cislo, m_kod, m_mesic, m_cisloPp, m_cisloObj, m_hodnota,
                          m_informace, m_inforauto, m_zacat, m_konec, m_porod, m_pocetDny,
                          m_nazevZam, m_icZam, m_doklad);
}

int CBoKPracNepritWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    // Must come before Hodnoty, which passes m_informace on and does not look at m_vyloucena.
    m_informace = pracNepritInformace(m_informace, m_vyloucena);
    CBoMzdyStroj& stroj = GetKontext().GetMzdyStroj();
    if (!m_pZaznam)
        return stroj.AddPracNeprit(Hodnoty(), m_cisloSer, m_cislo, true, false);
    const int vysledek = stroj.ModifyPracNeprit(*m_pZaznam, Hodnoty(), true, false);
    // A series is stored anew with its first record numbered as the series, so the kept
    // record is that one from now on.
    if (vysledek == 0 && m_cisloSer != 0)
        m_pZaznam = stroj.FindPracNeprit(m_cisloSer);
    return vysledek;
}

int CBoKPracNepritWiz::OnDatum(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    // The exchange goes first, so the count below already sees the new date.
    const bool zmena = ExchangeValue(smer, hodnota, typ, pole) != 0;
    // Both end days count: from the 1st to the 5th is 4 + 1 = 5 days. From the 10th to the 8th
    // gives -2 + 1 = -1, which is held at 0. Loading the form does not recount, so a stored or
    // imported number of days stays as it was.
    if (smer != kSmerLoad && zmena && pracNepritPlatne(m_zacat) && pracNepritPlatne(m_konec))
        m_pocetDny = quint16(qBound(0, GetRozdilDnu(m_konec, m_zacat) + 1, 0xFFFF));
    return 0;
}

int CBoKPracNepritWiz::OnUlozit(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    return 0;
}

int CBoKPracNepritWiz::OnTyp(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    const bool zmena = ExchangeValue(smer, hodnota, typ, pole) != 0;
    // The list's own insert opens with no component: the one chosen here brings its excluded
    // period, which the dialog leaves to the clerk only for the unpaid and parental leaves.
    if (smer != kSmerLoad && zmena && !m_pZaznam)
        NastavVychoziVyloucenou();
    return 0;
}

int CBoKPracNepritWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A list that already has entries is left alone, so each one is filled once.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink seznam(*prvek);
    switch (controlId) {
    case kIdVyloucena:
        seznam.AddText(kPracNepritTextNezadano, kVyloucenaNezadano);
        seznam.AddText(kPracNepritTextAno, kVyloucenaAno);
        seznam.AddText(kPracNepritTextNe, kVyloucenaNe);
        return 1;
    case kIdTyp: {
        // Without a time state there is no catalogue to read; the list stays empty and can still
        // be filled by a later call.
        if (!GetKontext().GetCasovyStav())
            return 0;
        const CBoSlozkyStav& katalog = GetKontext().GetSlozkyStav();
        quint16 kod = 0;
        // Each search writes the code it found into kod, and std::next steps past that entry so
        // that it is not found again. The range 2000 to 2999 is just the first sieve;
        // IsPracNepritKod then picks the absence components.
        for (auto pozice = katalog.FindPrvniPopis(2000, 2999, kod); pozice != katalog.EndPopis();
             pozice = katalog.FindDalsiPopis(std::next(pozice), 2000, 2999, kod))
            if (katalog.IsPracNepritKod(kod))
                seznam.AddItem(katalog.GetNazev(kod), kod);
        return 1;
    }
    case kIdPomer:
        // Added before the time state is checked, so the choice of no relation is offered even
        // without an open employee.
        seznam.AddText(kPracNepritTextNezadano, 0);
        if (GetKontext().GetCasovyStav())
            for (const CAoPracPomerS& pomer : GetKontext().GetMzdyStroj().m_pomery)
                seznam.AddItem(pracNepritPomerText(GetKontext(), pomer), pomer.cislo_pp);
        return 1;
    default:
        return 0;
    }
}
