/*
 * Fills the edit fields from a new code, a stored item or an exchange record, and packs them back
 * into values for the payroll engine. m_kod has to be set first, because the calculation method
 * looked up from it decides which fields matter and how they are scaled. Decimal members are the
 * edited side, their integer partners the stored side in hundredths. Validate moves the decimals a
 * method uses into the integers and has the engine check them; Save sends the integers, so it
 * relies on an earlier Validate. m_pPolozka decides whether Save changes an item or adds one.
 */
#include "forms/CBoKDanpojWiz.h"

#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "common/VetaPole.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoValutyStav.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "platform/StringTable.h"

namespace {

constexpr quint16 kDanpojStatPojistenec = 3014;
constexpr quint16 kDanpojZaloha = 3008;
// Firm option: the employer has more than half of its staff disabled.
constexpr qint32 kDanpojVolbaOzp = 0x2;

constexpr int kDanpojTextNezadano = 6528;
constexpr int kDanpojTextDuvod = 6953; // 6953 to 6962: reasons 1 to 10
constexpr quint32 kDanpojPocetDuvodu = 10;
constexpr int kDanpojIdDuvod1 = 3095;
constexpr int kDanpojIdDuvod2 = 3096;
constexpr int kDanpojIdZdroj = 3007;
// Control ids and item codes are separate number ranges that overlap: 3008 is a control in
// SetupControl but an item code in SestavInformace, and 3009 is both a control here and a code in
// danpojSazbaDane.
constexpr int kDanpojIdStred = 3008;
constexpr int kDanpojIdZakazka = 3009;
constexpr int kDanpojIdCinnost = 3003;
constexpr int kDanpojIdMena = 3248;
constexpr int kDanpojTextKcHal = 3206;

// These codes keep their rate in m_sazbaDane for editing: LoadItem turns a stored 1500 into 15.0,
// and Save turns 15.0 back into 1500.
bool danpojSazbaDane(quint16 kod)
{
    return kod == 3009 || kod == 3012;
}

// Unpacks a date stored in one integer: year in the low 16 bits, month in the next 8, day in the
// top 8. For 0x010307D4 the parts are 0x07D4 = 2004, 3 and 1, so the result is 1 March 2004.
COleDateTime danpojDatum(qint32 packed)
{
    // Zero stands for "no date" and becomes a null date, which IsObracene later treats as an open
    // end.
    if (packed == 0)
        return InitDatumNull();
    const quint32 p = quint32(packed);
    return InitDatum(quint16(p & 0xFFFF), quint16((p >> 16) & 0xFF), quint16(p >> 24));
}

bool danpojPlatne(const COleDateTime& d)
{
    return d.GetStatus() == COleDateTime::valid;
}

// Month key year x 100 + month.
int danpojMesic(const COleDateTime& d)
{
    return d.GetYear() * 100 + d.GetMonth();
}

} // namespace

CBoKDanpojWiz::CBoKDanpojWiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(vlastnik, id, param), m_od1(InitDatumNull()), m_do1(InitDatumNull()),
      m_od2(InitDatumNull()), m_do2(InitDatumNull())
{
    // The call is qualified because virtual dispatch inside a constructor would not reach an
    // override in a derived class anyway.
    CBoKDanpojWiz::SetDefaults();
}

void CBoKDanpojWiz::SetDefaults()
{
    m_pPolozka = nullptr;
    m_kod = 0;
    m_cisloObj = 0;
    m_odkud = m_cislo = 0;
    m_hodnota = m_pocjed = m_pocdal = m_sazba = 0;
    m_kopieZdroj = 0;
    m_kopieStred = 0;
    m_hodnotaD = m_pocjedD = m_pocdalD = m_sazbaD = m_ciziOprava = m_kurz = 0.0;
    m_trvale = true;
    m_vyplatitBonus = m_nevyplatitBonus = false;
    m_cisloZdroj = m_cisloZakazka = 0;
    m_cisloStred = m_cisloCinnost = 0;
    m_mena = 0;
    m_sazbaMes = m_sazbaHod = m_sazbaExt = 0;
    m_menaKod.clear();
    m_menaNazev.clear();
    m_zakladDrive = m_zakladMesic = m_zakladCelkem = m_zakladMax = 0;
    m_duvod1 = m_duvod2 = 0;
    m_sazbaDane = 0.0;
    m_danMinula = true;
    m_druhDane = 0;
}

int CBoKDanpojWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

// Works only for the two currency methods and needs m_kod, m_mena and the foreign amount already
// filled by LoadItem, which leaves m_kurz at 0 for this step to set.
void CBoKDanpojWiz::AfterLoad()
{
    const quint8 vypocet = GetVypocet();
    if (vypocet != Vypocet::DANE_PRIJEM_POJ && vypocet != Vypocet::DANE_DOPLAT_DANPOJ)
        return;
    const CBoValutyStav& valuty = GetKontext().GetValutyStav();
    // An unknown currency gets the same fallback text as code and as name, so neither stays empty.
    if (!valuty.GetValutaText(m_mena, m_menaKod, m_menaNazev)) {
        m_menaKod = platform::tr(kDanpojTextKcHal);
        m_menaNazev = m_menaKod;
    }
    const CAoObdobi& obdobi = GetKontext().GetObdobi();
    m_kurz = valuty.GetKurz(m_mena, obdobi);
    // The correction (119) or the amount (158) in the currency, in crowns at the month's rate.
    if (vypocet == Vypocet::DANE_PRIJEM_POJ)
        m_pocdalD = valuty.PrepocetNaKc(m_mena, obdobi, RoundToInt(m_ciziOprava * 100.0)) / 100.0;
    else
        m_sazbaD = valuty.PrepocetNaKc(m_mena, obdobi, RoundToInt(m_pocdalD * 100.0)) / 100.0;
}

int CBoKDanpojWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A list that already has entries is left alone, so repeated calls do not add them twice. The
    // return value is 1 only when this call handled the list.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink sink(*prvek);
    const auto text = [&sink](int id, quint32 kod) { sink.AddText(id, kod); };
    const auto kategorie = [&](KontrolaPrvekSink::NaplnitKategorii naplnit, qint32 vybrany) {
        sink.AddKategorie(GetKontext(), kDanpojTextNezadano, naplnit, vybrany);
    };
    switch (controlId) {
    case kDanpojIdDuvod1:
    case kDanpojIdDuvod2:
        text(kDanpojTextNezadano, 0);
        // Text 6953 + i is paired with code i + 1, so the first reason is stored as 1 and the
        // last, text 6962, as 10. Code 0 stays free for "not entered", which switches the interval
        // check off.
        for (quint32 i = 0; i < kDanpojPocetDuvodu; ++i)
            text(kDanpojTextDuvod + int(i), i + 1);
        return 1;
    case kDanpojIdZdroj:
        kategorie(&CDaoZulpasDataPracovnik::FillComboZdroj, qint32(m_cisloZdroj));
        return 1;
    case kDanpojIdStred:
        kategorie(&CDaoZulpasDataPracovnik::FillComboStred, m_cisloStred);
        return 1;
    case kDanpojIdCinnost:
        kategorie(&CDaoZulpasDataPracovnik::FillComboCinnost, m_cisloCinnost);
        return 1;
    case kDanpojIdZakazka:
        kategorie(&CDaoZulpasDataPracovnik::FillComboZakazka, qint32(m_cisloZakazka));
        return 1;
    case kDanpojIdMena:
        text(kDanpojTextNezadano, 0);
        // Without an open time state the list holds just the "not entered" entry.
        if (GetKontext().GetCasovyStav())
            GetKontext().GetValutyStav().FillValutaCombo(&sink);
        return 1;
    default:
        return 0;
    }
}

// The exchange has to come first, since the comparison needs the new date in m_od1. With a reason
// set and an end of 10 May, entering a start of 20 May moves the end to 20 May; with reason 0 both
// dates stay as entered.
int CBoKDanpojWiz::OnOd1(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    if (IsObracene(m_duvod1, m_od1, m_do1))
        m_do1 = m_od1;
    return 0;
}

int CBoKDanpojWiz::OnDo1(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    if (IsObracene(m_duvod1, m_od1, m_do1))
        m_od1 = m_do1;
    return 0;
}

int CBoKDanpojWiz::OnOd2(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    if (IsObracene(m_duvod2, m_od2, m_do2))
        m_do2 = m_od2;
    return 0;
}

int CBoKDanpojWiz::OnDo2(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    if (IsObracene(m_duvod2, m_od2, m_do2))
        m_od2 = m_do2;
    return 0;
}

