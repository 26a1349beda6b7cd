/*
 * Carries the pay and job data of one employment relation between the form's fields and the
 * relation object that the payroll engine holds. LoadPomer unpacks the relation's bit words and
 * packed numbers into plain fields and remembers the relation's number, by which Validate and Save
 * later find it again, so a load has to come first. In between, the field callbacks keep dependent
 * values in step, with PrepocitatStupen deriving the grade, and SetupControl fills the lists from
 * the table and class chosen at that moment. Save packs the fields back, hands them to the engine
 * in separate steps and ends with a new load, so that the form shows what the engine kept.
 */
#include "forms/CBoKXPPlatWiz.h"

#include "common/AdresarProgramu.h"
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoXMLError.h"
#include "common/CAoXMLLibrary.h"
#include "common/CItemSink.h"
#include "common/Money.h"
#include "db/CDaoDataCache.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KlasifikaceVyber.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/relation/PomerPlatovyStupen.h"
#include "payroll/rules/KodyKlasifikace.h"

#include <QList>
#include <vector>

namespace {

// The attribute word of the relation keeps the switches of the pay page: the statutory
// liability insurance (set when it does not apply), management, the grade from the entered
// practice, the practice computed from the practice records, no pension-fund and no union
// contributions, and the imported holiday compensation.
constexpr quint16 kTrvaleBezZakonnehoPoj = 0x0001;
constexpr quint16 kTrvaleStupenZPraxe = 0x0002;
constexpr quint16 kTrvaleVedeni = 0x0020;
constexpr quint16 kTrvaleBezPenzijni = 0x0080;
constexpr quint16 kTrvaleBezOdbory = 0x0100;
constexpr quint16 kTrvaleNahradaImport = 0x0800;
constexpr quint16 kTrvalePraxeVypoctena = 0x1000;
// The participation word's automatic wage compensation on a public-holiday shift.
constexpr quint16 kMesiceNahradaAuto = 0x1000;

// Without a time state the result is a default-constructed period, so callers can pass it on
// without a test of their own.
CAoObdobi platObdobi(const CBoFormKontext& kontext)
{
    const CBoCasovyStav* stav = kontext.GetCasovyStav();
    return stav ? stav->GetObdobiVUziti() : CAoObdobi();
}

// Changes one switch and leaves the other bits of the word alone: 0x0021 with bit 0x0020 cleared
// gives 0x0001. The cast is needed because the bit operators work on int.
quint16 platBit(quint16 slovo, quint16 bit, bool nastavit)
{
    return nastavit ? quint16(slovo | bit) : quint16(slovo & ~bit);
}

// The relation keeps the CZ-ICSE code as a number; the form shows it as its digits.
QString platIcseText(qint32 icse)
{
    // Zero and negative numbers mean no code and give an empty text. Save turns an empty text back
    // into 0, so a missing code survives loading and saving.
    return icse > 0 ? QString::number(icse) : QString();
}

} // namespace

QString GetCzIcseText(const QString& kod)
{
    if (kod.trimmed().isEmpty())
        return QString();
    // The classification file is read anew on each call, so a call costs a file access; the blank
    // code is sorted out before it.
    CAoXMLLibrary knihovna;
    if (!knihovna.LoadFile(GetCestaKlasifikace(QStringLiteral("klasicse.xml"))))
        return QString();
    // An XML error during the look-up ends as an empty text, so a damaged file does not interrupt
    // the loading or the typing that asked for the description.
    try {
        return knihovna.FindCodeText(knihovna.GetRoot(), kod.trimmed());
    } catch (const CAoXMLError&) {
        return QString();
    }
}

CBoKXPPlatWiz::CBoKXPPlatWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    // The call is qualified because a virtual call in a constructor cannot reach a derived class;
    // the name says which version runs.
    CBoKXPPlatWiz::SetDefaults();
}

