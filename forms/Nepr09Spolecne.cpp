/*
 * Carries an absence interval of the 2009 rules from an imported record or a dialog into the
 * employee's month. An import resolves relation and component, has the engine prepare an interval
 * and fills its dates and worked times. Validate then checks the interval, and Save turns it into
 * an item of the relation month and has the engine split it. The message and combo helpers serve
 * the dialogs beside that path. The steps meet in the interval itself: Save sets its code to 0,
 * after which both Validate and Save refuse it.
 */
#include "forms/Nepr09Spolecne.h"

#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/COleTimeSpan.h"
#include "common/Datum.h"
#include "common/VetaPole.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/KontrolaText.h"
#include "forms/PomerOdkazu.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <QStringList>
#include <optional>

namespace nepr09 {

namespace {

// The import stops at a result from this value up: the collision error 15204 ends it, while the
// collision warning 10123 lets it go on.
constexpr int kChyba = 15000;
constexpr int kTextNezadano = 6528;
constexpr int kTextDokladCislo09 = 3025;
constexpr int kTextDokladAuto09 = 5459;

// The way to the days of an incapacity that lie in the closed month before the current one.
constexpr int kTextCastVMinulosti = 48480;

// Working in the current period, with the month before it open to a correction.
bool IsMinulyMesicOtevritelny(const CBoFormKontext& kontext)
{
    const CBoCasovyStav* stav = kontext.GetCasovyStav();
    // Year 0 in the past period stands for none being chosen. With one chosen, or with no time
    // state at all, the answer is false and the month before the current one is not looked up.
    return stav && stav->GetMinuleObdobi().rok == 0 &&
           stav->IsMinuleObdobiDostupne(stav->GetAktualni().GetMinusMesice(1));
}

// The informace bit of an absence part that starts a new case (does not continue one).
constexpr quint16 kNenavazuje = 0x0002;

// The text of a message about both days: six values, one more than the result-code text
// takes.
QString textObaDny(int kod, const QString& prvni, const QString& posledni)
{
    // Each argument holds three lines: date, working time, time left. value() gives an empty
    // string for a line that is not there, so a shorter text leaves a gap in the message instead
    // of reading past the list.
    const QStringList a = prvni.split(u'\n');
    const QStringList b = posledni.split(u'\n');
    return platform::formatPrintf(platform::tr(kod), {a.value(0), a.value(1), a.value(2),
                                                      b.value(0), b.value(1), b.value(2)});
}

} // namespace

int NastavNavazujeNovy(CBoInterval09& interval, qint32& navazuje)
{
    // An absence being edited, or one of another calculation method, returns 0 here with
    // `navazuje` untouched, so the caller must set it beforehand.
    const quint8 metoda = interval.GetMetoda();
    if (interval.m_neprit ||
        (metoda != Vypocet::INT_DAV07_MINZK && metoda != Vypocet::INT_KAR07_MINZK &&
         metoda != Vypocet::INT_NUR07_MINZK))
        return 0;
    // The tick and the engine's flag are opposites and are set together: a valid preceding absence
    // gives navazuje 1 and SetNenavazuje(false), none gives 0 and SetNenavazuje(true).
    navazuje = interval.m_predchozi.IsPlatna() ? 1 : 0;
    return interval.SetNenavazuje(navazuje == 0);
}

bool IsPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

bool IsStejneDatum(const COleDateTime& a, const COleDateTime& b)
{
    const bool platneA = IsPlatne(a);
    // Differing validity already decides for "not the same"; IsDatumEqual is reached with two
    // valid dates only, so it never compares the content of an empty one.
    return platneA == IsPlatne(b) && (!platneA || IsDatumEqual(a, b));
}

int Validate(const CBoFormKontext& kontext, CBoInterval09* interval, int mode)
{
    if (!interval)
        return kChybaBezIntervalu;
    if (interval->m_kod == 0 || !kontext.GetSlozkyStav().ExistsSlozka(interval->m_kod))
        return kChybaNeznamyKod;
    return interval->Kontrola(mode != 0);
}

int Save(const CBoFormKontext& kontext, CBoInterval09* interval)
{
    if (!interval)
        return kChybaBezIntervalu;
    // An interval that was already saved has code 0 and ends here, so a repeated confirmation
    // cannot store the absence twice.
    if (interval->m_kod == 0)
        return kChybaNeznamyKod;
    CBoInterval09& i = *interval;
    // Both months are needed below. They are tested before the first change, so a refusal leaves
    // the relation month as it was.
    if (!i.m_pomerMes || !i.m_pracMes)
        return kChybaBezIntervalu;
    CBoPomerMes& mes = *i.m_pomerMes;
    CBoPracMes& pracMes = *i.m_pracMes;
    // The item keeps the interval's choices in the marks the interval reads back when the
    // absence is opened again.
    CBoMzdaS hodnoty;
    // The bits add up: a new case with an entered rate and entered earnings gives 0x0002 + 0x0008
    // + 0x0020 = 0x002A. A bit changed here must change where the item is read back as well.
    quint16 priznaky = i.m_nenavazuje ? kNenavazuje : 0;
    const auto znacka = [&priznaky](bool zapnuto, quint16 bit) {
        if (zapnuto)
            priznaky |= bit;
    };
    znacka(i.m_priznak4 != 0, 0x0004);
    znacka(i.m_sazbaZadana != 0, 0x0008);
    znacka(i.m_neplatitNahradu != 0, 0x0010);
    znacka(i.m_vydelekZadan != 0, 0x0020);
    znacka(i.m_nevylouceno != 0, 0x0040);
    znacka(i.m_osamely != 0, 0x0100);
    znacka(i.m_nahradaCelkemZadana != 0, 0x0200);
    znacka(i.m_nahradaHodZadana != 0, 0x0400);
    znacka(i.m_hodinyZadany != 0, 0x1000);
    znacka(i.m_hlaseniK != 0, 0x4000);
    hodnoty.informace = priznaky;
    // A rate that was not entered is stored as -1, which keeps it apart from an entered 0. The two
    // compensation amounts below use 0 instead, and their bits 0x0200 and 0x0400 tell an entered
    // zero from a missing one.
    hodnoty.sazba = i.m_sazbaZadana ? qint32(i.m_sazba) : -1;
    hodnoty.sazba_mes = i.m_nahradaCelkemZadana ? i.m_nahradaCelkem : 0;
    hodnoty.sazba_hod = i.m_nahradaHodZadana ? qint32(i.m_nahradaHod) : 0;
    hodnoty.infoauto =
        quint16((i.m_dokladAuto ? 0x0001 : 0) | (i.m_prvniDenNepocitan ? 0x0002 : 0));
    hodnoty.cislo_zdroj = quint32(i.m_zdroj);
    hodnoty.cislo_stred = i.m_stredisko;
    hodnoty.cislo_cinnost = i.m_cinnost;
    hodnoty.cislo_zakazka = quint32(i.m_zakazka);
    if (i.m_neprit) {
        // An edited absence keeps its object number, so it is read before the removal. The removal
        // also works from a copy, because `m_neprit` may point at an item that the call itself
        // takes out; nothing below reads that pointer again.
        hodnoty.cislo_obj = i.m_neprit->GetCisloObj();
        const CBoNeprS upravovana = *i.m_neprit;
        mes.OdeberNeprInterval(pracMes, upravovana);
    } else {
        // Only an absence that replaces nothing draws a new object number.
        hodnoty.cislo_obj = mes.GetNoveCisloObj(i.m_kod);
    }
    // Entered earnings are stored times 100, so 250 becomes 25000; the value is widened first so
    // that the product is computed in 64 bits. Earnings not entered, or negative, become -1, while
    // an entered 0 stays 0.
    const qint64 vydelek = i.m_vydelekZadan && i.m_vydelek >= 0 ? qint64(i.m_vydelek) * 100 : -1;
    // The item's second document word: the date of birth of a maternity absence, the
    // compensation hours of a sickness.
    const qint32 dokladMater = i.GetMetoda() == Vypocet::INT_MAT07_MINZK ? qint32(i.m_datumPorodu)
                               : i.m_hodinyZadany                        ? i.m_hodinyNahrady
                                                                         : 0;
    CBoNeprS& n = mes.PridejNepr(
        i.m_zacatek, i.m_minZac, i.m_konec, i.m_minKon, vydelek, qint32(i.m_dokladCislo),
        dokladMater, 10000, hodnoty, i.m_pracDny, qint16(i.m_predKalDny), qint16(i.m_predPracDny),
        quint16(i.m_novyPripad ? 0x0001 : 0), i.m_rozhodnuti, 0, i.m_kod, 0);
    // The split comes last because it needs the stored item, which already carries all the marks
    // and amounts set above; `n` refers to that item in the relation month.
    kontext.GetMzdyStroj().RozdelitNepritomnost09(mes, n, pracMes);
    i.m_kod = 0;
    return 0;
}

QString FormatDoklad(qint32 doklad)
{
    return doklad == -1
               ? GetKodText(kTextDokladAuto09)
               : platform::formatPrintf(platform::tr(kTextDokladCislo09), {qint64(doklad)});
}

QString FormatMinuty(qint32 minuty, const CAoParamDDX& param)
{
    COleTimeSpan span;
    span.SetMinuty(minuty);
    return span.FormatHodiny(param);
}

// Works in two passes: first the messages that can do without an interval, then, once one is known
// to exist, those that read its fields. `text` is written only when the result is true, so after
// false the caller can still use its own text for the code.
bool FormatZprava(const CBoFormKontext& kontext, QString& text, int kod,
                  const CBoInterval09* interval, const COleDateTime& od, const COleDateTime& do_,
                  const COleDateTime& cekajiciDen, const CAoParamDDX& param)
{
    const QChar n(u'\n');
    switch (kod) {
    case kVarovaniNepracovniDen:
        text = GetKodText(kod, FormatDenMesic(cekajiciDen));
        return true;
    case kZpravaVlozeno:
        // The values of one message travel as a single text separated by line breaks, in the order
        // in which the message uses them: start, end, name.
        text = GetKodText(kod, FormatDatum(interval ? interval->m_zacatek : od) + n +
                                   FormatDatum(interval ? interval->m_konec : do_) + n +
                                   kontext.GetMzdyStroj().m_pracovnik.FormatJmenoTituly());
        return true;
    case kChybaPredMesicem:
        // A start before the month: the days of a closed month are entered in that month, which
        // the clerk reaches from the current one only; say so where the road is open.
        if (!IsMinulyMesicOtevritelny(kontext))
            return false;
        text = GetKodText(kod) + n + GetKodText(kTextCastVMinulosti);
        return true;
    default:
        break;
    }
    if (!interval)
        return false;
    const CBoInterval09& i = *interval;
    // First day: its working time and the time left of it; the last day the same.
    const QString prvni = FormatDatum(i.m_zacatek) + n + FormatMinuty(i.m_casyDne[0], param) + n +
                          FormatMinuty(i.m_casyDne[1], param);
    const QString posledni = FormatDatum(i.m_konec) + n + FormatMinuty(i.m_casyDne[2], param) + n +
                             FormatMinuty(i.m_casyDne[3], param);
    // A warning and its error take the same values; `kod` alone chooses the wording, as with 10125
    // and 15208 for the first day.
    switch (kod) {
    case kVarovaniKolize:
    case kChybaKolize:
        text = GetKodText(kod, FormatDatum(i.m_kolizeOd) + n + FormatDatum(i.m_kolizeDo));
        return true;
    case kVarovaniUvazekPrvni:
    case kChybaUvazekPrvni:
        text = GetKodText(kod, prvni);
        return true;
    case kVarovaniUvazekPosledni:
    case kChybaUvazekPosledni:
        text = GetKodText(kod, posledni);
        return true;
    case kVarovaniUvazekOba:
    case kChybaUvazekOba:
        text = textObaDny(kod, prvni, posledni);
        return true;
    case kChybaNeznamyKod:
        text = GetKodText(kod, QString::number(i.m_kod));
        return true;
    default:
        return false;
    }
}

bool NaplnNaklady(const CBoFormKontext& kontext, IKontrolaOkno* okno, int controlId, qint32 zdroj,
                  qint32 stredisko, qint32 cinnost, qint32 zakazka)
{
    if (!okno)
        return false;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A combo that already has entries is left alone and reported as false, so asking again
    // neither doubles the list nor loses the selection.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return false;
    KontrolaPrvekSink sink(*prvek);
    switch (controlId) {
    case kIdZdroj:
        sink.AddKategorie(kontext, kTextNezadano, &CDaoZulpasDataPracovnik::FillComboZdroj, zdroj);
        return true;
    case kIdStredisko:
        sink.AddKategorie(kontext, kTextNezadano, &CDaoZulpasDataPracovnik::FillComboStred,
                          stredisko);
        return true;
    case kIdCinnost:
        sink.AddKategorie(kontext, kTextNezadano, &CDaoZulpasDataPracovnik::FillComboCinnost,
                          cinnost);
        return true;
    case kIdZakazka:
        sink.AddKategorie(kontext, kTextNezadano, &CDaoZulpasDataPracovnik::FillComboZakazka,
                          zakazka);
        return true;
    default:
        return false;
    }
}

bool NajdiPomer(const CBoFormKontext& kontext, const CAoVeta& veta, quint16& cisloPp)
{
    CBoMzdyStroj& stroj = kontext.GetMzdyStroj();
    QString text;
    GetVetaPoleText(text, veta, 3, nullptr);
    const std::optional<quint16> cislo =
        CisloPomeruOdkazu(kontext, stroj, text, stroj.GetPracMes());
    // `cisloPp` keeps its former value when the reference leads to no relation, so it must not be
    // used after false.
    if (!cislo)
        return false;
    cisloPp = *cislo;
    return true;
}

quint16 NajdiKod(const CBoFormKontext& kontext, const CAoVeta& veta)
{
    quint16 kod = 0;
    GetVetaPoleWord(kod, veta, 4, nullptr, 0);
    // The mnemonic counts only when field 4 is missing or 0. A non-zero code wins even if the
    // catalogue does not know it; checking that is left to the caller, as the import does with
    // ExistsSlozka.
    if (kod == 0) {
        QString mnemo;
        GetVetaPoleText(mnemo, veta, 5, nullptr);
        kod = kontext.GetSlozkyStav().FindKodByMnemo(mnemo);
    }
    return kod;
}

int ImportIntervalZacatek(const CBoFormKontext& kontext, const CAoVeta& veta, ImportZacatek& z)
{
    // Cleared first because 0 has two meanings: with a null interval the record named no usable
    // relation or component, with an interval the import succeeded. The caller must look at both.
    // An engine error leaves it null too.
    z.interval = nullptr;
    quint16 cisloPp = 0;
    if (!NajdiPomer(kontext, veta, cisloPp))
        return 0;
    const quint16 kod = NajdiKod(kontext, veta);
    if (kod == 0 || !kontext.GetSlozkyStav().ExistsSlozka(kod))
        return 0;
    CBoMzdyStroj& stroj = kontext.GetMzdyStroj();
    CBoInterval09* interval = nullptr;
    if (const int chyba = stroj.GetNeprInterval09(interval, kod, cisloPp, nullptr); chyba != 0)
        return chyba;
    z.interval = interval;

    GetVetaPoleDatum(z.od, veta, 6, nullptr, InitDatumNull());
    GetVetaPoleDatum(z.do_, veta, 7, nullptr, InitDatumNull());
    // A collision on this first attempt is not final. With a valid end the interval gets its
    // length in days, and then the start is set once more.
    if (IsPlatne(z.od) && interval->SetZacatek(z.od) == kChybaKolize) {
        // The start alone may meet the absence the record replaces: the length first.
        if (IsPlatne(z.do_))
            interval->SetPocetDnu(quint16(GetRozdilDnu(z.do_, z.od)));
        interval->SetZacatek(z.od);
    }
    // Without a valid end in the record the interval keeps the end it has at this point.
    if (IsPlatne(z.do_))
        interval->SetKonec(z.do_);
    // A missing worked time reads as -1 and is passed on as such, which differs from an entered 0.
    GetVetaPoleShort(z.prvniDen, veta, 8, nullptr, -1);
    GetVetaPoleShort(z.posledniDen, veta, 9, nullptr, -1);
    interval->SetOdpracZac(z.prvniDen);
    const int vysledek = interval->SetOdpracKon(z.posledniDen);
    if (vysledek >= kChyba)
        return vysledek;
    // The imported interval continues a preceding absence.
    return interval->SetNenavazuje(false);
}

} // namespace nepr09