int CBoKDanpojWiz::OnVyplatit(int smer, CAoKontrolaPrvek& hodnota, int typ,
                              const KontrolaPole& pole)
{
    // The other option is cleared only if this one changed and is now on. Without the test for a
    // change, reading back both boxes in turn could clear the one just ticked.
    if (ExchangeValue(smer, hodnota, typ, pole) != 0 && m_vyplatitBonus)
        m_nevyplatitBonus = false;
    return 0;
}

int CBoKDanpojWiz::OnNevyplatit(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) != 0 && m_nevyplatitBonus)
        m_vyplatitBonus = false;
    return 0;
}

// An interval without a reason is not in use and never counts as reversed. A missing or invalid
// date leaves its side open, so a start alone is accepted.
bool CBoKDanpojWiz::IsObracene(qint32 duvod, const COleDateTime& od, const COleDateTime& do_)
{
    return duvod != 0 && danpojPlatne(od) && danpojPlatne(do_) && IsDatumGreaterDo(od, do_);
}

qint32 CBoKDanpojWiz::ZakladStatPojisteni(const COleDateTime& datum)
{
    // Months compare as plain numbers: December 2002 is 200212 and gives 3250, January 2003 is
    // 200301 and gives 3458. The first limit is exclusive and the later ones inclusive, so July
    // 2001 already belongs to 3250. After July 2004 the result is 0.
    const int m = danpojMesic(datum);
    if (m < 200107)
        return 2900;
    if (m <= 200212)
        return 3250;
    if (m <= 200312)
        return 3458;
    if (m <= 200407)
        return 3520;
    return 0;
}

qint32 CBoKDanpojWiz::ZakladStatPojisteniOzp(const COleDateTime& datum)
{
    const int m = danpojMesic(datum);
    // Up to July 2004 both tables agree. From August 2004 to February 2005 this one gives 0, and
    // its own amounts start in March 2005.
    if (m <= 200407)
        return ZakladStatPojisteni(datum);
    if (m <= 200502)
        return 0;
    if (m <= 200512)
        return 3556;
    if (m == 200601)
        return 3798;
    if (m <= 200603)
        return 4144;
    if (m <= 200612)
        return 4709;
    if (m <= 200712)
        return 5035;
    if (m <= 200912)
        return 5013;
    // The last step has no upper limit: every month from January 2010 on gives 5355.
    return 5355;
}

// The method is looked up from m_kod at each call rather than stored, so it follows a change of
// the code at once, but is meaningful only after m_kod is set.
quint8 CBoKDanpojWiz::GetVypocet() const
{
    return GetKontext().GetSlozkyStav().GetVypocet(m_kod);
}

void CBoKDanpojWiz::NewItem(quint16 kod)
{
    const CBoFormKontext& k = GetKontext();
    // The reset must precede the assignments below, as it zeroes m_kod and m_pocjed. It also
    // clears m_pPolozka, which makes Save add an item instead of changing one.
    SetDefaults();
    m_kod = kod;
    m_trvale = k.GetSlozkyStav().IsInformace80(kod);
    if (kod == kDanpojStatPojistenec) {
        const CAoObdobi& obdobi = k.GetObdobi();
        const COleDateTime den = InitDatum(obdobi.GetRok(), obdobi.GetMesic(), 1);
        m_pocjed = ZakladStatPojisteni(den);
        // The second table applies only if the firm option is set and the engine reports a nonzero
        // category for the period; either one alone leaves the general amount.
        if ((k.GetKonfig().informace & kDanpojVolbaOzp) &&
            k.GetMzdyStroj().GetKategorieOzpObdobi(obdobi) != 0)
            m_pocjed = ZakladStatPojisteniOzp(den);
        m_pocjedD = m_pocjed / 100.0;
    }
    const quint8 vypocet = GetVypocet();
    if (vypocet == Vypocet::DANE_ZADANADAN || vypocet == Vypocet::DANE_ZVLASTNIDAN) {
        m_danMinula = true;
        m_druhDane = 0;
    }
    // A new item counts as modified even before anything is typed.
    MarkModified();
}