void CBoKXPPlatWiz::SetDefaults()
{
    m_funkce.clear();
    m_tabulka = kTabulkaNezadana;
    m_trida = 0;
    m_zvyseni = kZvyseniNezadano;
    m_stupen = 0;
    m_praxeZadana = 0;
    m_pouzitZadanou = 0;
    m_praxeVypoctena = 0;
    m_pouzitVypoctenou = 0;
    m_zakon = kZakonNezadan;
    m_rozsahPed = 0.0;
    m_nahradaImport = 0;
    m_nahradaAuto = 0;
    m_kvalifikace = kKvalifikaceNezadana;
    m_kzam.clear();
    m_kzamText.clear();
    m_cinnost = kCinnostNezadana;
    m_czIcse.clear();
    m_czIcseText.clear();
    m_vedeni = 0;
    // On by default, as the relation stores the opposite: a clear bit means that the insurance
    // applies, and an attribute word of 0 loads as 1 here too.
    m_zakonnePoj = 1;
    m_bezPenzijni = 0;
    m_bezOdbory = 0;
    m_doba = kDobaNezadana;
    m_ciziPojistitel = 0;
    // Forgets the relation loaded before, so that Validate and Save no longer address it.
    m_cisloPP = 0;
}

int CBoKXPPlatWiz::LoadPomer(CBoMzdyStroj& stroj, const CAoPracPomerS* pomer)
{
    if (pomer == nullptr)
        return 0;
    // Set before the rest because the search for the month's relation further down uses it.
    m_cisloPP = pomer->cislo_pp;
    m_funkce = pomer->funkce;
    m_tabulka = pomer->platova_trtyp;
    m_trida = pomer->platova_trida;
    m_zvyseni = pomer->tarzv_kod;
    m_stupen = pomer->platovy_stupen;
    // Years and days share one number, the days in the low nine bits: 5 years and 100 days give 5
    // * 512 + 100 = 2660. Validate and Save take it apart with / 512 and % 512, so the days must
    // stay below 512.
    m_praxeZadana = quint32(pomer->praxe_roku) * 512 + pomer->praxe_dnu;
    m_zakon = pomer->plzak_kod;
    m_kvalifikace = pomer->kvalif_kod;
    m_cinnost = pomer->prcin_kod;
    m_doba = pomer->tdoba_kod;
    m_ciziPojistitel = pomer->cizi_pojist_id;
    m_kzam = pomer->kzam;
    m_czIcse = platIcseText(pomer->icse);
    const quint16 trvale = pomer->zapoc_trvale;
    // The one switch here that is read inverted; Save inverts it again.
    m_zakonnePoj = (trvale & kTrvaleBezZakonnehoPoj) ? 0 : 1;
    m_pouzitZadanou = (trvale & kTrvaleStupenZPraxe) ? 1 : 0;
    m_vedeni = (trvale & kTrvaleVedeni) ? 1 : 0;
    m_bezPenzijni = (trvale & kTrvaleBezPenzijni) ? 1 : 0;
    m_bezOdbory = (trvale & kTrvaleBezOdbory) ? 1 : 0;
    m_nahradaImport = (trvale & kTrvaleNahradaImport) ? 1 : 0;
    m_pouzitVypoctenou = (trvale & kTrvalePraxeVypoctena) ? 1 : 0;
    m_nahradaAuto = (pomer->zapoc_mesice & kMesiceNahradaAuto) ? 1 : 0;
    // Worked out from the practice records at each load, not read from a field of the relation. It
    // has the same packing as the entered practice, which lets PrepocitatStupen treat both alike.
    m_praxeVypoctena = quint32(GetDelkaPraxeMesice(stroj, *pomer));
    // Cleared first so that the share of a relation shown earlier does not stay when the month,
    // the relation in it or its item 6000 is missing.
    m_rozsahPed = 0.0;
    // The item keeps the share in hundredths: a stored 2250 shows as 22.5.
    if (const CBoPracMes* mesic = stroj.GetPracMes())
        if (const CBoPomerMes* pm = mesic->FindPomer(m_cisloPP))
            if (const CBoMzdaS* p = pm->FindPolozka6000())
                m_rozsahPed = p->sazba_hod / 100.0;
    if (const CBoCasovyStav* stav = GetKontext().GetCasovyStav())
        m_kzamText = stav->GetKlasZamNazev(m_kzam);
    m_czIcseText = GetCzIcseText(m_czIcse);
    return 0;
}

