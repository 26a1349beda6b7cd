/*
 * Moves one pay item between the typed inputs of a form, or the fields of an import record, and
 * the packed numbers in which the item is stored. LoadItem, NewItem or ImportVeta has to set the
 * state first. The calculation method follows from m_kod, and the component catalogue says which
 * stored number, or which 16-bit half of one, an input belongs to. StoreInput packs an input and
 * LoadInputs reads the numbers back, so the exchange handlers can store a value as it is typed.
 * Save hands the packed numbers to the payroll engine to delete, update or insert the item.
 */
#include "forms/CBoKMzdaWiz.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoVeta.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "common/VetaPole.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/PomerOdkazu.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoValutyStav.h"
#include "payroll/rules/KodyKlasifikace.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <vector>

namespace {

// Each role names the place of an input among the stored numbers: hodnota, sazba, pocjed or pocdal
// as a whole, the low or high 16 bits of the last three, or the object number. hodnotaRole turns a
// role into the member and its half, and a role it does not know makes StoreInput drop the input.
constexpr quint32 kMzdaRolePocjed = 0x1;
constexpr quint32 kMzdaRoleSazba = 0x2;
constexpr quint32 kMzdaRolePocjedNizka = 0x8;
constexpr quint32 kMzdaRolePocjedVysoka = 0x10;
constexpr quint32 kMzdaRolePocjedVysoka2 = 0x400000;
constexpr quint32 kMzdaRoleHodnota = 0x20;
constexpr quint32 kMzdaRoleSazbaNizka = 0x80;
constexpr quint32 kMzdaRoleSazbaVysoka = 0x100;
constexpr quint32 kMzdaRolePocdalNizka = 0x100000;
constexpr quint32 kMzdaRolePocdalVysoka = 0x200000;
constexpr quint32 kMzdaRoleObjekt = 0x1000000;
constexpr quint32 kMzdaRolePocdal = 0x8000000;

// A table from 7 on has no classes.
constexpr quint8 kMzdaTabulkaBezTrid = 7;
// Summation bit of the components that make up the monthly salary.

constexpr int kMzdaTextNezadano = 6528;
constexpr int kMzdaTextCtvrtleti = 6189; // 6189 to 6192: in this quarter ... up to four
constexpr int kMzdaTextNormalni = 6042;  // 6042 normal, 6043 contractual
constexpr int kMzdaTextPlatce = 6185;    // 6185 to 6188: who pays the health insurance
constexpr int kMzdaIdCtvrtleti = 4018;
constexpr int kMzdaIdDruh = 4005;
constexpr int kMzdaIdPlatce = 4221;
constexpr int kMzdaIdZdroj = 4029;
constexpr int kMzdaIdStred = 4030;
constexpr int kMzdaIdCinnost = 4012;
constexpr int kMzdaIdZakazka = 4034;
constexpr int kMzdaIdTabulka = 4237;
constexpr int kMzdaIdTrida = 4033;
constexpr int kMzdaIdKategorie = 4238;
constexpr int kMzdaIdStupen = 4032;
constexpr int kMzdaIdMena = 4004;
constexpr int kMzdaIdMena2 = 4015;
constexpr int kMzdaIdZeme = 4003;
constexpr int kMzdaTextKcHal = 3206;

// The inputs held as double, which are stored in hundredths. A double input missing from this list
// would be stored from the integer argument of StoreInput, which the callers leave at 0 for such
// inputs.
bool mzdaJeDouble(quint32 vstup)
{
    switch (vstup) {
    case CBoKMzdaWiz::kCastka:
    case CBoKMzdaWiz::kProcento:
    case CBoKMzdaWiz::kJednotky:
    case CBoKMzdaWiz::kSmeny:
    case CBoKMzdaWiz::kSazba:
    case CBoKMzdaWiz::kZaklad:
    case CBoKMzdaWiz::kValutaCastka:
        return true;
    default:
        return false;
    }
}

// Code and name of a currency; "Kč/Hal" for both when it is unknown.
void mzdaTextyMeny(const CBoValutyStav& valuty, quint16 mena, QString& kod, QString& nazev)
{
    if (!valuty.GetValutaText(mena, kod, nazev) || kod.isEmpty()) {
        kod = platform::tr(kMzdaTextKcHal);
        nazev = kod;
    }
}

// The first item of origin 0 with the code in the relation's month, optionally also with the
// given rate and units.
CBoMzdaS* mzdaNajdi(CBoPomerMes* mes, quint16 kod, const qint32* sazba, const qint32* pocjed)
{
    // No month of the relation means no item. ImportVeta passes the null on as m_pPolozka, and
    // Validate and Save then refuse the removal.
    if (!mes)
        return nullptr;
    for (CBoMzdaS& p : mes->m_mzdy)
        if (p.odkud == 0 && p.kod == kod && (!sazba || p.sazba == *sazba) &&
            (!pocjed || p.pocjed == *pocjed))
            return &p;
    return nullptr;
}

} // namespace

CBoKMzdaWiz::CBoKMzdaWiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(vlastnik, id, param)
{
    // The qualified name calls this class's version directly; inside a constructor a virtual call
    // would not reach a derived class anyway.
    CBoKMzdaWiz::SetDefaults();
}

void CBoKMzdaWiz::SetDefaults()
{
    m_novy = true;
    SetDeleteMode(false);
    m_pPolozka = nullptr;
    m_pMesic = nullptr;
    m_cisloPp = 0;
    m_kod = 0;
    m_odkud = 0;
    m_hodnota = m_sazba = m_pocjed = m_pocdal = 0;
    m_sazbaMes = m_sazbaHod = m_sazbaExt = 0;
    m_cisloObj = 0;
    m_cisloZdroj = m_cisloZakazka = 0;
    m_cisloStred = m_cisloCinnost = 0;
    m_trvale = true;
    m_tridaZPomeru = m_automaticky = m_zaokrouhlit = m_kontrolaNaroku = false;
    m_platce = 0;
    m_dohoda = false;
    m_uvazekDruh = m_uvazekOdmena = 0;
    m_kategorie = 0;
    m_kategorieKod = kKategorieKod;
    m_narokDny = 0;
    m_kurz = 0.0;
    m_menaKod.clear();
    m_menaNazev.clear();
    // Raised from the start, so that the first SetupControl fills the class, category and step
    // boxes.
    m_obnovitTridy = m_obnovitKategorie = m_obnovitStupne = true;
    m_rokBez = m_rokPolozka = m_rokCelkem = m_rokLimit = 0;
    m_rokSoucty = false;
    m_ctvrtleti = 0;
    m_dny = 0;
    m_hodiny = m_normohodiny = m_doklad = 0;
    m_castka = m_procento = m_jednotky = m_smeny = m_sazbaKc = m_zaklad = m_valutaCastka = 0.0;
    m_platnostOd = m_platnostDo = 0;
    m_tabulka = 0;
    m_trida = 0;
    m_stupen = 0;
    m_mena = 0;
}

int CBoKMzdaWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