// Keeps the pointer without taking ownership. The item must stay alive until Save, which passes it
// on as the one to change, and SestavInformace reads its flags. A null item clears the pointer and
// leaves the other values untouched.
void CBoKDanpojWiz::LoadItem(CBoMzdaS* polozka)
{
    m_pPolozka = polozka;
    if (!polozka)
        return;
    m_kod = polozka->kod;
    m_cisloObj = polozka->cislo_obj;
    m_odkud = polozka->odkud;
    m_cislo = polozka->cislo;
    m_hodnota = polozka->hodnota;
    m_pocjed = polozka->pocjed;
    m_pocdal = polozka->pocdal;
    m_sazba = polozka->sazba;
    // The copy lets Validate put cislo_zdroj back for the method that must not change it.
    m_cisloZdroj = m_kopieZdroj = polozka->cislo_zdroj;
    m_cisloStred = m_kopieStred = polozka->cislo_stred;
    m_cisloCinnost = polozka->cislo_cinnost;
    m_cisloZakazka = polozka->cislo_zakazka;
    m_sazbaMes = polozka->sazba_mes;
    m_sazbaHod = polozka->sazba_hod;
    m_sazbaExt = polozka->sazba_ext;
    m_mena = polozka->cislo_obj;
    m_trvale = (polozka->informace & 0x80) != 0;
    m_vyplatitBonus = (polozka->informace & 0x8) != 0;
    m_nevyplatitBonus = (polozka->informace & 0x10) != 0;
    m_hodnotaD = m_hodnota / 100.0;
    m_pocjedD = m_pocjed / 100.0;
    m_pocdalD = m_pocdal / 100.0;
    m_sazbaD = m_sazba / 100.0;
    // The same stored number is read both as an id and as an amount in hundredths; the method
    // decides which reading counts. As an amount, 12345 becomes 123.45, and Validate writes it
    // back to m_cisloStred.
    m_ciziOprava = m_cisloStred / 100.0;
    m_kurz = 0.0;
    m_zakladDrive = m_zakladMesic = m_zakladCelkem = m_zakladMax = 0;
    if (m_kod == 3016 || m_kod == 3025) {
        // The bases of the months of the year before the period in use, over every relation.
        const CAoObdobi& obdobi = GetKontext().GetObdobi();
        const int vyber = m_kod == 3016 ? 1 : 3;
        // For a period in May this adds months 1 to 4 of each relation. January has no earlier
        // month in the year, so the sum stays 0.
        if (obdobi.GetMesic() > 1)
            for (const CAoPracPomerS& pomer : GetKontext().GetMzdyStroj().m_pomery)
                m_zakladDrive +=
                    pomer.SumMesRadky(vyber, obdobi.GetRok(), 1, obdobi.GetMesic() - 1);
        m_zakladMesic = m_pocjed;
        m_zakladCelkem = m_zakladDrive + m_zakladMesic;
        m_zakladMax = GetMaxVymerovaciZaklad(obdobi.GetRok());
    }
    if (danpojSazbaDane(m_kod))
        m_sazbaDane = m_sazba / 100.0;
    // This code reuses ordinary item fields for other data. The rate holds both reasons, one per
    // byte: 0x0302 gives reason 2 for the first interval and 3 for the second. The four dates sit
    // packed in the amount and the id fields, where the first end comes from hodnota and the first
    // start from cislo_stred.
    if (m_kod == kDanpojStatPojistenec) {
        m_duvod1 = m_sazba & 0xFF;
        m_duvod2 = (m_sazba >> 8) & 0xFF;
        m_do1 = danpojDatum(polozka->hodnota);
        m_od1 = danpojDatum(polozka->cislo_stred);
        m_od2 = danpojDatum(polozka->cislo_cinnost);
        m_do2 = danpojDatum(qint32(polozka->cislo_zakazka));
    }
    const quint8 vypocet = GetVypocet();
    if (vypocet == Vypocet::DANE_ZADANADAN || vypocet == Vypocet::DANE_ZVLASTNIDAN) {
        // The flag is stored inverted: a set bit 0x40 means m_danMinula is false. Bits 8 and 9
        // hold the kind, so a flag word of 0x0240 gives false and kind 2.
        m_danMinula = (polozka->informace & 0x40) == 0;
        m_druhDane = quint8((polozka->informace >> 8) & 0x3);
    }
}