// Lets the engine check the practice with the relation as it is stored now; the other edited
// fields are not passed. Read-only data and a missing time state count as valid, while a relation
// that has disappeared is an error.
int CBoKXPPlatWiz::Validate(int mode)
{
    if (IsReadOnly())
        return 0;
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    if (!stav)
        return 0;
    CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
    const CAoPracPomerS* pomer = stroj.GetPomer(m_cisloPP);
    if (pomer == nullptr)
        return kChybaPomer;
    quint8 roky = quint8(m_praxeZadana / 512);
    qint16 dny = qint16(m_praxeZadana % 512);
    // Emptied before the check, so that what is read afterwards comes from this check alone.
    stroj.GetVarovani().clear();
    const qint32 vysledek = stroj.CheckPomerPlat(pomer, mode != 0, roky, dny);
    std::vector<qint32> varovani;
    // The swap takes the codes over and leaves the engine's own list empty for its next user.
    varovani.swap(stroj.GetVarovani());
    // A result above 255 is an error code and goes to the caller, with the queued codes dropped.
    // Up to 255 the check has passed, each queued code is added as a result of the form, and 0 is
    // returned.
    if (vysledek > 255)
        return vysledek;
    for (const qint32 kod : varovani)
        AddResult(kod);
    return 0;
}

int CBoKXPPlatWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    if (!stav)
        return 0;
    CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
    CAoPracPomerS* ulozeny = stroj.GetPomer(m_cisloPP);
    if (ulozeny == nullptr)
        return kChybaPomer;
    // Starts as a copy of the stored relation, so the members that this form does not edit reach
    // the setter with their present values.
    CAoPracPomerS hodnoty = *ulozeny;
    hodnoty.funkce = m_funkce;
    hodnoty.kzam = m_kzam.trimmed();
    // An empty text or one that is not a number becomes 0, which means no code.
    hodnoty.icse = m_czIcse.trimmed().toInt();
    hodnoty.kvalif_kod = m_kvalifikace;
    hodnoty.prcin_kod = m_cinnost;
    hodnoty.tdoba_kod = m_doba;
    hodnoty.cizi_pojist_id = m_ciziPojistitel;
    // Only the compensation bit is changed; the word's other bits hold participation switches that
    // are edited elsewhere and must stay.
    hodnoty.zapoc_mesice = platBit(hodnoty.zapoc_mesice, kMesiceNahradaAuto, m_nahradaAuto != 0);
    quint16 trvale = hodnoty.zapoc_trvale;
    trvale = platBit(trvale, kTrvaleBezZakonnehoPoj, m_zakonnePoj == 0);
    trvale = platBit(trvale, kTrvaleStupenZPraxe, m_pouzitZadanou != 0);
    trvale = platBit(trvale, kTrvaleVedeni, m_vedeni != 0);
    trvale = platBit(trvale, kTrvaleBezPenzijni, m_bezPenzijni != 0);
    trvale = platBit(trvale, kTrvaleBezOdbory, m_bezOdbory != 0);
    trvale = platBit(trvale, kTrvaleNahradaImport, m_nahradaImport != 0);
    trvale = platBit(trvale, kTrvalePraxeVypoctena, m_pouzitVypoctenou != 0);
    hodnoty.zapoc_trvale = trvale;
    ulozeny->SetPlatoveUdaje(hodnoty);
    // The bits that the pay setter does not carry.
    ulozeny->zapoc_trvale = trvale;

    // Table, class, grade, law, increase and practice take a separate way: they are not put into
    // the copy above but given to UpdatePomerPlat, whose refusal ends the save.
    CBoMzdyStroj::PomerPlat plat;
    plat.praxe_roku = quint8(m_praxeZadana / 512);
    plat.praxe_dnu = qint16(m_praxeZadana % 512);
    // The grade depends on the class and the class on the table, so a missing upper level sets the
    // lower ones to 0. With the table 7 (none), class 3 and grade 4 are stored as 0 and 0.
    const bool tabulka = m_tabulka != kTabulkaNezadana;
    plat.platova_trtyp = m_tabulka;
    plat.platova_trida = tabulka ? m_trida : 0;
    plat.platovy_stupen = tabulka && m_trida != 0 ? m_stupen : 0;
    plat.plzak_kod = m_zakon;
    plat.tarzv_kod = m_zvyseni;
    if (const qint32 vysledek = stroj.UpdatePomerPlat(*ulozeny, plat, true, true); vysledek != 0)
        return vysledek;
    // Compared as whole hundredths, the unit of the item, so 22.5 is compared as 2250 and an
    // unchanged share causes no write.
    const qint32 ped = RoundToInt(m_rozsahPed * 100.0);
    const CBoPracMes* mesic = stroj.GetPracMes();
    const CBoPomerMes* pm = mesic ? mesic->FindPomer(m_cisloPP) : nullptr;
    const CBoMzdaS* p6000 = pm ? pm->FindPolozka6000() : nullptr;
    // The share lives on the month's working-time item; a relation without one gets it only
    // when there is a share to keep.
    if ((p6000 && p6000->sazba_hod != ped) || (!p6000 && ped != 0))
        stroj.SetRozsahPedagog(*ulozeny, m_rozsahPed, nullptr, true);
    // The relation is looked up again by its number, and the fields are refreshed from what the
    // engine now holds, including the practice computed from the records.
    return LoadPomer(stroj, stroj.GetPomer(m_cisloPP));
}

