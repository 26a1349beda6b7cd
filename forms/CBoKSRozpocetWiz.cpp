/*
 * Fills, checks and stores one budget row of a cost object. The fields come from InitNew, from a
 * stored row through InitFromRow or from a text record through ReadVeta; GetHodnoty turns them
 * back into the stored form for Save. The first kDesetinnychCastek amounts are edited as decimals
 * but stored as whole thousandths, while the rest stay whole numbers throughout. Validate has to
 * pass before Save, since it is Validate that checks the amounts against 32 bits and reports the
 * problems ReadVeta only flags. RefreshStredCinnZak keeps the values derived from the cost object
 * in step whenever that object changes.
 */
#include "forms/CBoKSRozpocetWiz.h"

#include "common/CAoObdobi.h"
#include "common/CAoUzivCiselnik.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "common/StrToNumber.h"
#include "common/VetaPole.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/core/CAoStavRozp.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoStavRozp.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kRozpocetNezadano = 6528;
constexpr double kTisic = 1000.0;
constexpr quint8 kCiselnikZmen = 20;

// The whole number the text writes, read as StrToLong reads it, fits 32 bits: StrToLong would
// store one beyond them as the nearest limit.
bool IsCelaCastka32(QStringView text)
{
    // Leading white space and one sign are skipped and reading stops at the first character that
    // is not a digit, so "12abc" counts as 12. Text without digits, the empty text included, fits.
    qsizetype i = 0;
    while (i < text.size() && IsCSpace(text[i]))
        ++i;
    const bool zaporna = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    // The negative side reaches one further: -2147483648 fits, 2147483648 does not. The minimum is
    // widened to 64 bits before it is negated, because its negation does not exist in 32 bits.
    const qint64 mez = zaporna ? -qint64(std::numeric_limits<qint32>::min())
                               : qint64(std::numeric_limits<qint32>::max());
    qint64 hodnota = 0;
    // The limit is tested after each digit, so the 64-bit total cannot overflow however long the
    // text is.
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        hodnota = hodnota * 10 + (text[i].unicode() - u'0');
        if (hodnota > mez)
            return false;
    }
    return true;
}

// The cost-object kinds with their texts.
struct DruhText
{
    quint16 druh;
    int text;
};
constexpr DruhText kDruhy[] = {{110, 7060}, {100, 6719}, {101, 5962}, {102, 6876}};

// The year being processed, or 0 when the context has no time state to take it from.
quint16 zpracovavanyRok(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? kontext.GetAktualniObdobi().rok : 0;
}

} // namespace

CBoKSRozpocetWiz::NazvyCastek CBoKSRozpocetWiz::GetNazvyCastek(const CBoFormKontext& kontext)
{
    constexpr quint8 kCiselnikCastek = 19;
    NazvyCastek vysledek;
    for (int i = 0; i < kCastek; ++i)
        vysledek.nazvy[i] = QStringLiteral("Text%1").arg(i + 1);
    // Without a time state or a data source the placeholder captions Text1, Text2 and so on remain
    // and no amount is marked as cancelled.
    if (!kontext.GetCasovyStav() || !kontext.GetData<CDaoZulpasDataPracovnik>())
        return vysledek;
    CAoUzivCiselnikList polozky;
    kontext.GetData<CDaoZulpasDataPracovnik>()->GetUzivCiselnikDruh(kCiselnikCastek, polozky);
    std::vector<const CAoUzivCiselnik*> poradi;
    for (const CAoUzivCiselnik& p : polozky)
        if (p.GetDruh() == kCiselnikCastek)
            poradi.push_back(&p);
    std::sort(poradi.begin(), poradi.end(), [](const CAoUzivCiselnik* a, const CAoUzivCiselnik* b) {
        return a->GetCislo() < b->GetCislo();
    });
    // The captions follow the items in their order, whatever their numbers; the state of an
    // amount follows the item of its own number.
    for (std::size_t i = 0; i < poradi.size() && i < std::size_t(kCastek); ++i)
        vysledek.nazvy[i] = poradi[i]->GetNazev();
    // With items numbered 2 and 5, the first two captions are theirs, yet cancelling item 5 sets
    // bit 4 (value 16), which belongs to the fifth amount. Numbers outside 1 to kCastek have no
    // bit and are passed over.
    for (const CAoUzivCiselnik* p : poradi) {
        const int cislo = p->GetCislo();
        if (cislo >= 1 && cislo <= kCastek && p->GetZruseno() != 0)
            vysledek.zrusene |= quint16(1u << (cislo - 1));
    }
    return vysledek;
}