// Returns 1 when the box was filled by this call and 0 when it was left as it is. The class,
// category and step boxes are filled again whenever their flag is up, even if they hold entries.
// The other boxes are filled only while they are empty.
int CBoKMzdaWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    const CBoFormKontext& k = GetKontext();
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek)
        return 0;
    KontrolaPrvekSink sink(*prvek);
    const CAoObdobi& obdobi = k.GetObdobi();
    const CBoTTarifStav& tarify = k.GetTarifStav();
    // The boxes that depend on the table and the class are filled anew once they changed.
    const auto obnovit = [&](bool& priznak, const auto& naplnit) {
        if (!priznak)
            return 0;
        // The old entries go first, or the classes of the previous table would stay in the box
        // beside the new ones. The flag comes down last, and until something raises it again the
        // box is not touched.
        sink.ResetContent();
        naplnit();
        priznak = false;
        return 1;
    };
    switch (controlId) {
    case kMzdaIdTrida:
        return obnovit(m_obnovitTridy, [&] { tarify.FillTabulkyCombo(&sink, m_tabulka, false); });
    case kMzdaIdKategorie:
        return obnovit(m_obnovitKategorie, [&] {
            // Without the login data the box stays empty, and the flag is taken down all the same.
            if (CDaoZulpasDataPrihlaseni* data = k.GetData<CDaoZulpasDataPrihlaseni>())
                data->FillComboZvyseniPlatu(
                    &sink,
                    [&](quint8 kategorie) {
                        return GetZvysenyTarifText(kategorie, m_tabulka, obdobi);
                    },
                    [&](quint8 kategorie) {
                        return tarify.HasZvyseni(obdobi, m_tabulka, kategorie);
                    });
        });
    case kMzdaIdStupen:
        return obnovit(m_obnovitStupne, [&] {
            tarify.FillStupneCombo(&sink, obdobi, qint16(m_trida), m_kategorie, false);
        });
    default:
        break;
    }
    // The lists below are not refilled by a flag. This test keeps a repeated call from adding the
    // same entries a second time.
    if (!prvek->m_polozky.isEmpty())
        return 0;
    const auto text = [&sink](int id, quint32 kod) { sink.AddText(id, kod); };
    const auto kategorie = [&](KontrolaPrvekSink::NaplnitKategorii naplnit, qint32 vybrany) {
        sink.AddKategorie(GetKontext(), kMzdaTextNezadano, naplnit, vybrany);
    };
    switch (controlId) {
    case kMzdaIdCtvrtleti:
        for (quint32 i = 0; i < 4; ++i)
            text(kMzdaTextCtvrtleti + int(i), i + 1);
        return 1;
    case kMzdaIdDruh:
        text(kMzdaTextNormalni, 1);
        text(kMzdaTextNormalni + 1, 2);
        return 1;
    case kMzdaIdPlatce:
        // The codes do not follow the order of the texts: 6185 stands for 3, 6186 for 0, 6187 for
        // 2 and 6188 for 1. They are the values of m_platce, which GetInformace turns into two
        // bits.
        text(kMzdaTextPlatce, 3);
        text(kMzdaTextPlatce + 1, 0);
        text(kMzdaTextPlatce + 2, 2);
        text(kMzdaTextPlatce + 3, 1);
        return 1;
    case kMzdaIdZdroj:
        kategorie(&CDaoZulpasDataPrihlaseni::FillComboZdroj, qint32(m_cisloZdroj));
        return 1;
    case kMzdaIdStred:
        kategorie(&CDaoZulpasDataPrihlaseni::FillComboStred, m_cisloStred);
        return 1;
    case kMzdaIdCinnost:
        kategorie(&CDaoZulpasDataPrihlaseni::FillComboCinnost, m_cisloCinnost);
        return 1;
    case kMzdaIdZakazka:
        kategorie(&CDaoZulpasDataPrihlaseni::FillComboZakazka, qint32(m_cisloZakazka));
        return 1;
    case kMzdaIdTabulka:
        if (CDaoZulpasDataPrihlaseni* data = k.GetData<CDaoZulpasDataPrihlaseni>())
            data->FillComboTarifTabulky(
                &sink, [&](quint8 tabulka) { return GetTabulkyText(tabulka, obdobi); });
        return 1;
    case kMzdaIdMena:
    case kMzdaIdMena2:
        text(kMzdaTextNezadano, 0);
        k.GetValutyStav().FillValutaCombo(&sink);
        return 1;
    case kMzdaIdZeme:
        text(kMzdaTextNezadano, 0);
        k.GetValutyStav().FillZemeCombo(&sink);
        return 1;
    default:
        return 0;
    }
}

// Brings the table, class and step into a state that can be priced. m_trida carries the table in
// its high byte and the class in its low byte, so an empty class of table 3 becomes 3 * 256 + 1 =
// 769, and step 0 becomes 1. From table 7 on both are 0.
void CBoKMzdaWiz::NormalizeTarif()
{
    const quint16 trida = m_trida;
    if (m_tabulka >= kMzdaTabulkaBezTrid) {
        m_trida = 0;
        m_stupen = 0;
    } else {
        if ((m_trida & 0xFF) == 0)
            m_trida = quint16(m_tabulka * 256 + 1);
        if (m_stupen == 0)
            m_stupen = 1;
    }
    // The lists of categories and steps belong to the class, so a class replaced here makes them
    // as stale as one the clerk chooses.
    if (m_trida != trida)
        m_obnovitKategorie = m_obnovitStupne = true;
}

// Three look-ups serve the tariff methods: the tariff of a class and step, the highest tariff of a
// class, and the increase of a category. The ZA methods pass category 0 in place of m_kategorie.
// On false castka is left untouched, and the callers then keep the amount they have.
bool CBoKMzdaWiz::GetCastkaTarifu(quint8 vypocet, double& castka) const
{
    // Without a table the clerk types the monthly tariff; no look-up replaces it.
    if (m_tabulka >= kMzdaTabulkaBezTrid)
        return false;
    const CBoTTarifStav& tarify = GetKontext().GetTarifStav();
    const CAoObdobi& obdobi = GetKontext().GetObdobi();
    const qint16 trida = qint16(m_trida);
    switch (vypocet) {
    case Vypocet::TARIF_MES:
    case Vypocet::TARIF_ODHOD:
    case Vypocet::TARIF_MESINT:
    case Vypocet::TARIF_DOMINMZDY:
        castka = tarify.GetTarif(obdobi, trida, m_kategorie, m_stupen);
        return true;
    case Vypocet::TARIFZA_MES:
    case Vypocet::TARIFZA_MESINT:
        castka = tarify.GetTarif(obdobi, trida, 0, m_stupen);
        return true;
    case Vypocet::TARPR_MESINT:
        castka = tarify.GetNejvyssi(obdobi, trida, m_kategorie);
        return true;
    case Vypocet::TARPRZA_MESINT:
        castka = tarify.GetNejvyssi(obdobi, trida, 0);
        return true;
    case Vypocet::TARIFZV_MES:
    case Vypocet::TARIFZV_MESINT:
        castka = tarify.GetZvyseni(obdobi, trida, m_kategorie);
        return true;
    // TARIF_CASODHOD ends here as well: its price is an hourly rate, which sazbaCasoveho supplies
    // for m_sazbaKc, and not an amount.
    default:
        return false;
    }
}

// The hourly tariff is looked up in hundredths, so 12345 gives a rate of 123.45. The monthly
// figures in GetCastkaTarifu are taken over without this division.
double CBoKMzdaWiz::sazbaCasoveho() const
{
    return GetKontext().GetTarifStav().GetTarif(GetKontext().GetObdobi(), qint16(m_trida),
                                                m_kategorie, m_stupen) /
           100.0;
}

// The common end of the table, class and step handlers. The class is normalized before anything is
// priced, since the look-ups need a class and a step. The three inputs are then stored without
// asking which of them the method has, because StoreInput drops an input without a known role.
void CBoKMzdaWiz::RefreshTarif()
{
    NormalizeTarif();
    const quint8 vypocet = GetVypocet();
    if (vypocet == Vypocet::TARIF_CASODHOD)
        m_sazbaKc = sazbaCasoveho();
    double castka = 0.0;
    // The minimum-wage top-up keeps the amount it was given.
    if (vypocet != Vypocet::TARIF_DOMINMZDY && GetCastkaTarifu(vypocet, castka))
        m_castka = castka;
    StoreInput(kTarif, tarifVstup(), 0.0);
    StoreInput(kCastka, 0, m_castka);
    StoreInput(kSazba, 0, m_sazbaKc);
}

int CBoKMzdaWiz::OnTabulka(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    const bool zmena = ExchangeValue(smer, hodnota, typ, pole) != 0;
    m_obnovitTridy = m_obnovitKategorie = m_obnovitStupne = zmena;
    if (zmena) {
        // The class and step belonged to the table chosen before. Zeroing them lets NormalizeTarif
        // choose the first ones of the new table; otherwise class 517 of table 2 would stay in use
        // after table 3 was chosen.
        m_trida = 0;
        m_stupen = 0;
    }
    RefreshTarif();
    return 0;
}

int CBoKMzdaWiz::OnTrida(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    const bool zmena = ExchangeValue(smer, hodnota, typ, pole) != 0;
    // The list of classes depends on the table alone and stays valid here, while the categories
    // and steps have to follow the new class.
    m_obnovitKategorie = m_obnovitStupne = zmena;
    RefreshTarif();
    return 0;
}

int CBoKMzdaWiz::OnStupen(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    // No list depends on the step, so a new step only has to be priced and stored.
    ExchangeValue(smer, hodnota, typ, pole);
    RefreshTarif();
    return 0;
}

int CBoKMzdaWiz::OnTridaZPomeru(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    // A year other than 0 marks work on a past period. The relation's class is then not fetched,
    // and the item keeps the class it has even with the option ticked.
    const bool minule = stav && stav->GetMinuleObdobi().GetRok() != 0;
    if (!minule && m_tridaZPomeru) {
        // tarifZPomeru overwrites both values without telling whether they changed. The copies
        // make it possible to refill the boxes only after a real change.
        const quint8 tabulka = m_tabulka;
        const quint16 trida = m_trida;
        tarifZPomeru();
        if (m_tabulka != tabulka)
            m_obnovitTridy = true;
        if (m_trida != trida)
            m_obnovitKategorie = m_obnovitStupne = true;
    }
    RefreshTarif();
    return 0;
}