void CBoKXPPlatWiz::PrepocitatStupen()
{
    const CBoFormKontext& k = GetKontext();
    if ((m_pouzitZadanou == 0 && m_pouzitVypoctenou == 0) || m_tabulka == kTabulkaNezadana ||
        m_trida == 0 || !k.GetCasovyStav())
        return;
    // With both switches set the computed practice wins over the entered one.
    const quint32 praxe = m_pouzitVypoctenou != 0 ? m_praxeVypoctena : m_praxeZadana;
    // Only whole years count: 2660 / 512 gives 5, the 100 days are dropped. The increase is passed
    // without its list number, so 12 * 256 + 2 = 3074 becomes 2.
    const int stupen = k.GetTarifStav().GetStupenProPraxi(
        platObdobi(k), qint16(m_trida), quint8(m_zvyseni & 0xFF), qint8(praxe / 512));
    // A result of 0 or less means that the tariff offers no grade, and the grade chosen so far
    // stays.
    if (stupen > 0)
        m_stupen = quint8(stupen);
}

int CBoKXPPlatWiz::OnTabulka(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // The class, increase and grade lists follow the table at the next preparation.
    m_trida = 0;
    // Classes and grades belong to one table, so the old ones would mean something else in the new
    // table. With class 0 there is nothing to recompute until a class is chosen.
    m_stupen = 0;
    m_pouzitZadanou = 0;
    return 0;
}

int CBoKXPPlatWiz::OnTarifniTrida(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                  const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    if (m_trida == 0) {
        m_stupen = 0;
        m_pouzitZadanou = 0;
    } else {
        // The same practice can lead to another grade in another class.
        PrepocitatStupen();
    }
    return 0;
}

int CBoKXPPlatWiz::OnPraxeZadana(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                 const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) && smer != kSmerLoad)
        PrepocitatStupen();
    return 0;
}

int CBoKXPPlatWiz::OnPouzitZadanou(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                   const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) && smer != kSmerLoad)
        PrepocitatStupen();
    return 0;
}

int CBoKXPPlatWiz::OnPouzitVypoctenou(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                      const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // The practice is counted again first, because the records may have changed since the relation
    // was loaded and the grade below is taken from it.
    if (const CBoCasovyStav* stav = GetKontext().GetCasovyStav()) {
        CBoMzdyStroj& stroj = const_cast<CBoCasovyStav*>(stav)->GetMzdyStrojRef();
        if (const CAoPracPomerS* pomer = stroj.GetPomer(m_cisloPP))
            m_praxeVypoctena = quint32(GetDelkaPraxeMesice(stroj, *pomer));
    }
    PrepocitatStupen();
    return 0;
}

int CBoKXPPlatWiz::OnRozsahPed(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    // Rounds the typed share to the hundredths that Save can store, so the form does not show more
    // than is kept: 12.346 becomes 1235 and then 12.35.
    if (ExchangeValue(smer, hodnota, typ, pole) && smer != kSmerLoad)
        m_rozsahPed = RoundToInt(m_rozsahPed * 100.0) / 100.0;
    return 0;
}

int CBoKXPPlatWiz::OnKzamKod(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    const CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    m_kzamText = stav ? stav->GetKlasZamNazev(m_kzam.trimmed()) : QString();
    return 0;
}