CBoKSRozpocetWiz::CBoKSRozpocetWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    m_rok = zpracovavanyRok(GetKontext());
    CBoKSRozpocetWiz::SetDefaults();
}

// Resets the edited fields but not m_rok, which keeps its value through ClearResults and a refused
// summary; callers that need another year set it afterwards.
void CBoKSRozpocetWiz::SetDefaults()
{
    m_radek = nullptr;
    m_id = 0;
    m_strcinzak = 0;
    m_strcinzakNacteny = 0;
    m_druh = 0;
    m_druhText.clear();
    m_platnostOd = InitDatumNull();
    m_platnostDo = InitDatumNull();
    m_datum = COleDateTime::GetCurrentTime();
    m_datumChybne = false;
    m_celaCastkaMimo = false;
    m_druhRozpoctu = kSchvaleny;
    m_druhRozpoctuNacteny = kSchvaleny;
    m_zmenaKod = kZmenaNezadano;
    m_castkyDesetinne.fill(0.0);
    m_castky.fill(0);
    m_poznamka.clear();
}

int CBoKSRozpocetWiz::ClearResults()
{
    const int vysledek = CAoKontrolaData::ClearResults();
    SetDefaults();
    return vysledek;
}

void CBoKSRozpocetWiz::InitNew(const CAoObdobi* obdobi, qint32 strcinzak)
{
    SetDefaults();
    m_strcinzak = strcinzak;
    m_rok = obdobi ? obdobi->rok : zpracovavanyRok(GetKontext());
    // Runs last because it derives the kind, the validity and the budget type from the cost object
    // and year just set.
    RefreshStredCinnZak(nullptr);
}

// Returns a text only when the summary cannot be shown. An id that is not found is no error: the
// form becomes a new, empty record.
std::optional<QString> CBoKSRozpocetWiz::InitFromRow(qint32 id, int mode)
{
    const CBoStavRozp* rozpocet =
        GetKontext().GetCasovyStav() ? &GetKontext().GetStavRozp() : nullptr;
    const CAoStavRozp* radek = rozpocet ? rozpocet->Find(id) : nullptr;
    if (!radek) {
        InitNew(nullptr, 0);
        LoadTypText();
        return std::nullopt;
    }
    // The summary is added up in a copy, so the stored row keeps its own amounts.
    CAoStavRozp kopie = *radek;
    if (mode == kModeSouhrn) {
        // The year's rows of a cost object may together pass what a budget value holds; such a
        // sum is refused, never shown cut.
        try {
            // The amounts are cleared first because the loop meets the opened row again among the
            // year's rows; otherwise it would be counted twice.
            kopie.ClearRozpData(false);
            for (const CAoStavRozp& r : rozpocet->GetList()) {
                if (r.rok == kopie.rok && r.strcinzak_id == kopie.strcinzak_id &&
                    r.strcinzak_druh == kopie.strcinzak_druh)
                    kopie.AddRozpData(false, r.rozp_data);
            }
        } catch (const std::overflow_error& chyba) {
            // No field has been taken from the row yet, so the defaults leave the form empty with
            // id 0 rather than holding a partial sum.
            SetDefaults();
            return QStringLiteral("Souhrn rozpočtu nelze zobrazit. %1")
                .arg(QString::fromStdString(chyba.what()));
        }
    }
    m_radek = radek;
    m_id = kopie.key;
    m_strcinzak = kopie.strcinzak_id;
    m_druh = kopie.strcinzak_druh;
    m_platnostOd = kopie.platnost_od;
    m_platnostDo = kopie.platnost_do;
    m_rok = kopie.rok;
    m_datum = kopie.datum;
    m_druhRozpoctu = kopie.druh;
    m_zmenaKod = kopie.zmena_kod;
    // A stored 12500 is shown as 12.5; the divisor is a double, so the fraction survives.
    for (int i = 0; i < kDesetinnychCastek; ++i)
        m_castkyDesetinne[std::size_t(i)] = kopie.rozp_data[std::size_t(i)] / kTisic;
    for (int i = kDesetinnychCastek; i < kCastek; ++i)
        m_castky[std::size_t(i - kDesetinnychCastek)] = kopie.rozp_data[std::size_t(i)];
    m_poznamka = kopie.poznamka;
    // The loaded cost object and budget type are remembered so that RefreshStredCinnZak can
    // restore the type when the user returns to that object.
    m_strcinzakNacteny = m_strcinzak;
    m_druhRozpoctuNacteny = m_druhRozpoctu;
    LoadTypText();
    return std::nullopt;
}