// Gives foreign-currency methods their value in crowns. The typed amount goes to the conversion in
// hundredths, so 12.34 is passed as 1234, and the result is divided by 100 again. It replaces the
// amount or the rate according to the group of the method; methods of neither group return with
// both unchanged.
void CBoKMzdaWiz::AfterLoad()
{
    const quint8 vypocet = GetVypocet();
    const bool doCastky = IsVypocet(vypocet, VypocetSkupina::ValutaDoCastky);
    if (!doCastky && !IsVypocet(vypocet, VypocetSkupina::ValutaDoSazby))
        return;
    const CBoValutyStav& valuty = GetKontext().GetValutyStav();
    const CAoObdobi& obdobi = GetKontext().GetObdobi();
    mzdaTextyMeny(valuty, m_mena, m_menaKod, m_menaNazev);
    m_kurz = valuty.GetKurz(m_mena, obdobi);
    const double vKc =
        valuty.PrepocetNaKc(m_mena, obdobi, RoundToInt(m_valutaCastka * 100.0)) / 100.0;
    if (doCastky)
        m_castka = vKc;
    else
        m_sazbaKc = vKc;
}

// The result is in hundredths of a percent: 10000 before 2000, 5000 for 2000 to 2003, 1000 and
// then 2500 for the two halves of 2004, and 0 afterwards. predvyplnitDalsiPlat turns to it only
// when the state defaults yield no percentage.
qint32 CBoKMzdaWiz::GetProcDalsiPlat(const COleDateTime& datum)
{
    const int rok = datum.GetYear();
    if (rok > 2004)
        return 0;
    if (rok == 2004)
        return datum.GetMonth() >= 7 ? 2500 : 1000;
    if (rok < 2000)
        return 10000;
    return 5000;
}

qint32 CBoKMzdaWiz::GetLimitDohody(quint16 rok)
{
    return rok < 2007 ? 6000 : 9000;
}

COleDateTime CBoKMzdaWiz::GetMesicPolozky() const
{
    const CAoObdobi& obdobi = GetKontext().GetObdobi();
    if (m_pPolozka && m_odkud >= obdobi.GetMesic())
        return InitDatum(quint16(obdobi.GetRok() - 1), obdobi.GetMesic(), 1);
    return InitDatum(obdobi.GetRok(), obdobi.GetMesic(), 1);
}

// Prepares the year's total with and without this item, next to the limit it is measured against.
// m_rokSoucty stays false when the relation is not found or the method has no yearly limit, and
// OnHodiny then leaves the totals alone.
void CBoKMzdaWiz::SpoctiRocniSoucty(qint32 tatoPolozka)
{
    m_rokBez = m_rokPolozka = m_rokCelkem = m_rokLimit = 0;
    m_rokSoucty = false;
    CBoMzdyStroj& stroj = GetKontext().GetMzdyStroj();
    const auto pos = stroj.FindPomer(quint16(m_cisloPp));
    if (!stroj.IsPomerPos(pos))
        return;
    const CAoObdobi& obdobi = GetKontext().GetObdobi();
    const quint16 rok = obdobi.GetRok();
    // The sum runs between the keys of January and December, so it takes in the whole year in use
    // and not only the months up to the open one.
    const quint16 od = GetObdobiKod(CAoObdobi(1, rok));
    const quint16 doKlic = GetObdobiKod(CAoObdobi(12, rok));
    const CBoStavDefault& parametry = GetKontext().GetStavDefault();
    const quint8 v = GetVypocet();
    qint32 soucet = 0;
    bool bezPolozky = false;
    if (IsVypocet(v, VypocetSkupina::LimitPrescasu) || v == Vypocet::PRPROC_PRUMV) {
        soucet = pos->SumMesSouhrn(32, od, doKlic);
        m_rokLimit = parametry.GetLimitPresc2(rok, 0);
        bezPolozky = v == Vypocet::PRPROC_PRUMV;
    } else if (v == Vypocet::KCS_ODDOHODA ||
               (v == Vypocet::KCS_HOD && m_kod >= 1800 && m_kod <= 1899)) {
        // Agreement work counts over every relation that is such an agreement.
        for (const CAoPracPomerS& pomer : stroj.m_pomery)
            if (pomer.IsDohodaProvedeni(obdobi))
                soucet += pomer.SumMesSouhrn(30, od, doKlic);
        // One limit stands against the sum over the agreements, so the hours of a second agreement
        // use up the same allowance.
        m_rokLimit = GetLimitDohody(rok);
    } else if (v == Vypocet::POHOTNA_PROC_HOD) {
        soucet = pos->SumMesSouhrn(33, od, doKlic);
        m_rokLimit = parametry.GetLimitPohotna(rok, 0);
    } else if (v == Vypocet::POHOTMI_PROC_HOD || v == Vypocet::POHOTMI_PROC_PRUMV) {
        soucet = pos->SumMesSouhrn(34, od, doKlic);
        m_rokLimit = parametry.GetLimitPohMimo(rok, 0);
    } else {
        return;
    }
    m_rokSoucty = true;
    m_rokCelkem = soucet;
    // For PRPROC_PRUMV the item's hours are not separated from the sum. The total and the rest are
    // both the full sum, the item's share stays 0, and OnHodiny skips this method for the same
    // reason.
    if (bezPolozky) {
        m_rokBez = soucet;
        return;
    }
    // The sum already contains the stored item, so its hours are taken out: a sum of 5400 with an
    // item of 480 leaves 4920. When 600 is then typed, OnHodiny makes the total 5520. NewItem
    // passes 0, because a new item is not in the sum yet.
    m_rokPolozka = tatoPolozka;
    m_rokBez = soucet - tatoPolozka;
}

int CBoKMzdaWiz::OnPlain(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    return 0;
}

int CBoKMzdaWiz::OnBezZnamenka(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    // The exchange runs on a signed copy of an unsigned field, and the copy is written back
    // afterwards. A binding of another type or a null pointer ends the call with nothing
    // exchanged.
    quint32* const* cil = std::get_if<quint32*>(&pole);
    if (!cil || !*cil)
        return 0;
    qint32 cislo = qint32(**cil);
    ExchangeValue(smer, hodnota, typ, KontrolaPole(&cislo));
    **cil = quint32(cislo);
    return 0;
}

// For a yearly amount the rate is derived and has to be stored together with it: 100000 divided by
// 12 is 8333.33, and 8333 is kept. nactiVeta keeps the hundredths for the same method.
int CBoKMzdaWiz::OnCastka(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    StoreInput(kCastka, 0, m_castka);
    if (GetVypocet() == Vypocet::KCS_ROKINT) {
        // The monthly share of the yearly amount in whole crowns.
        m_sazbaKc = RoundToInt(m_castka / 12.0);
        StoreInput(kSazba, 0, m_sazbaKc);
    }
    return 0;
}

int CBoKMzdaWiz::OnHodiny(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    // Hours typed by hand are no longer the computed ones.
    if (ExchangeValue(smer, hodnota, typ, pole) != 0 && GetVypocet() == Vypocet::DOVPR_DNY_HOD)
        m_automaticky = false;
    StoreInput(kHodiny, m_hodiny, 0.0);
    // The year's total follows the hours typed.
    if (m_rokSoucty && GetVypocet() != Vypocet::PRPROC_PRUMV) {
        m_rokPolozka = m_hodiny;
        m_rokCelkem = m_rokBez + m_hodiny;
    }
    return 0;
}

int CBoKMzdaWiz::OnDny(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    // The holiday paid out by days and hours: the hours of the days typed.
    if (ExchangeValue(smer, hodnota, typ, pole) != 0 && GetVypocet() == Vypocet::DOVPR_DNY_HOD) {
        // Assigning m_hodiny changes only the typed side. The StoreInput that follows puts the new
        // hours into the stored number, which is what Save reads.
        m_hodiny = hodinyDnu(m_dny);
        StoreInput(kHodiny, m_hodiny, 0.0);
    }
    StoreInput(kDny, m_dny, 0.0);
    return 0;
}

int CBoKMzdaWiz::OnAutomaticky(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    const quint8 v = GetVypocet();
    const bool dovolena =
        v == Vypocet::DOVPR_DNY_HOD || v == Vypocet::LDOV_DNY_HOD || v == Vypocet::PLDOV_DNY_HOD;
    // Switching the option on replaces the hours with those computed from the days. Switching it
    // off changes nothing, so the clerk goes on from the last hours.
    if (dovolena && m_automaticky) {
        m_hodiny = hodinyDnu(m_dny);
        StoreInput(kHodiny, m_hodiny, 0.0);
    }
    return 0;
}

int CBoKMzdaWiz::OnCtvrtleti(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    // The exchange comes before the storing here and in the handlers below; the other way round,
    // the value from before the edit would be stored.
    ExchangeValue(smer, hodnota, typ, pole);
    StoreInput(kCtvrtleti, m_ctvrtleti, 0.0);
    return 0;
}

int CBoKMzdaWiz::OnNormohodiny(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    StoreInput(kNormohodiny, m_normohodiny, 0.0);
    return 0;
}

int CBoKMzdaWiz::OnProcento(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    StoreInput(kProcento, 0, m_procento);
    return 0;
}

int CBoKMzdaWiz::OnJednotky(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    StoreInput(kJednotky, 0, m_jednotky);
    return 0;
}

int CBoKMzdaWiz::OnSmeny(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    StoreInput(kSmeny, 0, m_smeny);
    return 0;
}