int CBoKXPPlatWiz::OnCzIcseKod(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    // Remembered before the exchange, which overwrites the field with the typed text.
    const QString puvodni = m_czIcse;
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // The relation keeps the status as a number: other characters cannot be kept, so the code
    // typed stays as it was (the window lets only digits be typed).
    bool cislo = true;
    // An empty code is accepted and means none. A text such as 12a fails the conversion, and the
    // former code comes back before its description is looked up.
    if (!m_czIcse.trimmed().isEmpty())
        m_czIcse.trimmed().toUInt(&cislo);
    if (!cislo)
        m_czIcse = puvodni;
    m_czIcseText = GetCzIcseText(m_czIcse);
    return 0;
}

int CBoKXPPlatWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    const CBoFormKontext& k = GetKontext();
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek)
        return 0;
    // These lists depend on the period, the table or the class, so they are rebuilt even when they
    // already have items; the other lists are filled once and then reused.
    const bool tarifni = controlId == kIdTabulka || controlId == kIdTrida ||
                         controlId == kIdZvyseni || controlId == kIdStupen || controlId == kIdZakon;
    if (!tarifni && !prvek->m_polozky.isEmpty())
        return 1;
    KontrolaPrvekSink sink(*prvek);
    sink.ResetContent();
    CDaoZulpasData* data = k.GetData();
    const CBoCasovyStav* stav = k.GetCasovyStav();
    // The firm is asked for only with a time state; 0 is used without one.
    const qint32 firma = stav ? k.GetFirmaId() : 0;
    const CAoObdobi obdobi = platObdobi(k);
    switch (controlId) {
    case kIdTabulka:
        if (data)
            DataCast<CDaoZulpasDataFirma>(data)->FillComboTarifTabulky(
                &sink, [obdobi](quint8 kod) { return GetTabulkyText(kod, obdobi); });
        return 1;
    case kIdTrida:
        if (stav && m_tabulka != kTabulkaNezadana)
            k.GetTarifStav().FillTabulkyCombo(&sink, m_tabulka, true);
        return 1;
    case kIdZvyseni: {
        if (!data)
            return 1;
        // Copied into a local because the lambdas capture values; the second one offers only those
        // increases that the tariff has for this table and period.
        const quint8 typ = m_tabulka;
        DataCast<CDaoZulpasDataFirma>(data)->FillComboZvyseniPlatu(
            &sink, [obdobi, typ](quint8 kod) { return GetZvysenyTarifText(kod, typ, obdobi); },
            [&k, obdobi, typ](quint8 uroven) {
                return k.GetCasovyStav() && k.GetTarifStav().HasZvyseni(obdobi, typ, uroven);
            });
        return 1;
    }
    case kIdStupen:
        if (stav && m_tabulka != kTabulkaNezadana && m_trida != 0)
            k.GetTarifStav().FillStupneCombo(&sink, obdobi, qint16(m_trida),
                                             quint8(m_zvyseni & 0xFF), false);
        return 1;
    case kIdZakon:
        if (data)
            DataCast<CDaoZulpasDataFirma>(data)->FillComboUpravaPlatu(
                &sink, [obdobi](quint8 kod) { return GetZakonText(kod, obdobi); });
        return 1;
    // Three lists share one code table and differ in its list number: 8, 17 and 5, the same
    // numbers that stand in the high byte of the fields' defaults.
    case kIdKvalifikace:
    case kIdCinnost:
    case kIdDoba:
        if (data)
            DataCast<CDaoZulpasDataFirma>(data)->FillComboUzivCiselnik(
                &sink, firma,
                quint8(controlId == kIdKvalifikace ? 8
                       : controlId == kIdCinnost   ? 17
                                                   : 5));
        return 1;
    case kIdCiziPojistitel: {
        if (!data || !stav)
            return 1;
        const CBoMzdyStroj& stroj = const_cast<CBoCasovyStav*>(stav)->GetMzdyStrojRef();
        // Copied into the list type that the fill function takes; the engine's own container is
        // not changed.
        const QList<CAoPojistitelS> pojistitele(stroj.m_pojistitele.begin(),
                                                stroj.m_pojistitele.end());
        DataCast<CDaoZulpasDataPracovnik>(data)->FillComboCizPojistitel(&sink, pojistitele,
                                                                        CDaoDataCache(*data));
        return 1;
    }
    // 0 tells the caller that the control has no list here. Known controls return 1 even when data
    // are missing and their list stays empty.
    default:
        return 0;
    }
}