void CBoKDanpojWiz::ImportVeta(const CAoVeta& veta, const CAoImportParam* param)
{
    CAoVeta zaznam = veta;
    // With no item attached, Save adds the imported record as a new item.
    m_pPolozka = nullptr;
    m_kod = ParseWord(GetVetaPole(zaznam, 3), 0);
    // The rejected code stays in m_kod, so Validate meets the same condition and returns
    // kChybaKod.
    if (m_kod == 0 || !GetKontext().GetSlozkyStav().ExistsSlozka(m_kod))
        return;
    m_cisloObj = 0;
    GetVetaPoleLong(m_sazba, zaznam, 5, param, 0);
    GetVetaPoleLong(m_pocjed, zaznam, 4, param, 0);
    qint32 hodnota = 0;
    if (GetVetaPoleLong(hodnota, zaznam, 6, param, 0))
        m_hodnota = hodnota / 100;
    // The reader fills a byte while m_trvale is a wider integer, so the value passes through a
    // local that starts from the current setting.
    quint8 trvale = m_trvale ? 1 : 0;
    if (GetVetaPoleByte(trvale, zaznam, 13, param, 0))
        m_trvale = trvale != 0;
    m_vyplatitBonus = m_nevyplatitBonus = false;
    CDaoZulpasDataPracovnik* data = GetKontext().GetData<CDaoZulpasDataPracovnik>();
    m_cisloZdroj = 0;
    // The record's text is resolved to an id; without the data object the id is 0.
    m_cisloStred = data ? data->FindStredId(GetVetaPole(zaznam, 10)) : 0;
    m_cisloCinnost = data ? data->FindCinnostId(GetVetaPole(zaznam, 11)) : 0;
    m_cisloZakazka = quint32(data ? data->FindZakazkaId(GetVetaPole(zaznam, 12)) : 0);
    if (danpojSazbaDane(m_kod))
        m_sazbaDane = m_sazba / 100.0;
    if (m_kod == kDanpojStatPojistenec) {
        // Brings the base to the unit of ZakladStatPojisteni: 352000 becomes 3520. It must happen
        // before m_pocjedD is derived below.
        m_pocjed /= 100;
        quint8 duvod = 0;
        GetVetaPoleByte(duvod, zaznam, 9, param, 0);
        m_duvod1 = duvod;
        // The record carries one interval, so the second is emptied together with its reason.
        m_duvod2 = 0;
        GetVetaPoleDatum(m_od1, zaznam, 7, param, InitDatumNull());
        GetVetaPoleDatum(m_do1, zaznam, 8, param, InitDatumNull());
        m_od2 = m_do2 = InitDatumNull();
    }
    m_hodnotaD = m_hodnota / 100.0;
    m_pocjedD = m_pocjed / 100.0;
    m_pocdalD = m_pocdal / 100.0;
    m_sazbaD = m_sazba / 100.0;
    const quint8 vypocet = GetVypocet();
    if (vypocet == Vypocet::DANE_ZADANADAN || vypocet == Vypocet::DANE_ZVLASTNIDAN) {
        m_danMinula = true;
        m_druhDane = 0;
    }
}

quint16 CBoKDanpojWiz::SestavInformace()
{
    // Starts from the loaded item's flags so that bits not handled here survive a change; a new
    // item starts from 0.
    quint16 w = m_pPolozka ? m_pPolozka->informace : 0;
    const auto bit = [&w](quint16 b, bool on) { w = quint16(on ? (w | b) : (w & ~b)); };
    bit(0x80, m_trvale);
    if (m_kod == kDanpojZaloha) {
        bit(0x8, m_vyplatitBonus);
        // If both options are on, paying out wins and the opposite bit is not written.
        bit(0x10, !m_vyplatitBonus && m_nevyplatitBonus);
    }
    const quint8 vypocet = GetVypocet();
    if (vypocet == Vypocet::DANE_ZADANADAN || vypocet == Vypocet::DANE_ZVLASTNIDAN) {
        bit(0x40, !m_danMinula);
        // Both kind bits are cleared first; otherwise going from kind 1 to kind 2 would leave both
        // set and read back as 3.
        bit(0x100, false);
        bit(0x200, false);
        // The amounts change as a side effect, so Save must call this before it builds the values.
        // With m_hodnota 500 and kind 1, m_pocjed becomes 500 and m_pocdal 0.
        m_pocjed = m_pocdal = 0;
        if (m_druhDane == 1) {
            bit(0x100, true);
            m_pocjed = m_hodnota;
        } else if (m_druhDane == 2) {
            bit(0x200, true);
            m_pocdal = m_hodnota;
        }
    }
    return w;
}

int CBoKDanpojWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    if (m_kod == 0 || !GetKontext().GetSlozkyStav().ExistsSlozka(m_kod))
        return kChybaKod;
    const quint16 informace = SestavInformace();
    if (m_kod == kDanpojStatPojistenec) {
        if (IsObracene(m_duvod1, m_od1, m_do1) || IsObracene(m_duvod2, m_od2, m_do2))
            return kChybaInterval;
    }
    // Each method takes over just the decimals it uses; the other integers stay as loaded.
    // Rounding matters because 0.29 * 100.0 is slightly below 29 in binary and would be cut to 28.
    switch (GetVypocet()) {
    case Vypocet::DANE_ZALOHA:
        m_sazba = RoundToInt(m_sazbaD * 100.0);
        m_pocjed = RoundToInt(m_pocjedD * 100.0);
        break;
    case Vypocet::DANE_ZVLASTNIDAN:
        m_sazba = RoundToInt(m_sazbaDane * 100.0);
        m_pocjed = RoundToInt(m_pocjedD * 100.0);
        break;
    case Vypocet::DANE_PRIJEM:
        if (m_kod == 3004) {
            m_pocdal = RoundToInt(m_pocdalD * 100.0);
            m_pocjed = RoundToInt(m_pocjedD * 100.0);
        }
        break;
    case Vypocet::DANE_PRIJEM_POJ:
        m_sazba = RoundToInt(m_sazbaD * 100.0);
        m_pocdal = RoundToInt(m_pocdalD * 100.0);
        m_cisloStred = RoundToInt(m_ciziOprava * 100.0);
        // An edit of m_cisloZdroj does not reach the item for this method, because the loaded
        // value is put back.
        m_cisloZdroj = m_kopieZdroj;
        m_cisloObj = m_mena;
        break;
    case Vypocet::DANE_DOPLAT_DANPOJ:
        m_sazba = RoundToInt(m_sazbaD * 100.0);
        m_pocdal = RoundToInt(m_pocdalD * 100.0);
        m_cisloObj = m_mena;
        break;
    default:
        break;
    }
    CBoMzdaS hodnoty(m_hodnota, m_sazba, m_pocjed, m_pocdal, m_sazbaMes, m_sazbaHod, m_sazbaExt,
                     m_cisloObj, informace, 0, 0, m_cisloZdroj, m_cisloStred, m_cisloCinnost,
                     m_cisloZakazka, m_odkud, m_kod, m_cislo);
    CBoMzdyStroj& stroj = GetKontext().GetMzdyStroj();
    // The check uses the period of the engine's current month, or the form's period when no month
    // is open. The engine's result is returned unchanged.
    const CBoPracMes* mesic = stroj.GetPracMes();
    return stroj.CheckMzda(hodnoty, m_kod, mesic ? mesic->GetObdobi() : GetKontext().GetObdobi());
}

int CBoKDanpojWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    const quint16 informace = SestavInformace();
    CBoMzdyStroj& stroj = GetKontext().GetMzdyStroj();
    // Dates and reasons go to the engine as a structure of their own, so the packed fields
    // LoadItem read them from are not rebuilt here. The reasons offered, 0 to 10, fit the byte
    // they are narrowed to.
    if (m_kod == kDanpojStatPojistenec) {
        CBoMzdyStroj::StatPojistenec h;
        h.od1 = m_od1;
        h.do1 = m_do1;
        h.od2 = m_od2;
        h.do2 = m_do2;
        h.kategorie1 = quint8(m_duvod1);
        h.kategorie2 = quint8(m_duvod2);
        h.pocjed = m_pocjed;
        h.informace = informace;
        h.cislo_obj = m_cisloObj;
        h.cislo = m_cislo;
        if (m_pPolozka)
            return stroj.SetMzdaStatPojistenec(*m_pPolozka, h, nullptr, true, false);
        return stroj.AddMzdaStatPojistenec(h, nullptr, false);
    }
    if (danpojSazbaDane(m_kod))
        m_sazba = RoundToInt(m_sazbaDane * 100.0);
    CBoMzdaS hodnoty(m_hodnota, m_sazba, m_pocjed, m_pocdal, m_sazbaMes, m_sazbaHod, m_sazbaExt,
                     m_cisloObj, informace, 0, 0, m_cisloZdroj, m_cisloStred, m_cisloCinnost,
                     m_cisloZakazka, m_odkud, m_kod, m_cislo);
    if (m_pPolozka)
        return stroj.SetMzdaObjekt(*m_pPolozka, hodnoty, nullptr, true, false);
    return stroj.AddMzda(hodnoty, nullptr, false, true);
}