int CBoKMzdaWiz::OnSazba(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    StoreInput(kSazba, 0, m_sazbaKc);
    return 0;
}

int CBoKMzdaWiz::OnDoklad(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    StoreInput(kDoklad, m_doklad, 0.0);
    return 0;
}

int CBoKMzdaWiz::OnPlatnost(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    // Two bytes share one number: from 3 to 9 is stored as 3 + 9 * 256 = 2307. SetInput takes them
    // apart in the same layout.
    StoreInput(kPlatnost, qint32(m_platnostOd) | (qint32(m_platnostDo) << 8), 0.0);
    return 0;
}

int CBoKMzdaWiz::OnZaklad(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    StoreInput(kZaklad, 0, m_zaklad);
    return 0;
}

int CBoKMzdaWiz::OnValutaCastka(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    StoreInput(kValutaCastka, 0, m_valutaCastka);
    return 0;
}

int CBoKMzdaWiz::OnMena(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    // The number is stored only when the exchange reports a change. The currency texts and the
    // exchange rate are not renewed here, since AfterLoad sets them from m_mena.
    if (ExchangeValue(smer, hodnota, typ, pole) != 0)
        StoreInput(kMena, m_mena, 0.0);
    return 0;
}

// Accepts 1000 to 1999, 6030, and 2600 to 2999 without 2900 and 2904. So 2599 is refused and 2600
// passes. Validate and ImportVeta both depend on this answer.
bool CBoKMzdaWiz::IsKodMzdy(quint16 kod)
{
    if (kod >= 1000 && kod <= 1999)
        return true;
    if (kod == 6030)
        return true;
    if (kod >= 2000 && kod <= 2999)
        return !(kod <= 2599 || kod == 2900 || kod == 2904);
    return false;
}

// The method is looked up from m_kod on each call and is not kept anywhere. m_kod therefore has to
// be set before inputs are stored or the context-dependent fields are read.
quint8 CBoKMzdaWiz::GetVypocet() const
{
    return GetKontext().GetSlozkyStav().GetVypocet(m_kod);
}

// pulka tells the caller which part of the returned number is meant: 0 the whole, 1 the low 16
// bits, 2 the high 16 bits. The object number has no entry here, because StoreInput deals with it
// beforehand, and an unknown role gives null.
qint32* CBoKMzdaWiz::hodnotaRole(quint32 role, int& pulka)
{
    pulka = 0;
    switch (role) {
    case kMzdaRolePocjed:
        return &m_pocjed;
    case kMzdaRoleSazba:
        return &m_sazba;
    case kMzdaRoleHodnota:
        return &m_hodnota;
    case kMzdaRolePocdal:
        return &m_pocdal;
    case kMzdaRolePocjedNizka:
        pulka = 1;
        return &m_pocjed;
    case kMzdaRolePocjedVysoka:
    case kMzdaRolePocjedVysoka2:
        pulka = 2;
        return &m_pocjed;
    case kMzdaRoleSazbaNizka:
        pulka = 1;
        return &m_sazba;
    case kMzdaRoleSazbaVysoka:
        pulka = 2;
        return &m_sazba;
    case kMzdaRolePocdalNizka:
        pulka = 1;
        return &m_pocdal;
    case kMzdaRolePocdalVysoka:
        pulka = 2;
        return &m_pocdal;
    default:
        return nullptr;
    }
}

// Puts one input into the stored number that the method assigns to it. Only one of the two value
// arguments counts: hodnota for the double inputs, where 12.5 becomes 1250, and cislo for the
// others.
void CBoKMzdaWiz::StoreInput(quint32 vstup, qint32 cislo, double hodnota)
{
    const qint32 hodnotaUlozena = mzdaJeDouble(vstup) ? RoundToInt(hodnota * 100.0) : cislo;
    const quint32 role = GetKontext().GetSlozkyStav().GetDruhPole(GetVypocet(), vstup);
    if (role == kMzdaRoleObjekt) {
        m_cisloObj = quint16(hodnotaUlozena);
        return;
    }
    int pulka = 0;
    qint32* cil = hodnotaRole(role, pulka);
    if (!cil)
        return;
    const quint32 stara = quint32(*cil);
    // Cutting the value to 16 bits keeps a negative or large one from spilling into the
    // neighbouring half. With 480 in the low half, storing 5 in the high half gives 5 * 65536 +
    // 480 = 328160. A half thus holds 0 to 65535, which is at most 655.35 for a double input.
    const quint32 nova = quint32(hodnotaUlozena) & 0xFFFF;
    if (pulka == 1)
        *cil = qint32((stara & 0xFFFF0000U) | nova);
    else if (pulka == 2)
        *cil = qint32((stara & 0xFFFFU) | (nova << 16));
    else
        *cil = hodnotaUlozena;
}

// The counterpart of StoreInput for a single input. It changes only the typed side and leaves the
// stored numbers alone, so loading an item does not alter it. An input not listed here is ignored.
void CBoKMzdaWiz::SetInput(quint32 vstup, qint32 hodnota)
{
    switch (vstup) {
    case kCtvrtleti:
        // The remainder keeps a stored number within the quarters 1 to 4 and the empty 0, so 7
        // becomes 2. Validate refuses 0 where a quarter is required.
        m_ctvrtleti = quint8(hodnota % 5);
        break;
    case kDny:
        m_dny = qint16(hodnota);
        break;
    case kHodiny:
        m_hodiny = hodnota;
        break;
    case kNormohodiny:
        m_normohodiny = hodnota;
        break;
    case kDoklad:
        m_doklad = hodnota;
        break;
    case kMena:
        m_mena = quint16(hodnota);
        break;
    case kCastka:
        m_castka = hodnota / 100.0;
        break;
    case kProcento:
        m_procento = hodnota / 100.0;
        break;
    case kJednotky:
        m_jednotky = hodnota / 100.0;
        break;
    case kSmeny:
        m_smeny = hodnota / 100.0;
        break;
    case kSazba:
        m_sazbaKc = hodnota / 100.0;
        break;
    case kZaklad:
        m_zaklad = hodnota / 100.0;
        break;
    case kValutaCastka:
        m_valutaCastka = hodnota / 100.0;
        break;
    case kPlatnost:
        m_platnostOd = quint8(hodnota & 0xFF);
        m_platnostDo = quint8((hodnota >> 8) & 0xFF);
        break;
    case kTarif: {
        // Takes the layout of tarifVstup apart after dropping the sign. 8965 is 0x2305: table 2,
        // step 3 and class 5, from which m_trida becomes 2 * 256 + 5 = 517.
        const quint32 w = quint32(hodnota < 0 ? -hodnota : hodnota);
        m_tabulka = quint8((w >> 12) & 0xF);
        m_trida = quint16(m_tabulka * 256 + (w & 0xFF));
        m_stupen = quint8((w >> 8) & 0xF);
        break;
    }
    default:
        break;
    }
}

void CBoKMzdaWiz::LoadInputs(quint8 vypocet)
{
    const CBoSlozkyStav& katalog = GetKontext().GetSlozkyStav();
    // Asks the catalogue in the opposite direction to StoreInput: which input of the method has
    // this role. The result 0 means none, and it tells the code below whether to try the halves.
    const auto nastav = [&](quint32 role, qint32 hodnota) {
        const quint32 vstup = katalog.GetPoleDruhu(vypocet, role);
        if (vstup != 0)
            SetInput(vstup, hodnota);
        return vstup != 0;
    };
    // Both halves are taken through quint32, so the high half of a negative number comes out as 0
    // to 65535 and not as a negative value.
    const auto nizka = [](qint32 v) { return qint32(quint32(v) & 0xFFFF); };
    const auto vysoka = [](qint32 v) { return qint32(quint32(v) >> 16); };
    nastav(kMzdaRoleHodnota, m_hodnota);
    // A number is offered whole first and split only when no input of the method claims it whole.
    // This order keeps a full 32-bit value from being handed out a second time in pieces.
    if (!nastav(kMzdaRolePocjed, m_pocjed)) {
        nastav(kMzdaRolePocjedNizka, nizka(m_pocjed));
        nastav(kMzdaRolePocjedVysoka, vysoka(m_pocjed));
    }
    if (!nastav(kMzdaRoleSazba, m_sazba)) {
        nastav(kMzdaRoleSazbaNizka, nizka(m_sazba));
        nastav(kMzdaRoleSazbaVysoka, vysoka(m_sazba));
    }
    if (!nastav(kMzdaRolePocdal, m_pocdal)) {
        nastav(kMzdaRolePocdalNizka, nizka(m_pocdal));
        nastav(kMzdaRolePocdalVysoka, vysoka(m_pocdal));
    }
}