// Works out the kind and validity of the chosen cost object by building a temporary budget row and
// reading them from it. The budget passed in decides the budget type; with null the context's own
// is used, and with neither the type stays as it was.
void CBoKSRozpocetWiz::RefreshStredCinnZak(const CBoStavRozp* rozpocet)
{
    CAoStavRozp::Hodnoty hodnoty;
    hodnoty.strcinzak_id = m_strcinzak;
    hodnoty.rok = m_rok;
    hodnoty.datum = m_datum;
    hodnoty.druh = quint8(m_druhRozpoctu);
    hodnoty.zmena_kod = m_zmenaKod;
    hodnoty.extra_datum = InitDatumNull();
    hodnoty.extra_text = QStringLiteral("\n\n");
    const CAoStavRozp docasny(GetKontext().GetCasovyStav(), m_id, hodnoty);
    m_druh = docasny.strcinzak_druh;
    m_platnostOd = docasny.platnost_od;
    m_platnostDo = docasny.platnost_do;
    LoadTypText();
    if (!rozpocet && GetKontext().GetCasovyStav())
        rozpocet = &GetKontext().GetStavRozp();
    if (!rozpocet)
        return;
    // An existing row gets its loaded type back on its original cost object. Moved elsewhere, a
    // change becomes an approved budget where the target has none for the year, and an approved
    // budget becomes a change where it has one.
    if (m_id != 0) {
        if (m_strcinzak == m_strcinzakNacteny)
            m_druhRozpoctu = m_druhRozpoctuNacteny;
        else if (m_druhRozpoctu == kZmena && !rozpocet->HasRozp(m_rok, m_strcinzak))
            m_druhRozpoctu = kSchvaleny;
        else if (m_druhRozpoctu == kSchvaleny && rozpocet->HasRozp(m_rok, m_strcinzak))
            m_druhRozpoctu = kZmena;
    } else {
        // A new row is the approved budget if it is the first for its cost object and year,
        // otherwise a change.
        m_druhRozpoctu = rozpocet->NoOtherRozp(m_rok, m_strcinzak, m_id) ? kSchvaleny : kZmena;
    }
}

void CBoKSRozpocetWiz::LoadTypText()
{
    // The "not specified" text is set first and stays for a kind missing from the table, such as
    // 0.
    m_druhText = platform::tr(kRozpocetNezadano);
    for (const DruhText& d : kDruhy) {
        if (d.druh == m_druh)
            m_druhText = platform::tr(d.text);
    }
}

// Fills the form from the fields of a text record, numbered from 0: kind 2, name 3, date 4, budget
// type 5, change code 6, note 7, amounts from 8 on. A missing field reads as an empty text, so a
// short record does not fail here. The id is zeroed, so Save treats the record as new.
void CBoKSRozpocetWiz::ReadVeta(const QStringList& pole)
{
    const CBoFormKontext& k = GetKontext();
    m_id = 0;
    m_strcinzak = 0;
    m_druh = ParseByte(pole.value(2), 0);
    const QString nazev = pole.value(3);
    if (k.GetCasovyStav() && k.GetData<CDaoZulpasDataPracovnik>()) {
        CDaoZulpasDataPracovnik& data = *k.GetData<CDaoZulpasDataPracovnik>();
        // The names are looked up among the cached cost objects of the kind.
        data.LoadStredCinnZakCache(k.GetFirmaId(), quint8(m_druh));
        switch (m_druh) {
        case 110:
            m_strcinzak = data.FindZdrojId(nazev);
            break;
        case 100:
            m_strcinzak = data.FindStredId(nazev);
            break;
        case 101:
            m_strcinzak = data.FindCinnostId(nazev);
            break;
        case 102:
            m_strcinzak = data.FindZakazkaId(nazev);
            break;
        // An unknown kind leaves the cost object at 0, which Validate refuses with
        // kChybaStredisko.
        default:
            break;
        }
    }
    const QString datum = pole.value(4).trimmed();
    m_datum = datum.isEmpty() ? InitDatumNull() : ParseDatumVeta(datum, InitDatumNull());
    // An empty date is accepted as a null date; only a text that is present but unreadable raises
    // the flag.
    m_datumChybne = !datum.isEmpty() && !IsDatumVeta(datum);
    m_druhRozpoctu = ParseByte(pole.value(5), 0);
    // The record holds the code as an offset: 3 in the field becomes kZmenaNezadano + 3, and an
    // empty field means not specified.
    m_zmenaKod = quint16(kZmenaNezadano + ParseByte(pole.value(6), 0));
    m_poznamka = pole.value(7);
    m_celaCastkaMimo = false;
    for (int i = 0; i < kCastek; ++i) {
        const QString hodnota = pole.value(8 + i);
        if (i < kDesetinnychCastek) {
            m_castkyDesetinne[std::size_t(i)] = ParseDouble(hodnota, 0.0);
        } else {
            m_castky[std::size_t(i - kDesetinnychCastek)] = ParseLong(hodnota, 0);
            // Once set, the flag stays set for the remaining amounts, so a single whole amount out
            // of range is enough for Validate to refuse the record.
            m_celaCastkaMimo = m_celaCastkaMimo || !IsCelaCastka32(hodnota);
        }
    }
    LoadTypText();
}