void CBoKMzdaWiz::ApplyInputs()
{
    // Packs the inputs the method lists and no others. An input of another method may still hold a
    // value, and it must not overwrite a number that the current method uses.
    for (quint32 vstup : GetVypocetPopis(GetVypocet()).GetVstupy()) {
        switch (vstup) {
        case kCtvrtleti:
            StoreInput(vstup, m_ctvrtleti, 0.0);
            break;
        case kDny:
            StoreInput(vstup, m_dny, 0.0);
            break;
        case kHodiny:
            StoreInput(vstup, m_hodiny, 0.0);
            break;
        case kNormohodiny:
            StoreInput(vstup, m_normohodiny, 0.0);
            break;
        case kDoklad:
            StoreInput(vstup, m_doklad, 0.0);
            break;
        case kMena:
            StoreInput(vstup, m_mena, 0.0);
            break;
        case kPlatnost:
            StoreInput(vstup, qint32(m_platnostOd) | (qint32(m_platnostDo) << 8), 0.0);
            break;
        case kTarif:
            StoreInput(vstup, tarifVstup(), 0.0);
            break;
        case kCastka:
            StoreInput(vstup, 0, m_castka);
            break;
        case kProcento:
            StoreInput(vstup, 0, m_procento);
            break;
        case kJednotky:
            StoreInput(vstup, 0, m_jednotky);
            break;
        case kSmeny:
            StoreInput(vstup, 0, m_smeny);
            break;
        case kSazba:
            StoreInput(vstup, 0, m_sazbaKc);
            break;
        case kZaklad:
            StoreInput(vstup, 0, m_zaklad);
            break;
        case kValutaCastka:
            StoreInput(vstup, 0, m_valutaCastka);
            break;
        default:
            break;
        }
    }
}

// Takes over an existing item and returns its method. The pointer is kept and later given to the
// engine by Validate and Save, so the item has to stay in place until then. For a null item the
// result is 0, and only the item, month, relation number and m_novy have changed.
quint8 CBoKMzdaWiz::LoadItem(CBoMzdaS* polozka, qint32 cisloPp, CBoPracMes* mesic)
{
    m_pPolozka = polozka;
    m_pMesic = mesic;
    m_cisloPp = cisloPp;
    m_novy = false;
    if (!polozka)
        return 0;
    m_kod = polozka->kod;
    m_odkud = polozka->odkud;
    m_hodnota = polozka->hodnota;
    m_sazba = polozka->sazba;
    m_pocjed = polozka->pocjed;
    m_pocdal = polozka->pocdal;
    m_sazbaMes = polozka->sazba_mes;
    m_sazbaHod = polozka->sazba_hod;
    m_sazbaExt = polozka->sazba_ext;
    m_cisloObj = polozka->cislo_obj;
    m_cisloZdroj = polozka->cislo_zdroj;
    m_cisloStred = polozka->cislo_stred;
    m_cisloCinnost = polozka->cislo_cinnost;
    m_cisloZakazka = polozka->cislo_zakazka;
    const quint8 vypocet = GetVypocet();
    m_trvale = (polozka->informace & 0x80) != 0;
    // Bit 0x2 has more than one reading: the class taken from the relation, the automatic option,
    // or the rounding of KCS_RDALSIPL. The method decides which of them counts when GetInformace
    // writes the bit back.
    m_tridaZPomeru = (polozka->informace & 0x2) != 0;
    // Every method whose flag word carries the option reads it back, the holiday pay-outs of
    // last year and of the unused holiday among them: an automatic pay-out item is known by the
    // bit, and an edit that dropped it would leave the item to the clerk and let the month add
    // the automatic one again.
    if (IsVypocet(vypocet, VypocetSkupina::Automaticky))
        m_automaticky = (polozka->informace & 0x2) != 0;
    if (vypocet == Vypocet::KCS_RDALSIPL) {
        m_zaokrouhlit = (polozka->informace & 0x2) != 0;
        m_kontrolaNaroku = (polozka->informace & 0x4) != 0;
    }
    // The two bits add up to the payer's code: 0x10 alone gives 1, 0x400 alone gives 2, both give
    // 3 and neither gives 0.
    if (vypocet == Vypocet::DANE_DOPL_POJ)
        m_platce =
            quint8(((polozka->informace & 0x10) ? 1 : 0) | ((polozka->informace & 0x400) ? 2 : 0));
    m_obnovitTridy = m_obnovitKategorie = m_obnovitStupne = true;
    // Needs the relation number and the month set above. It also has to run before the boxes are
    // filled, since the step list is built for the category found here.
    nactiKontext();
    if (IsVypocet(vypocet, VypocetSkupina::ValutaVObjektu)) {
        m_mena = m_cisloObj;
        mzdaTextyMeny(GetKontext().GetValutyStav(), m_mena, m_menaKod, m_menaNazev);
    }
    // The stored values of the method; the object number keeps what the layout gives it.
    LoadInputs(vypocet);
    const quint32 vstupObjektu =
        GetKontext().GetSlozkyStav().GetPoleDruhu(vypocet, kMzdaRoleObjekt);
    if (vstupObjektu != 0)
        SetInput(vstupObjektu, m_cisloObj);
    if (vypocet == Vypocet::KCS_RDALSIPL)
        m_narokDny = narokDalsihoPlatu();
    // Comes after LoadInputs, because m_hodiny is the item's share of the year and is unpacked
    // only there.
    SpoctiRocniSoucty(m_hodiny);
    return vypocet;
}

void CBoKMzdaWiz::NewItem(quint16 kod, qint32 cisloPp, CBoPracMes* mesic)
{
    // The defaults come first, as they would wipe the code, the relation and the month set below.
    // They also clear m_pPolozka, which makes Save insert the item.
    SetDefaults();
    m_kod = kod;
    m_cisloPp = cisloPp;
    m_pMesic = mesic;
    nactiKontext();
    CBoSlozkyStav& katalog = GetKontext().GetSlozkyStav();
    m_trvale = katalog.IsInformace80(kod);
    // An agreement to complete a job is paid for the job done, not month by month.
    CBoMzdyStroj& stroj = GetKontext().GetMzdyStroj();
    if (const auto pos = stroj.FindPomer(quint16(cisloPp));
        stroj.IsPomerPos(pos) && pos->IsDpp(GetKontext().GetObdobi()))
        m_trvale = false;
    const quint8 vypocet = GetVypocet();
    // The test covers a range, so it relies on the numbers of these methods lying next to each
    // other. A method numbered between the two would become automatic as well.
    if (vypocet >= Vypocet::RCASUKOL_HODPLUS && vypocet <= Vypocet::RPREUKOL_HODMINS)
        m_automaticky = true;
    predvyplnit(vypocet);
    m_obnovitTridy = m_obnovitKategorie = m_obnovitStupne = true;
    // The prefilled inputs are packed first. A non-zero default of the component then replaces the
    // whole stored number, both halves included, and LoadInputs reads the result back into the
    // inputs. The form thus shows what would be saved. A default of 0 counts as none and leaves
    // the prefilled value.
    ApplyInputs();
    CAoPopisSlozka popis;
    if (katalog.FindPopis(kod, popis)) {
        if (popis.default_pocjed != 0)
            m_pocjed = popis.default_pocjed;
        if (popis.default_sazba != 0)
            m_sazba = popis.default_sazba;
    }
    LoadInputs(vypocet);
    SpoctiRocniSoucty(0);
    MarkModified();
}

// Reads what the inputs need to know about the relation: whether it is an agreement, the working
// time and the salary category. Each value is reset first, so nothing remains of a relation loaded
// before.
void CBoKMzdaWiz::nactiKontext()
{
    CBoMzdyStroj& stroj = GetKontext().GetMzdyStroj();
    const auto pos = stroj.FindPomer(quint16(m_cisloPp));
    m_dohoda = stroj.IsPomerPos(pos) && pos->IsDohodaProvedeni(GetKontext().GetObdobi());
    m_uvazekDruh = m_uvazekOdmena = 0;
    // The ratio stays 1.0 when the month has no record of the relation, and GetCastkaZaMesic then
    // counts the rate in full.
    m_pomerUvazku = 1.0;
    m_kategorie = 0;
    // Item 6000 carries the category in bits 16 to 23 of pocdal, so 0x00030000 means category 3.
    // Without the relation's month the category is read from the relation itself.
    if (const CBoPomerMes* mes = pomerMes()) {
        mes->GetUvazek(&m_uvazekDruh, nullptr, nullptr, &m_uvazekOdmena);
        m_pomerUvazku = mes->GetPomerUvazku();
        // The month's own category (item 6000), else the relation's.
        if (const CBoMzdaS* uvazek = mes->FindPolozka6000())
            m_kategorie = quint8((quint32(uvazek->pocdal) >> 16) & 0xFF);
        else if (mes->GetPomer())
            m_kategorie = quint8(mes->GetPomer()->tarzv_kod & 0xFF);
    } else if (stroj.IsPomerPos(pos)) {
        m_kategorie = quint8(pos->tarzv_kod & 0xFF);
    }
    m_kategorieKod = quint16(kKategorieKod + m_kategorie);
}