int CBoKSRozpocetWiz::OnStredCinnZakChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                            const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) != 0)
        RefreshStredCinnZak(nullptr);
    return 0;
}

// Returns the code of the first problem found, or 0. A read-only form passes unchecked, as Save
// writes nothing from it.
int CBoKSRozpocetWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    if (m_strcinzak == 0)
        return kChybaStredisko;
    const CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    if (stav && m_rok < stav->GetObdobiZacatekZpracovani().rok)
        return kChybaRok;
    if (m_datumChybne)
        return kChybaDatum;
    if (m_celaCastkaMimo)
        return kChybaCelaCastka;
    // The decimal amounts are stored in thousandths in 32 bits.
    for (const double castka : m_castkyDesetinne) {
        // The value is rounded before the test, as it will be stored: 2147483.647 passes and
        // 2147483.648 does not. The negated comparison also refuses NaN, which would slip through
        // a plain "greater than".
        const double tisiciny = std::round(castka * kTisic);
        if (!(std::abs(tisiciny) <= double(std::numeric_limits<qint32>::max())))
            return kChybaCastka;
    }
    return 0;
}

CAoStavRozp::Hodnoty CBoKSRozpocetWiz::GetHodnoty() const
{
    CAoStavRozp::Hodnoty hodnoty;
    hodnoty.strcinzak_id = m_strcinzak;
    hodnoty.rok = m_rok;
    hodnoty.datum = m_datum;
    hodnoty.druh = quint8(m_druhRozpoctu);
    hodnoty.zmena_kod = m_zmenaKod;
    // Rounding matters because a decimal times 1000 may land just below the whole number: 1.005
    // gives 1004.999..., which truncation would store as 1004.
    for (int i = 0; i < kDesetinnychCastek; ++i)
        hodnoty.rozp_data[std::size_t(i)] = RoundToInt(m_castkyDesetinne[std::size_t(i)] * kTisic);
    for (int i = kDesetinnychCastek; i < kCastek; ++i)
        hodnoty.rozp_data[std::size_t(i)] = m_castky[std::size_t(i - kDesetinnychCastek)];
    hodnoty.poznamka = m_poznamka;
    hodnoty.extra_datum = InitDatumNull();
    hodnoty.extra_text = QStringLiteral("\n\n");
    return hodnoty;
}

int CBoKSRozpocetWiz::Save(int)
{
    if (IsReadOnly() || !GetKontext().GetCasovyStav())
        return 0;
    const CAoStavRozp* radek = GetKontext().GetStavRozp().SetRozp(true, m_id, GetHodnoty());
    // A new row takes over its key, so another Save of the same form passes that key instead of 0.
    if (m_id == 0 && radek)
        m_id = radek->key;
    SetModified(false);
    return 0;
}

int CBoKSRozpocetWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    const CBoFormKontext& k = GetKontext();
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A control that already has items is left alone, so repeated calls do not double its list.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink sink(*prvek);
    switch (controlId) {
    case kIdStredisko:
        sink.AddKategorie(GetKontext(), kRozpocetNezadano,
                          &CDaoZulpasDataPracovnik::FillComboStredCinnZak, m_strcinzak);
        return 1;
    case kIdDruh:
        sink.AddText(kRozpocetNezadano, 0);
        for (const DruhText& d : kDruhy)
            sink.AddText(d.text, d.druh);
        return 1;
    case kIdDruhRozpoctu:
        sink.AddText(6622, kSchvaleny);
        sink.AddText(6623, kZmena);
        return 1;
    case kIdZmena:
        // Without a data source the list stays empty, but the control is still reported as
        // handled.
        if (k.GetCasovyStav() && k.GetData<CDaoZulpasDataPracovnik>())
            k.GetData<CDaoZulpasDataPracovnik>()->FillComboUzivCiselnik(&sink, k.GetFirmaId(),
                                                                        kCiselnikZmen);
        return 1;
    default:
        return 0;
    }
}