bool CBoKMzdaWiz::IsSazbaBezKraceni() const
{
    // The component's flag that its rate is paid whole at any working time.
    constexpr quint32 kSazbaBezKraceni = 0x2000;
    // Without a time state the answer is false whatever the component says, and the rate is then
    // shortened by the ratio.
    return GetKontext().GetCasovyStav() &&
           (GetKontext().GetSlozkyStav().GetInformace(m_kod) & kSazbaBezKraceni) != 0;
}

// A rate of 20000 at half working time passes 20000 * 100 * 0.5 = 1000000 hundredths to
// RoundKoruny. A component whose rate is not shortened passes 2000000.
qint32 CBoKMzdaWiz::GetCastkaZaMesic(double sazbaKc) const
{
    const double podil = IsSazbaBezKraceni() ? 1.0 : m_pomerUvazku;
    return RoundKoruny(sazbaKc * 100.0 * podil);
}

// Null has three causes: no time state, no month, or a month without this relation. The callers
// have to expect it, and each uses its own substitute, such as 0 hours or a ratio of 1.0.
CBoPomerMes* CBoKMzdaWiz::pomerMes() const
{
    if (!GetKontext().GetCasovyStav())
        return nullptr;
    CBoPracMes* mesic = GetKontext().GetMzdyStroj().GetPracMes(false, m_pMesic);
    return mesic ? mesic->FindPomer(quint16(m_cisloPp)) : nullptr;
}

bool CBoKMzdaWiz::isMinulyMesic() const
{
    CBoPracMes* mesic = GetKontext().GetMzdyStroj().GetPracMes(false, m_pMesic);
    return mesic && IsMinulyMesic(*mesic);
}

qint32 CBoKMzdaWiz::hodinyDnu(qint32 dny) const
{
    const CBoPomerMes* mes = pomerMes();
    return mes ? mes->GetMinutyPulDnu(dny) : 0;
}

qint32 CBoKMzdaWiz::narokDalsihoPlatu() const
{
    CBoMzdyStroj& stroj = GetKontext().GetMzdyStroj();
    const auto pos = stroj.FindPomer(quint16(m_cisloPp));
    if (!stroj.IsPomerPos(pos))
        return 0;
    // From January or July to the month in use.
    const CAoObdobi& obdobi = GetKontext().GetObdobi();
    // The claim is counted by half-years: in April the sum runs from January to April, in
    // September from July to September.
    const quint8 prvni = obdobi.GetMesic() >= 7 ? 7 : 1;
    return pos->SumMesSouhrn(43, GetObdobiKod(CAoObdobi(prvni, obdobi.GetRok())),
                             GetObdobiKod(obdobi));
}

qint32 CBoKMzdaWiz::dnyDovolene(quint8 vypocet, qint32 sazba) const
{
    // In a past period only the item's own days count.
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    if (stav && stav->GetMinuleObdobi().GetRok() != 0)
        return sazba;
    CBoMzdyStroj& stroj = GetKontext().GetMzdyStroj();
    const auto pos = stroj.FindPomer(quint16(m_cisloPp));
    if (!stroj.IsPomerPos(pos))
        return sazba;
    const CAoObdobi& obdobi = GetKontext().GetObdobi();
    qint32 dny = 0;
    // The two methods draw on different balances, and sazba adds the item's own days. With 12 in
    // field 44, 15 in field 43 and no own days the balance is -3, which the last line raises to 0,
    // so that a negative number of days is not offered.
    if (vypocet == Vypocet::LDOV_DNY_HOD)
        dny = pos->ComputeDovRok(obdobi) + sazba;
    else
        dny = pos->GetDovRokPole44(obdobi) + sazba - pos->GetDovRokPole43(obdobi);
    return qMax(dny, 0);
}

qint32 CBoKMzdaWiz::GetSumaMesicnichMezd() const
{
    // The relation month's own base of the additional salary, in hundredths.
    const CBoPomerMes* mes = pomerMes();
    return mes ? mes->ZakladDalsiPlat(GetKontext().GetSlozkyStav(), GetKontext().GetObdobi()) : 0;
}

// Fills only the inputs. The stored numbers follow when the caller runs ApplyInputs, as both
// NewItem and ImportVeta do afterwards.
void CBoKMzdaWiz::predvyplnitDalsiPlat()
{
    const CBoPomerMes* mes = pomerMes();
    const double pomer = mes ? mes->GetPomerUvazku() : 1.0;
    // The base comes in hundredths: 2500000 at a ratio of 0.5 is 25000 * 0.5, an amount of 12500
    // in whole crowns.
    m_castka = RoundToInt(GetSumaMesicnichMezd() / 100.0 * pomer);
    const COleDateTime den = GetMesicPolozky();
    // Both sources give hundredths of a percent, and the division is an integer one: 2500 becomes
    // 25. A value below 100 becomes 0, is treated as not given and leads to the built-in
    // percentages.
    qint32 procento = GetKontext().GetStavDefault().GetProcDalsiP(quint16(den.GetYear()), 0) / 100;
    if (procento == 0)
        procento = GetProcDalsiPlat(den) / 100;
    m_procento = procento;
    m_ctvrtleti = 2;
    m_zaokrouhlit = true;
    m_kontrolaNaroku = true;
    m_narokDny = narokDalsihoPlatu();
}

void CBoKMzdaWiz::tarifZPomeru()
{
    CBoMzdyStroj& stroj = GetKontext().GetMzdyStroj();
    const auto pos = stroj.FindPomer(quint16(m_cisloPp));
    // A relation that is not found leaves the table, class and step as they were.
    if (!stroj.IsPomerPos(pos))
        return;
    if ((pos->platova_trida & 0xFF) == 0) {
        // A relation without a class has no table to look a tariff up in: the item starts
        // without one, so that the monthly tariff the clerk types is kept as typed.
        m_tabulka = kMzdaTabulkaBezTrid;
        m_trida = 0;
        m_stupen = 0;
        return;
    }
    // platova_trida has the same layout as m_trida. For 517 the table is 2, and m_trida takes the
    // number whole, with the table in its high byte.
    m_tabulka = quint8(pos->platova_trida >> 8);
    m_trida = pos->platova_trida;
    m_stupen = pos->platovy_stupen;
}

// Sets only the typed inputs of a new item. The methods in the switch return from it, so the
// tariff part below is reached by the others alone, and a method outside the tariff group keeps
// the empty defaults.
void CBoKMzdaWiz::predvyplnit(quint8 vypocet)
{
    switch (vypocet) {
    case Vypocet::KCS_RDALSIPL:
        predvyplnitDalsiPlat();
        return;
    case Vypocet::LDOV_DNY_HOD:
    case Vypocet::PLDOV_DNY_HOD:
        m_dny = qint16(dnyDovolene(vypocet, 0));
        m_hodiny = hodinyDnu(m_dny);
        return;
    case Vypocet::KCS_CTVRTL:
        // The bonus typed is paid whole unless the clerk cuts it: an empty percentage would
        // price it at nothing. A record taken over without one is stored at 100 % too.
        m_procento = 100.0;
        return;
    case Vypocet::KCS_DOMINMZDY:
    case Vypocet::TARIF_DOMINMZDY:
        if (const CBoPomerMes* mes = pomerMes())
            m_procento = mes->GetProcMM(isMinulyMesic()) / 100.0;
        return;
    default:
        break;
    }
    if (!IsVypocet(vypocet, VypocetSkupina::Tarifni))
        return;
    tarifZPomeru();
    // GetNejvyssi prices this method without a step. The fixed 1 keeps the packed tariff from
    // varying with the step of the relation.
    if (vypocet == Vypocet::TARPR_MESINT)
        m_stupen = 1;
    m_tridaZPomeru = false;
    if (vypocet == Vypocet::TARIF_CASODHOD) {
        m_sazbaKc = sazbaCasoveho();
        return;
    }
    double castka = 0.0;
    if (GetCastkaTarifu(vypocet, castka))
        m_castka = castka;
}

quint16 CBoKMzdaWiz::GetInformace(bool ulozit) const
{
    // Starts from the word of the loaded item, so the bits not handled here survive an edit. A new
    // item starts from 0.
    quint16 w = m_pPolozka ? m_pPolozka->informace : 0;
    const auto bit = [&w](quint16 b, bool on) { w = quint16(on ? (w | b) : (w & ~b)); };
    bit(0x80, m_trvale);
    const quint8 vypocet = GetVypocet();
    // The payer's bits are written only for saving; otherwise the word keeps those of the loaded
    // item. Code 3 sets both bits, and code 0 clears both.
    if (ulozit && vypocet == Vypocet::DANE_DOPL_POJ) {
        bit(0x10, m_platce == 1 || m_platce == 3);
        bit(0x400, m_platce == 2 || m_platce == 3);
    }
    // Bit 0x2 can be written up to three times, and the last write that applies to the method
    // wins. The order matters: if the class option came last, it would overwrite the automatic
    // option or the rounding.
    bit(0x2, m_tridaZPomeru);
    if (IsVypocet(vypocet, VypocetSkupina::Automaticky))
        bit(0x2, m_automaticky);
    if (vypocet == Vypocet::KCS_RDALSIPL) {
        bit(0x2, m_zaokrouhlit);
        bit(0x4, m_kontrolaNaroku);
    }
    return w;
}

int CBoKMzdaWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    CBoMzdyStroj& stroj = GetKontext().GetMzdyStroj();
    const auto pos = stroj.FindPomer(quint16(m_cisloPp));
    if (!stroj.IsPomerPos(pos))
        return kChybaPomer;
    // A deletion is judged before the code and the inputs are checked, so an item can be removed
    // even if its code or values would no longer pass as an entry.
    if (IsDeleteMode()) {
        if (!m_pPolozka)
            return kChybaNeniPolozka;
        return stroj.CheckMzdaDelete(*pos, *m_pPolozka, m_pMesic);
    }
    // Refuses three cases with one error: no code, a code the catalogue does not have, and a code
    // outside the ranges of IsKodMzdy.
    if (m_kod == 0 || !GetKontext().GetSlozkyStav().ExistsSlozka(m_kod) || !IsKodMzdy(m_kod))
        return kChybaKod;
    const quint8 vypocet = GetVypocet();
    if (IsVypocet(vypocet, VypocetSkupina::Ctvrtletni) && (m_ctvrtleti < 1 || m_ctvrtleti > 4))
        return kChybaCtvrtleti;
    if (chybiProcento(vypocet))
        return kChybaProcento;
    // Only the rate and the four cost objects are filled in for the engine's check. The amount and
    // the units are not put into this object.
    CBoMzdaS hodnoty;
    hodnoty.sazba = m_sazba;
    hodnoty.cislo_zdroj = m_cisloZdroj;
    hodnoty.cislo_stred = m_cisloStred;
    hodnoty.cislo_cinnost = m_cisloCinnost;
    hodnoty.cislo_zakazka = m_cisloZakazka;
    return stroj.CheckMzda(*pos, m_pPolozka, CBoMzdyStroj::MzdaKontrola::Vse(hodnoty), m_kod,
                           m_pMesic);
}

// A percentage method without its percentage gives nothing: the amount, rate, hours or shifts
// typed beside it would be lost without a word. The methods whose percentage the program fills
// in itself (the top-ups to the minimum wage, the quarterly shares) are left to it, and hours
// stay of use where they count in the month's time or in the year's standby hours.
bool CBoKMzdaWiz::chybiProcento(quint8 vypocet) const
{
    if (m_procento != 0.0 || vypocet == Vypocet::KCS_DOMINMZDY ||
        vypocet == Vypocet::TARIF_DOMINMZDY || IsVypocet(vypocet, VypocetSkupina::Ctvrtletni))
        return false;
    const VypocetPopis& popis = GetVypocetPopis(vypocet);
    const std::vector<quint32> vstupy = popis.GetVstupy();
    const auto ma = [&vstupy](quint32 vstup) {
        return std::find(vstupy.begin(), vstupy.end(), vstup) != vstupy.end();
    };
    // A method that has no percentage among its inputs cannot lack one, so the zero in m_procento
    // means nothing there.
    if (!ma(kProcento))
        return false;
    const bool pohotovost = vypocet == Vypocet::POHOTNA_PROC_HOD ||
                            vypocet == Vypocet::POHOTMI_PROC_HOD ||
                            vypocet == Vypocet::POHOTMI_PROC_PRUMV;
    // Hours alone are no reason for an error when the method adds them to a time sum or is one of
    // the three standby methods. So 480 hours without a percentage pass for POHOTNA_PROC_HOD. An
    // amount of 1000 without one is reported in any method that gets this far and has an amount
    // input.
    const bool hodinyPlati = popis.hodiny.soucet != VypocetHodiny::Zadny || pohotovost;
    return (ma(kCastka) && m_castka != 0.0) || (ma(kSazba) && m_sazbaKc != 0.0) ||
           (ma(kHodiny) && m_hodiny != 0 && !hodinyPlati) || (ma(kSmeny) && m_smeny != 0.0);
}

int CBoKMzdaWiz::Save(int)
{
    // A read-only form reports success and changes nothing.
    if (IsReadOnly())
        return 0;
    // Has to stand before the deletion below, which dereferences m_pPolozka.
    if (IsDeleteMode() && !m_pPolozka)
        return kChybaNeniPolozka;
    const quint16 informace = GetInformace(true);
    CBoMzdyStroj& stroj = GetKontext().GetMzdyStroj();
    const auto pos = stroj.FindPomer(quint16(m_cisloPp));
    if (!stroj.IsPomerPos(pos))
        return kChybaPomer;
    if (IsDeleteMode())
        return stroj.DeleteMzda(*pos, *m_pPolozka, m_pMesic, true, false);
    // Only the stored numbers go into the item, not the typed inputs. An input changed without a
    // StoreInput or ApplyInputs after it would be missing from what is saved.
    CBoMzdaS hodnoty(m_hodnota, m_sazba, m_pocjed, m_pocdal, m_sazbaMes, m_sazbaHod, m_sazbaExt,
                     m_cisloObj, informace, 0, 0, m_cisloZdroj, m_cisloStred, m_cisloCinnost,
                     m_cisloZakazka, m_odkud, m_kod, 0);
    // Whether the item is updated or inserted depends on the pointer, not on m_novy. An import
    // that found its item to change therefore updates it, and one that found none inserts a new
    // one.
    if (m_pPolozka)
        return stroj.UpdateMzda(*pos, *m_pPolozka, hodnoty, m_pMesic, true, false);
    return stroj.InsertMzdaPomeru(*pos, hodnoty, m_pMesic, true, false);
}

// Reads the record's fields into the inputs and completes those the record leaves out. The stored
// numbers do not change here, so ApplyInputs has to follow.
void CBoKMzdaWiz::nactiVeta(const CAoVeta& veta, const CAoImportParam* param, quint8 vypocet)
{
    // A given but empty field reads as 0 for a new item and keeps the value of a taken-over one.
    const auto cislo = [&](int pole, qint32 aktualni, qint32& cil) {
        return GetVetaPoleLong(cil, veta, pole, param, m_novy ? 0 : aktualni);
    };
    const auto stovky = [&](int pole, double& cil) {
        qint32 v = 0;
        if (cislo(pole, RoundToInt(cil * 100.0), v))
            cil = v / 100.0;
    };
    // The method's own list decides what a field means. Field 8 alone can be the quarter, days,
    // units, shifts, m_doklad or the validity, and field 9 an amount, a rate or a foreign amount.
    // Reading a field outside the list would give it the wrong sense.
    for (quint32 vstup : GetVypocetPopis(vypocet).GetVstupyImportu()) {
        qint32 v = 0;
        switch (vstup) {
        case kHodiny:
            if (cislo(6, m_hodiny, v))
                m_hodiny = qint32(quint16(v));
            break;
        case kNormohodiny:
            if (cislo(7, m_normohodiny, v))
                m_normohodiny = qint32(quint16(v));
            break;
        case kCastka:
            stovky(9, m_castka);
            break;
        case kSazba:
            // For a yearly amount field 9 is not the rate. The rate is worked out from m_castka
            // after the loop.
            if (vypocet != Vypocet::KCS_ROKINT)
                stovky(9, m_sazbaKc);
            break;
        case kValutaCastka:
            stovky(9, m_valutaCastka);
            break;
        case kProcento:
            // The field holds hundredths of a percent in 16 signed bits: 2550 gives 25.5.
            if (cislo(10, RoundToInt(m_procento * 100.0), v))
                m_procento = qint16(v) / 100.0;
            break;
        case kCtvrtleti:
            if (cislo(8, m_ctvrtleti, v))
                m_ctvrtleti = quint8(v & 0xFF);
            break;
        case kDny:
            if (cislo(8, m_dny, v))
                m_dny = qint16(quint8(v));
            break;
        case kJednotky:
            stovky(8, m_jednotky);
            break;
        case kSmeny:
            stovky(8, m_smeny);
            break;
        case kDoklad:
            cislo(8, m_doklad, m_doklad);
            break;
        case kMena: {
            QString text;
            GetVetaPoleText(text, veta, 19, param);
            m_mena = GetKontext().GetValutyStav().FindValutaByZkod(text.trimmed());
            break;
        }
        case kPlatnost:
            // The record writes the two limits in decimal form: 309 means from 3 to 9. This
            // differs from the stored form, in which the same pair is 2307.
            if (cislo(8, m_platnostOd * 100 + m_platnostDo, v)) {
                m_platnostOd = quint8(v / 100);
                m_platnostDo = quint8(v % 100);
            }
            break;
        default:
            break;
        }
    }
    // A quarterly share at 0 % would come to nothing, so a missing or negative percentage is read
    // as the whole.
    if (IsVypocet(vypocet, VypocetSkupina::Ctvrtletni))
        if (m_procento <= 0.0)
            m_procento = 100.0;
    // No amount of the additional salary: the same as a new item of the form gets.
    if (vypocet == Vypocet::KCS_RDALSIPL && m_castka == 0.0)
        predvyplnitDalsiPlat();
    if (vypocet == Vypocet::KCS_ROKINT)
        // Kept to the hundredth: the record's amount divided over the twelve months.
        m_sazbaKc = RoundToInt(m_castka * 100.0 / 12.0) / 100.0;
    // TARIF_DOMINMZDY is named beside the tariff group because it needs the class from the record
    // too. The other methods are complete at this point.
    if (!IsVypocet(vypocet, VypocetSkupina::Tarifni) && vypocet != Vypocet::TARIF_DOMINMZDY)
        return;
    // The class and step have to be read before the pricing below, which looks them up.
    nactiTridu(veta, param);
    if (vypocet == Vypocet::TARPR_MESINT)
        m_stupen = 1;
    // The monthly tariff items are committed as priced by the relation's class and step; the
    // record's amount is not read for them.
    if (vypocet != Vypocet::TARIF_ODHOD && vypocet != Vypocet::TARIF_CASODHOD &&
        vypocet != Vypocet::TARIF_DOMINMZDY)
        m_tridaZPomeru = true;
    if (vypocet == Vypocet::TARIF_CASODHOD) {
        m_sazbaKc = sazbaCasoveho();
        return;
    }
    double castka = 0.0;
    // The top-up TARIF_DOMINMZDY takes its amount from the tariff here, whereas RefreshTarif
    // leaves the amount of that method alone.
    if (GetCastkaTarifu(vypocet, castka))
        m_castka = castka;
}

// Packs the class into bits 0 to 7, the step into bits 8 to 11 and the table into bits 12 to 15.
// Table 2, step 3 and class 5 give 8192 + 768 + 5 = 8965. The table byte of m_trida is masked off,
// as the table has bits of its own, and a step above 15 would lose its upper bits.
qint32 CBoKMzdaWiz::tarifVstup() const
{
    return qint32(m_trida & 0xFF) | (qint32(m_stupen & 0xF) << 8) | (qint32(m_tabulka & 0xF) << 12);
}

void CBoKMzdaWiz::nactiTridu(const CAoVeta& veta, const CAoImportParam* param)
{
    // Field 15 names a class of table 0; a taken-over item keeps its class for an empty one.
    QString text;
    if (!GetVetaPoleText(text, veta, 15, param) || (!m_novy && text.trimmed().isEmpty()))
        return;
    // Set together with the class, so that m_tabulka agrees with the table in which the text is
    // looked up.
    m_tabulka = 0;
    m_trida = GetKontext().GetTarifStav().FindCisloTabulky(text.trimmed(), 0);
    qint32 stupen = 0;
    GetVetaPoleLong(stupen, veta, 16, param, 0);
    m_stupen = quint8(stupen);
    // An absent step is read as 0 and becomes 1 here, and a class number with an empty low byte
    // becomes the first class of the table.
    NormalizeTarif();
    qint32 zPomeru = 0;
    GetVetaPoleLong(zPomeru, veta, 17, param, 0);
    // nactiVeta raises the flag afterwards for all but three of the methods that come here. Field
    // 17 therefore decides only for TARIF_ODHOD, TARIF_CASODHOD and TARIF_DOMINMZDY.
    m_tridaZPomeru = zPomeru != 0;
    m_obnovitTridy = m_obnovitKategorie = m_obnovitStupne = true;
}

// The steps build on one another: the relation gives the context, the code gives the method, and
// the method gives the meaning of the fields. m_novy and the delete mode are not set back here but
// are expected as SetDefaults leaves them, so a further record on the same object needs
// ClearResults first.
void CBoKMzdaWiz::ImportVeta(const CAoVeta& veta, CBoPracMes* mesic, const CAoImportParam* param)
{
    CBoMzdyStroj& stroj = GetKontext().GetMzdyStroj();
    CAoVeta zaznam = veta;
    // 1. The relation the record names.
    CBoPracMes* pracMes = stroj.GetPracMes(false, mesic);
    const std::optional<quint16> cislo =
        CisloPomeruOdkazu(GetKontext(), stroj, GetVetaPole(zaznam, 3), pracMes);
    // Without a relation nothing of the object has been changed yet.
    if (!cislo)
        return;
    // 2. A new item of that relation.
    m_pPolozka = nullptr;
    m_pMesic = mesic;
    m_cisloPp = *cislo;
    // Sets the category before the fields are read, because the tariffs in nactiVeta are looked up
    // with it.
    nactiKontext();
    CBoPomerMes* pomerMes = pracMes ? pracMes->FindPomer(quint16(m_cisloPp)) : nullptr;
    // 3, 4. The code, or the component of the mnemonic.
    CBoSlozkyStav& katalog = GetKontext().GetSlozkyStav();
    m_kod = ParseWord(GetVetaPole(zaznam, 4), 0);
    // The mnemonic counts only when field 4 yields no code; a code given there wins even if field
    // 5 names another component.
    if (m_kod == 0)
        m_kod = katalog.FindKodByMnemo(GetVetaPole(zaznam, 5).trimmed());
    // The refused code stays in m_kod, so a later Validate can answer with kChybaKod.
    if (m_kod == 0 || !katalog.ExistsSlozka(m_kod) || !IsKodMzdy(m_kod))
        return;
    // 5. Cost objects; unknown texts give none.
    CDaoZulpasDataPrihlaseni* data = GetKontext().GetData<CDaoZulpasDataPrihlaseni>();
    m_cisloZdroj = 0;
    if (data && IsVetaPoleZadano(zaznam, 18, param))
        m_cisloZdroj = quint32(data->FindZdrojId(GetVetaPole(zaznam, 18)));
    m_cisloStred = data ? data->FindStredId(GetVetaPole(zaznam, 11)) : 0;
    m_cisloCinnost = data ? data->FindCinnostId(GetVetaPole(zaznam, 12)) : 0;
    m_cisloZakazka = quint32(data ? data->FindZakazkaId(GetVetaPole(zaznam, 13)) : 0);
    // 6. The values from the component definition.
    m_hodnota = m_sazba = m_pocjed = m_pocdal = 0;
    m_sazbaMes = m_sazbaHod = m_sazbaExt = 0;
    m_odkud = 0;
    m_cisloObj = 0;
    m_tridaZPomeru = m_zaokrouhlit = m_kontrolaNaroku = false;
    m_trvale = katalog.IsInformace80(m_kod);
    CAoPopisSlozka popis;
    if (katalog.FindPopis(m_kod, popis)) {
        if (popis.default_pocjed != 0)
            m_pocjed = popis.default_pocjed;
        if (popis.default_sazba != 0)
            m_sazba = popis.default_sazba;
    }
    const quint8 vypocet = GetVypocet();
    // The inputs start from the component's defaults just set. An input whose field reads as not
    // given keeps its default when ApplyInputs packs the values again.
    LoadInputs(vypocet);
    // 7. Field 14: an action letter or the permanent flag.
    const QString akce = GetVetaPole(zaznam, 14).trimmed();
    const QChar pismeno = akce.isEmpty() ? QChar() : akce.front();
    if (pismeno == u'X' || pismeno == u'x') {
        m_trvale = false;
    } else if (pismeno == u'A' || pismeno == u'a') {
        // The first item with the code becomes the base of the change. LoadItem lowers m_novy, so
        // empty fields keep the item's values, and Save updates it. When the month has no such
        // item, the record goes on as a new one.
        if (CBoMzdaS* stara = mzdaNajdi(pomerMes, m_kod, nullptr, nullptr))
            LoadItem(stara, m_cisloPp, mesic);
    } else {
        qint32 trvale = m_trvale ? 1 : 0;
        // The component's own flag is the starting value and the fallback; it is replaced only
        // when the field yields a number.
        if (GetVetaPoleLong(trvale, zaznam, 14, param, trvale))
            m_trvale = trvale != 0;
    }
    // 8. The fields of the method into the inputs, then into the values.
    nactiVeta(zaznam, param, vypocet);
    ApplyInputs();
    // The minimum-wage top-up by the tariff is priced by the class the record names; the
    // dialog keeps it through the tariff boxes, the record through its own fields.
    if (vypocet == Vypocet::TARIF_DOMINMZDY)
        StoreInput(kTarif, tarifVstup(), 0.0);
    // 9. Removal.
    if (pismeno == u'X') {
        // The search comes last because m_sazba and m_pocjed hold the record's values only after
        // ApplyInputs. A capital X asks for the same code, rate and units, and a small x takes the
        // first item with the code. If none matches, m_pPolozka is null, and Validate and Save
        // answer with kChybaNeniPolozka once the relation is found.
        SetDeleteMode(true);
        m_pPolozka = mzdaNajdi(pomerMes, m_kod, &m_sazba, &m_pocjed);
    } else if (pismeno == u'x') {
        SetDeleteMode(true);
        m_pPolozka = mzdaNajdi(pomerMes, m_kod, nullptr, nullptr);
    }
}
