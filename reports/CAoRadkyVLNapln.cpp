// Filling the pay slip from the payroll engine's open employee: the header, one block per
// employment relation on the left half, the month summary on the right half and the payout
// footer below both.

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobi.h"
#include "common/CAoParamDDX.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CAoSestParam.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "common/COleTimeSpan.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/FormatPocty.h"
#include "common/Money.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoValutyStav.h"
#include "payroll/engine/MesicniSouhrn.h"
#include "platform/PrintfFormat.h"
#include "reports/CAoRadkyVL.h"
#include "reports/MesicniData.h"
#include "reports/OpravaPoVyplate.h"
#include "reports/variables/HodnotyPolozek.h"
#include "reports/variables/KategorieSoucty.h"
#include "reports/variables/PredikatyPolozek.h"
#include "reports/variables/SlozkaValue.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

namespace {

// Short names for the two row flags. The last payout row carries both joined by OR, so they have
// to be separate bits.
constexpr quint8 kTelo = CAoRadkyVL::kTeloPriznak;
constexpr quint8 kPatice = CAoRadkyVL::kPaticePriznak;

// The result has exactly 30 characters: a longer text is cut, a shorter one padded, and an empty
// one becomes 30 spaces.
QString sloupec30(const QString& text)
{
    return text.left(30).leftJustified(30, QLatin1Char(' '));
}

// The working-regime texts by the regime byte of item 6000.
int textRezimu(qint32 rezim)
{
    // A regime without a text returns 0, which NaplnPomer turns into an empty cell instead of
    // loading a text.
    switch (rezim) {
    case 0:
        return 6029;
    case 1:
        return 6030;
    case 2:
        return 6031;
    case 10:
        return 6032;
    case 11:
        return 6033;
    case 40:
        return 6034;
    case 41:
        return 6035;
    case 50:
        return 6036;
    default:
        return 0;
    }
}

// Both 16-bit halves of a packed day count without their signs.
qint32 nepritPoloviny(qint32 hodnota)
{
    // Reading a half as qint16 restores its sign, and the step to 32 bits comes before abs, so
    // that even −32 768 has a positive counterpart. 0xFFFE0003 holds −2 and 3 and comes back as
    // 0x00020003.
    const qint32 dolni = std::abs(qint32(qint16(hodnota & 0xFFFF)));
    const qint32 horni = std::abs(qint32(qint16(quint32(hodnota) >> 16)));
    // Neither half is negative any more, so no sign bits of the lower one can spill into the upper
    // one when they are joined. The shift is done unsigned for the same reason.
    return qint32((quint32(horni) << 16) | quint32(dolni));
}

// Tax and insurance codes that the summary half shows instead of the relation block.
bool jeVSouhrnu(quint16 kod)
{
    // NaplnPomer passes over these codes among the results of a relation. A code added here
    // disappears from the relation block, so the summary half has to show it.
    return (kod >= 3015 && kod <= 3027) || (kod >= 3030 && kod <= 3033) || kod == 3100 ||
           kod == 3101 || kod == 3105 || kod == 3106;
}

// The texts of the slip's header taken from the month's assignments: the division and the
// cost centre of its assignment to accounting (item 6101, of the standard month), the
// department of its item 6100 (of the first history month of a past period), and the health
// insurer that the month's assignment names.
struct HlavickaListku
{
    QString divize;
    QString utvar;
    // The department, or in the slips sorted by activity (6, 7) the activity when there is one.
    QString utvarNeboCinnost;
    // 0 means that the assignment names no cost centre. Napln then leaves the title's column empty
    // instead of filling it with spaces.
    qint32 stred = 0;
    QString nazevStredu;
    QString organizace;
};

// Collects texts from two different months: the standard month gives the cost centre, activity and
// insurer, the month picked with vyberMesice the department. Without a data source only the number
// of the cost centre is filled.
HlavickaListku hlavickaListku(CBoMzdyStroj& stroj, CBoPracMes* vyberMesice,
                              CDaoZulpasDataFirma* data, quint8 trideni)
{
    HlavickaListku h;
    quint32 zdroj = 0;
    qint32 cinnost = 0;
    quint32 zakazka = 0;
    const CBoPracMes* standardni = stroj.GetPracMes();
    if (standardni)
        standardni->GetZarazeniUcetHodnoty(zdroj, h.stred, cinnost, zakazka);
    if (!data)
        return h;
    if (h.stred != 0) {
        // The division is not assigned directly. It is found through the cost centre, whose number
        // leads to the division's number and that to its text.
        h.divize = data->LookupDivizeText(data->LookupStredDivizeId(h.stred));
        h.nazevStredu = data->LookupStredText(h.stred);
    }
    if (const CBoPracMes* historie = stroj.GetPracMes(true, vyberMesice);
        historie && historie->GetUtvar() != 0)
        h.utvar = data->LookupUtvarText(historie->GetUtvar());
    // In sort orders 6 and 7 an activity number other than 0 replaces the department; with number
    // 0 the department stays, so the column is not lost for employees without an activity.
    h.utvarNeboCinnost =
        (trideni == 6 || trideni == 7) && cinnost != 0 ? data->LookupCinnostText(cinnost) : h.utvar;
    qint32 pojistovna = 0;
    QString cislo;
    bool cizinec = false;
    if (standardni && standardni->GetZarazeniInfo(pojistovna, cislo, cizinec))
        data->GetOrganizaceNazevAdresa(pojistovna, h.organizace);
    return h;
}

} // namespace

// For these methods NaplnPomer may replace the rate by the text of the cost centre, activity or
// order. VALUTA is also among the currency methods, so with that option set the text takes the
// place of the foreign amount that naplnValutu has just written.
bool CAoRadkyVL::IsMetodaStrCinZak(quint8 metoda)
{
    switch (metoda) {
    case Vypocet::KCS:
    case Vypocet::KCS_ODUKOL:
    case Vypocet::KCS_PRUKOL:
    case Vypocet::KCS_NADUKOL:
    case Vypocet::KCS_NHOD:
    case Vypocet::KCS_PLUSMIN:
    case Vypocet::VALUTA:
    case Vypocet::KCS_CTVRTL:
    case Vypocet::KCS_PRUKOL_KL:
    case Vypocet::KCS_NADUKOL_KL:
        return true;
    default:
        return IsVypocet(metoda, VypocetSkupina::OpravaUkolu);
    }
}

// NaplnPomer leaves out wage items with amount 0 except those accepted here. Piece-work
// corrections pass for any month, but the two currency results only for the month itself, where
// naplnValutu puts the exchange rate in place of the zero.
bool CAoRadkyVL::TisknoutNulovou(quint8 metoda, int odkud)
{
    if (IsVypocet(metoda, VypocetSkupina::OpravaUkolu))
        return true;
    return (metoda == Vypocet::VYSLVALUTA_CISTA || metoda == Vypocet::VYSLVALUTA_PRIJEM) &&
           odkud == 0;
}

// Depends on m_kontext, which Napln sets. Until then it returns a default period, so nothing that
// needs the year may run earlier.
CAoObdobi CAoRadkyVL::obdobi() const
{
    return m_kontext ? m_kontext->GetObdobi() : CAoObdobi();
}

// An item knows only the number of its month, so the year is inferred: a month not before the
// current one belongs to the year before. In 3/2008 month 2 gives "2/08", month 12 gives "12/07"
// and month 3 gives "3/07".
QString CAoRadkyVL::FormatMesicOpravy(int mesic) const
{
    const CAoObdobi o = obdobi();
    const int rok = o.rok - (mesic >= o.mesic ? 1 : 0);
    return QStringLiteral("%1/%2").arg(mesic).arg(rok % 100, 2, 10, QLatin1Char('0'));
}

// The same inference of the year as in FormatMesicOpravy, but with the year in full: in 3/2008
// month 12 gives "12/2007".
QString CAoRadkyVL::FormatMesicPreplatku(int mesic) const
{
    const CAoObdobi o = obdobi();
    const int rok = o.rok - (mesic >= o.mesic ? 1 : 0);
    return QStringLiteral("%1/%2").arg(mesic).arg(rok);
}

// Joins the cells of an item row with line breaks in one of three forms: a correction names its
// month in place of the rate, an amount of zero is left out, and any other item shows all four
// values. A correction therefore does not show the sazba it is given.
void CAoRadkyVL::PridejPolozku(const QString& nazev, const QString& sazba, const QString& jednotky,
                               const QString& castka, int odkud, const CBoMzdaS* polozka,
                               quint8 metoda, bool zaznamNepritomnosti)
{
    QString text;
    if (odkud != 0) {
        // An absence record carried from an earlier month into its own days of this month
        // names the month it belongs to; every other item of an earlier month corrects it.
        const bool mesic = polozka && zaznamNepritomnosti && polozka->hodnota > 0 &&
                           qint16(quint32(polozka->pocdal) >> 16) > 0 &&
                           (quint32(polozka->pocjed) >> 16) == 0;
        // The test above reads the upper 16-bit halves: that of pocdal must be positive as a
        // signed number, that of pocjed must be zero. An upper half of 0x0002 passes as 2, while
        // 0xFFFF is −1 and does not.
        const QString oprava = Text(mesic ? 6610 : 6609) + FormatMesicOpravy(odkud);
        // If the caller passed no units, they are taken from the item itself. Units that were
        // passed are cleared when they contain "00/00". The text made here is not tested for that,
        // because the second test is an else.
        QString pocet = jednotky;
        if (polozka && pocet.isEmpty() && m_kontext)
            pocet = m_kontext->GetSlozkyStav().FormatPocetJednotek(metoda, polozka->pocjed, true);
        else if (pocet.contains(QLatin1String("00/00")))
            pocet.clear();
        text = nazev + QLatin1Char('\n') + oprava + QLatin1Char('\n') + pocet + QLatin1Char('\n') +
               castka + QLatin1Char('\n');
    } else if (castka == QLatin1String("0") || castka == QLatin1String("0,00")) {
        // The comparison is on the finished text, so only exactly "0" or "0,00" counts as zero. A
        // caller that passes a single space gets the full form with a blank amount.
        text = nazev + QLatin1Char('\n') + sazba + QLatin1Char('\n') + jednotky + QLatin1Char('\n');
    } else {
        text = nazev + QLatin1Char('\n') + sazba + QLatin1Char('\n') + jednotky +
               QLatin1Char('\n') + castka;
    }
    PridejRadek(5, text, kTelo);
}

// The slips of 2008 format these amounts with a different function from all other years. Callers
// that compute a figure for several years go through this method and need no test of their own.
QString CAoRadkyVL::FormatCastka2008(qint32 halere) const
{
    return obdobi().rok == 2008 ? FormatCastkaHal2(halere) : FormatCastkaHal(halere);
}

// Places two label and value pairs on one row of the summary. A zero value is blanked, but its
// label stays, so the rows keep their places from month to month.
void CAoRadkyVL::PridejSouhrnRadek(const QString& popis1, const QString& hodnota1,
                                   const QString& popis2, const QString& hodnota2)
{
    // The last test looks only at the beginning, so "0,00" followed by a unit or spaces counts as
    // zero as well. A pair such as "0 / 0" does not and is printed.
    const auto nula = [](const QString& h) {
        return h == QLatin1String("0") || h == QLatin1String("0:00") ||
               h.startsWith(QLatin1String("0,00"));
    };
    // The first value leaves an empty part behind when it is zero, because the second label has to
    // remain the third part. The second value is last and can be left out altogether.
    QString text = popis1 + QLatin1Char('\n') + (nula(hodnota1) ? QString() : hodnota1) +
                   QLatin1Char('\n') + popis2 + QLatin1Char('\n');
    if (!nula(hodnota2))
        text += hodnota2 + QLatin1Char('\n');
    PridejRadek(8, text, kTelo);
}

// The order in the row is not that of the parameters: name, druhy, treti, amount. For an item of
// an earlier month both middle values give way to a text and the month, so a base or unit passed
// for a correction is not shown.
void CAoRadkyVL::PridejSouhrnPolozku(const QString& nazev, const QString& castka,
                                     const QString& treti, const QString& druhy, quint8 priznaky,
                                     int odkud, bool preplatek)
{
    // Only trailing spaces are removed, and an amount made of spaces alone becomes empty.
    QString bezMezer = castka;
    while (bezMezer.endsWith(QLatin1Char(' ')))
        bezMezer.chop(1);
    const QString text = odkud == 0 ? nazev + QLatin1Char('\n') + druhy + QLatin1Char('\n') +
                                          treti + QLatin1Char('\n') + bezMezer
                                    : nazev + QLatin1Char('\n') + Text(preplatek ? 6606 : 6607) +
                                          QLatin1Char('\n') + FormatMesicPreplatku(odkud) +
                                          QLatin1Char('\n') + bezMezer;
    PridejRadek(9, text, priznaky);
}

// Builds the slip from top to bottom. The relation blocks and the summary are two halves that
// start on the same row, and the footer follows below the longer one. m_radekAktualni is the
// shared position, so the order of these steps decides where the rows stand.
void CAoRadkyVL::Napln(CBoMzdyStroj& stroj, CBoPracMes* vyberMesice)
{
    // The old rows are dropped before the checks below, so a call that finds no month leaves an
    // empty slip, not that of the previous employee.
    m_radky.clear();
    m_radekAktualni = 1;
    m_konecRadku = 0;
    // Has to precede the call of obdobi() below, which reads this member and would otherwise
    // return a default period.
    m_kontext = stroj.FindKontext();
    CBoPracMes* mesic = stroj.GetPracMes(false, vyberMesice);
    if (mesic == nullptr || !m_kontext)
        return;
    const CAoObdobi o = obdobi();

    // Header: title, employee, optional address, separator.
    const HlavickaListku h = hlavickaListku(
        stroj, vyberMesice, m_kontext->GetData<CDaoZulpasDataFirma>(), m_param.tridit);
    if (CDaoZulpasDataFirma* data = m_kontext->GetData<CDaoZulpasDataFirma>())
        data->GetFirmaOrganizaceText(m_textFirmy);
    // The relation's month when the relation has one in the month and is shown on the slip.
    const auto mesicNaListku = [&](const CAoPracPomerS& pomer) -> CBoPomerMes* {
        // Null stands both for a relation without this month and for one that does not belong on
        // the slip. The list of functions and the relation blocks use the same test, so the title
        // names no function whose block is absent.
        CBoPomerMes* pomerMes = mesic->FindPomer(pomer.cislo_pp);
        return pomerMes && IsPomerNaVyplatnici(pomer, pomerMes, o) ? pomerMes : nullptr;
    };
    QString funkce;
    for (const CAoPracPomerS& pomer : stroj.m_pomery)
        if (mesicNaListku(pomer) && !pomer.GetFunkce().isEmpty())
            funkce += pomer.GetFunkce() + QStringLiteral("; ");
    // Removes the separator after the last function: "A; B; " becomes "A; B". The minimum covers
    // the case where no relation has a function and the text is empty.
    funkce.chop(std::min<qsizetype>(2, funkce.size()));
    funkce = funkce.left(147);
    // The division, department (or activity) and cost-centre columns keep their 30 characters,
    // so that the stored title's parts stand where the print order's sort reads them.
    const QString titul = sloupec30(h.divize) + QLatin1Char('\n') + sloupec30(h.utvarNeboCinnost) +
                          QLatin1Char('\n') +
                          (h.stred != 0 ? sloupec30(h.nazevStredu) : QString()) +
                          QLatin1Char('\n') + funkce + QLatin1Char('\n') +
                          o.FormatNazevMesice(1, m_jazyk, m_jazykModul) + QLatin1Char('\n');
    PridejRadek(1, titul, 0);
    // In mode 1 the organisation is stored before row 2 is built, since that row reads the member.
    // In other modes the row leaves this part empty.
    if (m_rezim == 1)
        m_textOrganizace = h.organizace;
    PridejRadek(2,
                FormatJmenoPracovnika(stroj.m_pracovnik) + QLatin1Char('\n') +
                    stroj.m_pracovnik.osobni_cislo + QLatin1Char('\n') +
                    (m_rezim == 1 ? m_textOrganizace : QString()),
                0);
    if (Volba(22) != 0) {
        const CAoAdresa* adresa = stroj.GetAdresaObdobi(o);
        // With option 22 the row is added even when no address is valid for the period; it is then
        // empty.
        PridejRadek(20, adresa ? adresa->FormatRadek() : QString(), 0);
    }
    PridejRadek(7, QString(), 0);

    // Remembers where the halves begin, so that the summary can start again from here once the
    // relation blocks are done.
    const int zacatek = m_radekAktualni;
    bool prvni = true;
    for (const CAoPracPomerS& pomer : stroj.m_pomery) {
        CBoPomerMes* pomerMes = mesicNaListku(pomer);
        if (pomerMes == nullptr)
            continue;
        // The dividing row stands between the relations shown, not before the first. It depends on
        // a flag and not on the index, because relations in front may have been skipped.
        if (!prvni)
            PridejRadek(6, h.utvar, kTelo);
        prvni = false;
        NaplnPomer(stroj, pomer, *pomerMes);
    }
    // Keeps the end of the left half before the position goes back to the start for the right one.
    // If the halves start on row 4 and end on 20 and 15, the footer begins at 20.
    m_konecRadku = m_radekAktualni;
    m_radekAktualni = zacatek;
    NaplnSouhrn(stroj, *mesic);
    m_radekAktualni = std::max(m_radekAktualni, m_konecRadku);
    NaplnVyplatu(stroj, *mesic);
    m_konecRadku = std::max(m_radekAktualni, m_konecRadku);
}

QString CAoRadkyVL::textTarifu(const CBoPomerMes& mes) const
{
    // The pay-scale class and grade the month's own tariff items name, else the relation's;
    // a class the firm's tariff tables do not know shows nothing.
    const CAoObdobi o = obdobi();
    const CBoSlozkyStav& katalog = m_kontext->GetSlozkyStav();
    const quint16 trida = mes.GetPlatovaTridaTarif(katalog, true, o);
    const CAoTTarifText* text = m_kontext->GetTarifStav().GetTextLibovolnyTyp(qint16(trida));
    // Class 0 is refused even if the tables should return a text for it, and a null text is not
    // read. In both cases the cell stays empty.
    if (trida == 0 || text == nullptr)
        return QString();
    return text->nazev + QStringLiteral(" - ") + text->stupen +
           QString::number(mes.GetPlatovyStupenTarif(katalog, true, o));
}

// Options 1 to 3 and 11 to 13 return the item's own number as it is. Options 4 to 6 and 14 to 16
// search in turn the item, the relation's assignment and the assignment of the month, and end with
// 0 when none of them names anything.
qint32 CAoRadkyVL::GetStrCinZakPolozky(const CBoMzdaS& p, const CAoPracPomerS& pomer,
                                       const CBoPracMes* standardni) const
{
    // The alternative option counts only when the first is 0. NaplnPomer picks the option for
    // textNakladu by the same rule, and the two have to agree, or a number would be looked up in
    // the wrong table.
    const int s = m_strCinZakPolozky != 0 ? m_strCinZakPolozky : m_strCinZakPolozkyAlt;
    switch (s) {
    case 1:
    case 11:
        return p.cislo_stred;
    case 2:
    case 12:
        return p.cislo_cinnost;
    case 3:
    case 13:
        return qint32(p.cislo_zakazka);
    default:
        break;
    }
    // Reduces both groups of options to 0 for the cost centre, 1 for the activity and 2 for the
    // order: 5 and 15 both give 1. Options 7 to 10 give 3 to 6 and are refused by the next test,
    // as are those below 4 and above 16.
    const int druh = s >= 14 ? s - 14 : s - 4;
    if (s < 4 || s > 16 || druh < 0 || druh > 2)
        return 0;
    const qint32 vlastni[3] = {p.cislo_stred, p.cislo_cinnost, qint32(p.cislo_zakazka)};
    // The item's own number is used only for an ordinary component and only if the table knows it.
    // An unknown number is not returned but makes the search go on with the relation.
    if (const CDaoZulpasDataFirma* data = m_kontext->GetData<CDaoZulpasDataFirma>();
        data && CBoSlozkyStav::IsBeznaSlozka(p.kod)) {
        const bool znamy = druh == 0   ? data->FindStred(vlastni[0]) != nullptr
                           : druh == 1 ? data->FindCinnost(vlastni[1]) != nullptr
                                       : data->FindZakazka(vlastni[2]) != nullptr;
        if (znamy)
            return vlastni[druh];
    }
    if (!standardni)
        return 0;
    quint32 zdroj = 0;
    qint32 stred = 0;
    qint32 cinnost = 0;
    quint32 zakazka = 0;
    standardni->GetPomerUvazekCislo(pomer.cislo_pp, zdroj, stred, cinnost, zakazka);
    // The values are copied into an array because the call further down writes into the same four
    // variables. A number in the relation's assignment wins over that of the month.
    const qint32 zUvazku[3] = {stred, cinnost, qint32(zakazka)};
    if (zUvazku[druh] != 0)
        return zUvazku[druh];
    standardni->GetZarazeniUcetHodnoty(zdroj, stred, cinnost, zakazka);
    const qint32 zZarazeni[3] = {stred, cinnost, qint32(zakazka)};
    return zZarazeni[druh];
}

// The options come in pairs that differ only in how GetStrCinZakPolozky found the number, so 1 and
// 4 read the same text. Options 11 to 16 give the accounting code instead. Number 0 gives an empty
// text.
QString CAoRadkyVL::textNakladu(int volba, qint32 id) const
{
    const CDaoZulpasDataFirma* data = m_kontext->GetData<CDaoZulpasDataFirma>();
    if (!data || id == 0)
        return QString();
    switch (volba) {
    case 1:
    case 4:
        return data->GetStredText(id);
    case 2:
    case 5:
        return data->GetCinnostText(id);
    case 3:
    case 6:
        return data->GetZakazkaText(id);
    case 11:
    case 14:
        return data->GetStredUcetniKodCast(id);
    case 12:
    case 15:
        return data->GetCinnostUcetniKodCast(id);
    case 13:
    case 16:
        return data->GetZakazkaUcetniKodCast(id);
    default:
        return QString();
    }
}

// Adds the rows of one relation: the information rows, a divider, the wage items, the absences and
// finally the results that the summary does not show. Napln calls it only for relations with a
// month that belongs on the slip.
void CAoRadkyVL::NaplnPomer(CBoMzdyStroj& stroj, const CAoPracPomerS& pomer, CBoPomerMes& mes)
{
    const CBoSlozkyStav& katalog = m_kontext->GetSlozkyStav();
    const CAoObdobi o = obdobi();
    // The regime is the working-time kind byte of item 6000.
    quint8 rezim = 0;
    qint32 uvazek = 0;
    mes.GetUvazek(&rezim, nullptr, &uvazek);
    // For these regimes the figure read is multiplied by five: 480 minutes become 2 400, or 40
    // hours. For the other regimes it is shown as read.
    if (rezim == 0 || rezim == 1 || rezim == 2 || rezim == 11)
        uvazek *= 5;
    const int idRezimu = textRezimu(rezim);
    PridejInfoRadek(pomer.GetPompopis(), textTarifu(mes), idRezimu ? Text(idRezimu) : QString(),
                    uvazek != 0 ? FormatMinuty(uvazek, m_jazyk, m_jazykModul) : QString());
    naplnInfoPomeru(stroj, pomer, mes, rezim);

    // The divider comes when items may follow, or when the employee has just one relation. With
    // several relations, one without any items ends after its information rows.
    if (!mes.m_mzdy.empty() || !mes.m_neprit.empty() || !mes.m_vysledky.empty() ||
        stroj.m_pomery.size() == 1)
        PridejRadek(6, QString(), kTelo);

    const double pomerUvazku = mes.GetPomerUvazku();
    const CBoPracMes* standardni = stroj.GetPracMes();
    for (const CBoMzdaS& p : mes.m_mzdy) {
        const quint8 metoda = katalog.GetVypocet(p.kod);
        // Zero amounts are dropped, with exceptions for one tax top-up method and for what
        // TisknoutNulovou accepts.
        if (p.hodnota == 0 && metoda != Vypocet::DANE_DOPL_POJ && !TisknoutNulovou(metoda, p.odkud))
            continue;
        QString nazev = katalog.GetZkratka(p.kod);
        QString castka = katalog.FormatHodnotaPole2(metoda, p.hodnota, false);
        const QString jednotky = katalog.FormatPocetJednotek(metoda, p.pocjed, true);
        QString sazba;
        if (IsMetodaValuty(metoda)) {
            naplnValutu(p, metoda, nazev, sazba, castka);
        } else {
            // Monthly and yearly amounts are shown as the relation's working time scales them.
            const bool mesicni = IsMetodaMesicni(metoda);
            // The yearly method keeps its amount in pocdal, the others in sazba.
            const qint32 zaklad = metoda == Vypocet::KCS_ROKINT ? p.pocdal : p.sazba;
            // The scaled amount is rounded to whole crowns and multiplied by 100 again, so that it
            // has the same unit as the unscaled one. Components for which IsInfSumace2000 holds
            // are shown unscaled.
            const qint32 hodnota =
                (mesicni || metoda == Vypocet::KCS_ROKINT) && !katalog.IsInfSumace2000(o, p.kod)
                    ? RoundKoruny(double(zaklad) * pomerUvazku) * 100
                    : zaklad;
            sazba = katalog.FormatHodnotaPole(metoda, hodnota, false);
        }
        // Piece-rate and lump-sum items may show their cost object in the rate column.
        if (p.odkud == 0 && IsMetodaStrCinZak(metoda)) {
            // Runs after the rate has been formatted and replaces it. Corrections are left out, as
            // PridejPolozku puts the corrected month in that cell.
            const int volba = m_strCinZakPolozky != 0 ? m_strCinZakPolozky : m_strCinZakPolozkyAlt;
            if (volba != 0)
                sazba = textNakladu(volba, GetStrCinZakPolozky(p, pomer, standardni));
        }
        PridejPolozku(nazev, sazba, jednotky, castka, p.odkud, &p, metoda);
    }
    naplnNepritomnosti(mes, katalog);
    for (const CBoMzdaS& p : mes.m_vysledky) {
        // Results of the codes in jeVSouhrnu are left to the summary half, so that the slip does
        // not list them in both halves.
        if (p.hodnota == 0 || jeVSouhrnu(p.kod))
            continue;
        const quint8 metoda = katalog.GetVypocet(p.kod);
        // The rate cell carries the base. The units are passed empty, so for a correction
        // PridejPolozku forms them from the item's pocjed.
        PridejPolozku(katalog.GetZkratka(p.kod), katalog.FormatZaklad(metoda, p.sazba, p.pocjed),
                      QString(), katalog.FormatHodnotaPole2(metoda, p.hodnota, false), p.odkud, &p,
                      metoda);
    }
}

// Fills the fixed information rows above the items. Option 21 blanks the cells with working time,
// but the rows stay, so the figures on the right keep their places.
void CAoRadkyVL::naplnInfoPomeru(CBoMzdyStroj& stroj, const CAoPracPomerS& pomer, CBoPomerMes& mes,
                                 quint8 rezim)
{
    const CBoSlozkyStav& katalog = m_kontext->GetSlozkyStav();
    const CAoParamDDX& ddx = m_kontext->GetKonfig().GetParamDDX();
    const CAoObdobi o = obdobi();
    const bool bezCasu = Volba(21) != 0;
    // Splits minutes into hours and the rest: 505 minutes become 8 hours and 25 minutes.
    const auto hodiny = [&ddx](qint64 minuty) {
        return COleTimeSpan(qint32(minuty / 60), qint32(minuty % 60)).FormatHodiny(ddx);
    };
    const QString prazdny;

    // The relation's own working-time fund (its agreed time) of the month in the standard
    // employee month.
    qint32 fondMinuty = 0;
    quint8 fondDny = 0;
    // Here the relation is looked up in the engine and not in the printed month, because its fund
    // comes from the standard employee month. Both results start at 0.
    stroj.GetPomerFondUvazku(stroj.FindPomer(pomer.cislo_pp), fondMinuty, fondDny);
    const qint32 rocni = mes.SumaRocniCastky(katalog, o);
    // The yearly pay is shown only if option 24 is set and the yearly sum is not 0. The label and
    // the amount are chosen by this one flag, so they cannot part company.
    const bool rocniPlat = Volba(24) != 0 && rocni != 0;
    const QString popisPlatu = Text(rocniPlat ? 1022 : 5002);
    // Computed even when the yearly pay is shown, because the branch for a relation without fund
    // prints the base salary regardless of option 24.
    const QString zakladni = FormatCastkaHal(mes.ZakladProcHodKc(katalog, o, mes.GetPomerUvazku()));
    const QString plat = rocniPlat ? FormatCastkaHal(rocni) : zakladni;
    // A relation without working time and fund names its base salary, under its own label.
    if (rezim == 50 && fondDny == 0)
        PridejInfoRadek(prazdny, prazdny, Text(5002), zakladni);
    else if (bezCasu)
        PridejInfoRadek(prazdny, prazdny, popisPlatu, plat);
    else
        PridejInfoRadek(Text(5001) + FormatDny(fondDny, m_jazyk, m_jazykModul),
                        FormatMinuty(fondMinuty, m_jazyk, m_jazykModul), popisPlatu, plat);

    qint32 odpracovano = 0;
    qint32 neodpracovano = 0;
    mes.GetOdpracovanoBezSvatku(o, odpracovano, neodpracovano);
    qint32 prumer = 0;
    mes.FindMzdaPlat(true, &prumer, o, false);
    PridejInfoRadek(bezCasu ? prazdny : Text(5003), bezCasu ? prazdny : hodiny(odpracovano),
                    Text(5004), FormatCastkaHal2(prumer));

    qint32 prescasy[4] = {};
    mes.GetPrescasy(&prescasy[0], &prescasy[1], &prescasy[2], &prescasy[3]);
    // All four kinds of overtime are added, in 64 bits from the first operand on.
    const qint64 prescas = qint64(prescasy[0]) + prescasy[1] + prescasy[2] + prescasy[3];
    // Up to 2008 the row carries a second figure next to the overtime, and a negative one is shown
    // as 0. From 2009 on its two cells are empty, but the row is still added.
    if (o.rok < 2009) {
        qint64 zapocitatelny = 0;
        mes.FindMzdaSazba(false, &zapocitatelny, o, false, false);
        PridejInfoRadek(bezCasu ? prazdny : Text(5005), bezCasu ? prazdny : hodiny(prescas),
                        Text(5006), FormatCastkaCurrency(std::max<qint64>(zapocitatelny, 0)));
    } else {
        PridejInfoRadek(bezCasu ? prazdny : Text(5005), bezCasu ? prazdny : hodiny(prescas),
                        prazdny, prazdny);
    }

    // This option adds a row to each relation block; NaplnSouhrn answers it with one extra row in
    // the right half.
    if (Volba(23) != 0)
        PridejInfoRadek(prazdny, prazdny, Text(1023),
                        FormatPulDny(pomer.GetDovNarokCelkemObd(o), m_jazyk, m_jazykModul));
    // Holiday paid out (a leaver's compensation for the days he did not take) is no holiday
    // taken: it has its own line among the items, under the component's name.
    const qint64 cerpano = mes.SumaDovolenaNepr(o, false) - mes.SumaVracenaDovolena(o, false);
    PridejInfoRadek(bezCasu ? prazdny : Text(5007), bezCasu ? prazdny : hodiny(neodpracovano),
                    Text(5008), FormatPulDny(qint32(cerpano), m_jazyk, m_jazykModul));

    const COleDateTime prvni = InitDatum(quint16(o.rok), quint16(o.mesic), 1);
    // The last day comes from the length of the month, so February ends on the 28th or 29th
    // according to the year. The two dates limit the days of sickness counted below.
    const COleDateTime posledni =
        InitDatum(quint16(o.rok), quint16(o.mesic), quint16(GetPocetDnuMesice(o.rok, o.mesic)));
    // An overdrawn holiday is shown without a minus sign, under another label: −4 half days print
    // as 2 days with text 1021. Changing only the label or only the absolute value would make the
    // row say the opposite.
    const qint16 zbyva = pomer.GetDovZbyvaCelkemObd(o);
    PridejInfoRadek(Text(5009),
                    FormatDny(mes.GetDnyNemoci(o, prvni, posledni, 0), m_jazyk, m_jazykModul),
                    Text(zbyva < 0 ? 1021 : 5010),
                    FormatPulDny(std::abs(qint32(zbyva)), m_jazyk, m_jazykModul));
}

// For these methods NaplnPomer scales the rate by the relation's share of working time. A monthly
// method missing from the list would show the full-time amount on a part-time slip.
bool CAoRadkyVL::IsMetodaMesicni(quint8 metoda)
{
    switch (metoda) {
    case Vypocet::KCS_MES:
    case Vypocet::TARIF_MES:
    case Vypocet::TARIF_ODHOD:
    case Vypocet::KCS_MESINT:
    case Vypocet::KCS_MESODHOD:
    case Vypocet::TARIFZA_MES:
    case Vypocet::TARIFZV_MES:
    case Vypocet::TARIF_MESINT:
    case Vypocet::TARIFZA_MESINT:
    case Vypocet::TARIFZV_MESINT:
    case Vypocet::KCSNAHRN_MESODPR:
    case Vypocet::TARPR_MESINT:
    case Vypocet::TARPRZA_MESINT:
    case Vypocet::TARIF_DOMINMZDY:
        return true;
    default:
        return false;
    }
}

// Items of these methods go to naplnValutu instead of the usual formatting of the rate. Their
// foreign amount is expected in pocdal and the number of the currency in cislo_obj.
bool CAoRadkyVL::IsMetodaValuty(quint8 metoda)
{
    switch (metoda) {
    case Vypocet::VALUTA_MES:
    case Vypocet::VALUTA:
    case Vypocet::VYSLVALUTA_CISTA:
    case Vypocet::VYSLVALUTA_PRIJEM:
        return true;
    default:
        return IsVypocet(metoda, VypocetSkupina::ValutaDoSazby);
    }
}

// Changes the texts that NaplnPomer has prepared: the rate is replaced, while the name is extended
// or the amount exchanged, but not both.
void CAoRadkyVL::naplnValutu(const CBoMzdaS& p, quint8 metoda, QString& nazev, QString& sazba,
                             QString& castka) const
{
    // The amount in the foreign currency; a currency other than the crown (number 2 on) adds
    // its code, and the month's exchange rate goes with the name (or stands for the amount of
    // a currency result that is 0).
    sazba = FormatCastkaHal2(p.pocdal);
    if (p.cislo_obj < 2)
        return;
    QString kurz;
    // textValuty returns the code and fills kurz on the way, so this line has to run before kurz
    // is used below. The tab separates the amount from the code within one cell.
    sazba += u'\t' + textValuty(p.cislo_obj, kurz);
    const bool vysledek =
        metoda == Vypocet::VYSLVALUTA_CISTA || metoda == Vypocet::VYSLVALUTA_PRIJEM;
    // TisknoutNulovou lets such a zero result through. With the rate as its amount the text is no
    // longer "0", so PridejPolozku prints the cell instead of leaving it out.
    if (vysledek && p.hodnota == 0)
        castka = kurz;
    else
        nazev += kurz;
}

// Gives two texts: the currency's code as the result and, through kurz, a bracketed text with its
// rate for the current period to three decimals. The text begins with a space, so it can be joined
// to a name directly.
QString CAoRadkyVL::textValuty(qint32 valuta, QString& kurz) const
{
    const CBoValutyStav& valuty = m_kontext->GetValutyStav();
    QString kod;
    QString jmeno;
    valuty.GetValutaText(valuta, kod, jmeno);
    kurz = QStringLiteral(" (") + kod + u'=' +
           platform::formatPrintf(u"%.3f", {valuty.GetKurz(valuta, obdobi())}) +
           QStringLiteral("Kč)");
    return kod;
}

// The list mixes two kinds of record. Those with a valid start date show their days and end in the
// continue; those without one are handled by method in the switch at the end.
void CAoRadkyVL::naplnNepritomnosti(CBoPomerMes& mes, const CBoSlozkyStav& katalog)
{
    const CAoObdobi o = obdobi();
    // Counts the months in one sequence, so that the comparison below also works across the turn
    // of the year: 12/2008 is 24 108 and 1/2009 is 24 109.
    const int poradiMesice = o.rok * 12 + o.mesic;
    for (const CBoNeprS& p : mes.m_neprit) {
        const quint8 metoda = katalog.GetVypocet(p.kod);
        const QString nazev = katalog.GetZkratka(p.kod);
        const QString castka = katalog.FormatHodnotaPole2(metoda, p.hodnota, false);
        if (p.zacatek.GetStatus() == COleDateTime::valid) {
            // An absence record: the days it covers and what it pays. The records of the
            // following month end the list.
            if (p.zacatek.GetYear() * 12 + p.zacatek.GetMonth() > poradiMesice)
                break;
            // A correction by one of these three methods is left out if it has neither an amount
            // nor anything in the lower half of pocjed, as its row would tell nothing.
            if (p.odkud != 0 &&
                (metoda == Vypocet::INT_DAV_MINZ || metoda == Vypocet::INT_NES07_MINZK ||
                 metoda == Vypocet::INT_DAV07_MINZK) &&
                p.hodnota == 0 && (p.pocjed & 0xFFFF) == 0)
                continue;
            const int od = p.zacatek.GetDay();
            // A record without a valid end counts as a single day. Only the days of the month are
            // shown: "[5]" for one day and "[5-9]" for several.
            const int konec = p.konec.GetStatus() == COleDateTime::valid ? p.konec.GetDay() : od;
            const QString dny = od == konec ? QStringLiteral("[%1]").arg(od)
                                            : QStringLiteral("[%1-%2]").arg(od).arg(konec);
            // The record's days: half days of holiday and shortened days by its rate, the
            // others by its units; the third column its days or hours as its method counts them.
            const qint32 pocet = nepritPoloviny(p.pocjed);
            QString textDnu;
            // The two holiday methods carry their days in sazba, so their text comes from there
            // and not from the units in pocet.
            if (metoda == Vypocet::INT_DOV_MINZKPUL || metoda == Vypocet::INT_KRATD_MINZKPUL)
                katalog.FormatHodnota(textDnu, 2, p.sazba, true);
            else
                textDnu = katalog.FormatDnyRole10(metoda, pocet, p.minzac, p.minkon, true);
            QString treti;
            // The third cell depends on the method: one method adds the halves of pocdal to those
            // of pocjed, a group of them uses the same formatting as the days beside the name, and
            // all others use the remaining form.
            switch (metoda) {
            case Vypocet::INT_NES07_MINZK:
                treti = katalog.FormatDnyRole8Soucet(metoda, pocet, nepritPoloviny(p.pocdal),
                                                     p.minzac, p.minkon, true);
                break;
            case Vypocet::INT_DAV_MINZ:
            case Vypocet::INT_DAV_MINNE:
            case Vypocet::INT_RODP_MINNE:
            case Vypocet::INT_DAV07_MINZK:
            case Vypocet::INT_KAR07_MINZK:
            case Vypocet::INT_NUR07_MINZK:
            case Vypocet::INT_RODO_MINNE:
                treti = katalog.FormatDnyRole10(metoda, pocet, p.minzac, p.minkon, true);
                break;
            default:
                treti = katalog.FormatDnyRole8(metoda, pocet, p.minzac, p.minkon, true);
                break;
            }
            // The last argument marks a dated absence. Only with it can PridejPolozku choose the
            // text that names the month the record belongs to instead of a correction.
            PridejPolozku(nazev + textDnu, dny, treti, castka, p.odkud, &p, metoda, true);
            continue;
        }
        // Records without a start date. A single space stands where a cell has nothing to show,
        // and for the methods counted in days the number from sazba goes into the units cell.
        switch (metoda) {
        case Vypocet::DOVPR_DNY_HOD:
        case Vypocet::DOVPR_DNY_KC:
        case Vypocet::DOVVR_DNY_KC:
        case Vypocet::DOVKR_DNY:
        case Vypocet::LDOV_DNY_HOD:
        case Vypocet::PLDOV_DNY_HOD:
            PridejPolozku(nazev, QStringLiteral(" "),
                          katalog.FormatHodnotaPole(metoda, p.sazba, false), castka, p.odkud, &p,
                          metoda);
            break;
        case Vypocet::SLUZ_DNY_HOD:
            // The amount is passed as a space, so it stays blank whatever the item holds, and the
            // row appears even for an amount of 0.
            PridejPolozku(nazev, QStringLiteral(" "),
                          katalog.FormatHodnotaPole(metoda, p.sazba, false), QStringLiteral(" "),
                          p.odkud);
            break;
        case Vypocet::PROC_NEODPRUMV:
            PridejPolozku(nazev, katalog.FormatHodnotaPole(metoda, p.sazba, false),
                          katalog.FormatPocetJednotek(metoda, p.pocjed, true), castka, p.odkud, &p,
                          metoda);
            break;
        default:
            // Other methods get a row only with an amount. No item is passed on, so for a
            // correction PridejPolozku keeps the blank units.
            if (p.hodnota != 0)
                PridejPolozku(nazev, QStringLiteral(" "), QStringLiteral(" "), castka, p.odkud);
            break;
        }
    }
}

// Fills the right half in a fixed order: the summary pairs, the health-insurance top-up, the tax
// with its subtotals, other taxes, insurance, child reliefs, advances, deductions and, by option
// 20, the wage cost. The tax list is read several times, so that this order does not depend on
// that of the items.
void CAoRadkyVL::NaplnSouhrn(CBoMzdyStroj& stroj, CBoPracMes& mesic)
{
    const CBoSlozkyStav& katalog = m_kontext->GetSlozkyStav();
    qint64 hruba = 0;
    qint64 cista = 0;
    qint64 davky = 0;
    qint64 nahrady = 0;
    mesic.GetSouctyBezPrevodu(katalog, &hruba, &cista, nullptr, nullptr, &davky, &nahrady, nullptr);
    // The employer's wage compensations (incapacity) are taxed with the wage: the slip's net
    // wage counts them, so that it less the advances and deductions is what is paid out.
    cista += nahrady;
    const int rok = obdobi().rok;
    // Values of the month's own tax and insurance items by code.
    const auto hodnotaKodu = [&mesic](quint16 kod, auto vyber) {
        // Adds up one field of the month's own items with the given code. The caller picks the
        // field with vyber, because items use sazba, pocjed and pocdal for different figures: code
        // 3004 is read below in two ways.
        qint64 s = 0;
        for (const CBoMzdaS& p : mesic.m_dane)
            if (p.odkud == 0 && p.kod == kod)
                s += vyber(p);
        return s;
    };
    // sazba is multiplied by 100 to match the unit of pocdal: 20 000 and 50 give 2 000 050.
    const qint64 zdanitelny =
        hodnotaKodu(3004, [](const CBoMzdaS& p) { return qint64(p.sazba) * 100 + p.pocdal; });
    qint64 pojistne = 0;
    // This sum is printed for the years up to 2007, the next one from 2008 on; both are worked out
    // for every year.
    for (const quint16 kod : {3016, 3019, 3025})
        pojistne += hodnotaKodu(kod, [](const CBoMzdaS& p) { return qint64(p.hodnota); });
    qint64 ekvivalent = 0;
    for (const quint16 kod : {3005, 3006, 3007})
        ekvivalent +=
            hodnotaKodu(kod, [](const CBoMzdaS& p) { return qint64(p.sazba) + p.pocdal; });
    const qint64 zaklad =
        hodnotaKodu(3004, [](const CBoMzdaS& p) { return qint64(p.pocjed) + p.pocdal; });
    const qint64 zakladZalohy = hodnotaKodu(3008, [](const CBoMzdaS& p) { return p.pocjed; });
    qint64 kVyplate = 0;
    for (const CBoSrazkaS& p : mesic.m_srazky)
        if (p.odkud == 0 && p.kod == 5099)
            kVyplate += p.hodnota;
    // Narrows the sum to 32 bits, which FormatCastka2008 takes, and formats it by the year's rule.
    const auto hal2008 = [this](qint64 h) { return FormatCastka2008(qint32(h)); };
    // What the month pays for earlier months: their wages and compensations, the tax and
    // insurance of their corrections, and their benefits.
    const CAoObdobi o = obdobi();
    const qint64 minulaMzda = GetMzdoveProstredky(o, stroj, false);
    const qint64 minulaNahrada = GetMimomzdoveProstredky(o, stroj, false);
    const qint64 minuleDavky = GetNemocenskeDavky(o, stroj, false, 1, 1);
    const qint64 minuleNahrady = GetVyrovnaniNahrad(stroj, false, 1, 1);
    CAoVyberSlozky minule;
    minule.rezim = 1;
    minule.druh = 1;
    qint64 minulaDan = 0;
    qint64 nezdanitelne = 0;
    for (const CBoMzdaS& p : mesic.m_dane) {
        const quint8 metoda = katalog.GetVypocet(p.kod);
        // The same methods and codes that the fixed slip counts as tax corrections for items of
        // earlier months, apart from 3013, which the fixed slip adds separately.
        if (p.odkud != 0 &&
            (metoda == Vypocet::DANE_ZALOHA || metoda == Vypocet::DANE_ZADANADAN ||
             metoda == Vypocet::DANE_ZVLASTNIDAN || metoda == Vypocet::DANE_DOPLAT_DANPOJ ||
             p.kod == 3070 || p.kod == 3075 || p.kod == 3076))
            minulaDan += p.hodnota;
        if (p.odkud == 0 && p.kod >= 3035 && p.kod <= 3039)
            nezdanitelne += p.hodnota;
    }
    // The employee's premiums sit in the employee month in 2008, else in the relation months.
    for (const quint16 kod : {3016, 3019, 3025})
        minulaDan +=
            GetSlozkaValue(o, kIndexHodnota, o.rok == 2008, o.rok != 2008, kod, stroj, minule);

    PridejSouhrnRadek(Text(1001), FormatCastka(hruba), Text(1002), FormatCastka(cista));
    // Of the year branches here and below exactly one runs, and it adds one row, so the summary
    // has the same height in all years. From 2009 on the benefits and compensations are one
    // figure: 1 200 and 3 400 are shown as 4 600.
    if (rok >= 2009)
        PridejSouhrnRadek(Text(1003), FormatCastkaHal(qint32(zdanitelny)), Text(1005),
                          FormatCastka(davky + nahrady));
    else
        PridejSouhrnRadek(Text(1003),
                          rok == 2008 ? hal2008(zdanitelny) : FormatCastkaHal(qint32(zdanitelny)),
                          Text(1004), FormatCastka(davky));
    if (Volba(23) != 0)
        PridejRadek(12, QString(), kTelo);
    // The wages and the compensations of earlier months share a cell. The joined text is not one
    // of the zero forms in PridejSouhrnRadek, so it is printed even when both are 0.
    const QString minuleMzdy =
        FormatCastka(minulaMzda) + QStringLiteral(" / ") + FormatCastka(minulaNahrada);
    if (rok >= 2008)
        PridejSouhrnRadek(Text(1007), hal2008(ekvivalent), Text(1008), minuleMzdy);
    else
        PridejSouhrnRadek(Text(1006), FormatCastka(pojistne), Text(1008), minuleMzdy);
    if (rok >= 2008)
        PridejSouhrnRadek(Text(1010), hal2008(zaklad), Text(1011), FormatCastka(minulaDan));
    else
        PridejSouhrnRadek(Text(1009), FormatCastkaHal(qint32(zaklad)), Text(1011),
                          FormatCastka(minulaDan));
    // The non-taxable amounts were shown up to 2005. Later years have a label without a value in
    // their place, and from 2009 on the compensations of earlier months are added to the benefits.
    if (rok < 2006)
        PridejSouhrnRadek(Text(1012), FormatCastka(nezdanitelne), Text(1013),
                          FormatCastka(minuleDavky));
    else if (rok < 2009)
        PridejSouhrnRadek(Text(1024), QString(), Text(1013), FormatCastka(minuleDavky));
    else
        PridejSouhrnRadek(Text(1024), QString(), Text(1014),
                          FormatCastka(minuleDavky + minuleNahrady));
    if (rok >= 2008)
        PridejSouhrnRadek(Text(1025), hal2008(zakladZalohy), Text(1016), FormatCastka(kVyplate));
    else
        PridejSouhrnRadek(Text(rok >= 2006 ? 1025 : 1015), FormatCastkaHal(qint32(zakladZalohy)),
                          Text(1016), FormatCastka(kVyplate));
    // A closed month corrected after its payment says which net was paid and what changed it.
    if (const auto oprava = ZjistitOpravuPoVyplate(stroj, mesic))
        PridejSouhrnRadek(Text(kTextCistaVyplacena), FormatCastka(oprava->cistaVyplacena),
                          Text(kTextOpravaPoVyplate), FormatCastka(oprava->oprava));
    PridejRadek(12, QString(), kTelo);

    // The top-up to the minimum health-insurance base, of each relation and of the employee:
    // the month's own by its base, a correction by its amount.
    const auto pridejMinimalniZaklad = [&](const auto& polozky) {
        for (const CBoMzdaS& p : polozky)
            if (p.kod == 3027)
                PridejSouhrnPolozku(katalog.GetZkratka(3027),
                                    FormatCastka(p.odkud != 0 ? p.sazba : p.pocjed), QString(),
                                    QString(), kTelo, p.odkud, false);
    };
    // Here FindPomer alone decides, not IsPomerNaVyplatnici, so the top-up of a relation without a
    // block of its own still appears in the summary.
    for (const CAoPracPomerS& pomer : stroj.m_pomery)
        if (const CBoPomerMes* mes = mesic.FindPomer(pomer.cislo_pp))
            pridejMinimalniZaklad(mes->m_vysledky);
    pridejMinimalniZaklad(mesic.m_dane);

    // Tax advance, reliefs and the advance withheld.
    qint64 s1 = 0;
    // The three sums are the tax after the taxpayer's reliefs, after the child relief and after
    // the bonus. With amounts 3 000, −2 070 and −500 they are 930, 430 and, without a bonus, again
    // 430. Corrections count as well, because odkud is not tested.
    qint64 s2 = 0;
    qint64 s3 = 0;
    bool dan = false;
    bool sleva = false;
    bool slevaDeti = false;
    for (const CBoMzdaS& p : mesic.m_dane) {
        const quint8 metoda = katalog.GetVypocet(p.kod);
        // The advance names its base: the month's base with the amount entered to it.
        const auto radek = [&] {
            PridejSouhrnPolozku(katalog.GetZkratka(p.kod),
                                katalog.FormatHodnotaPole2(metoda, p.hodnota, false), QString(),
                                p.kod == 3008 ? katalog.FormatHodnotaSoucetObdobi(
                                                    metoda, p.pocjed, p.sazba, obdobi(), false)
                                              : QString(),
                                kTelo, p.odkud, false);
        };
        // The first three codes enter all the sums, the child relief only the last two. The flags
        // record which subtotals have a reason to be printed.
        switch (p.kod) {
        case 3008:
        case 3010:
        case 3070:
            s1 += p.hodnota;
            s2 += p.hodnota;
            s3 += p.hodnota;
            sleva = sleva || p.kod == 3070;
            dan = true;
            radek();
            break;
        case 3075:
            s2 += p.hodnota;
            s3 += p.hodnota;
            slevaDeti = true;
            dan = true;
            radek();
            break;
        default:
            break;
        }
    }
    // The subtotals come after the loop, so they follow all relief rows whatever the order of the
    // items. Without a relief the subtotal would only repeat the tax and is left out.
    if (sleva)
        PridejSouhrnPolozku(Text(30024),
                            katalog.FormatHodnotaPole2(katalog.GetVypocet(3070), qint32(s1), false),
                            QString(), QString(), kTelo, 0, false);
    if (slevaDeti)
        PridejSouhrnPolozku(Text(30026),
                            katalog.FormatHodnotaPole2(katalog.GetVypocet(3075), qint32(s2), false),
                            QString(), QString(), kTelo, 0, false);
    // The bonus has a pass of its own, so that its rows stand below both subtotals and it enters
    // only the final sum.
    for (const CBoMzdaS& p : mesic.m_dane)
        if (p.kod == 3076) {
            s3 += p.hodnota;
            dan = true;
            PridejSouhrnPolozku(
                katalog.GetZkratka(p.kod),
                katalog.FormatHodnotaPole2(katalog.GetVypocet(p.kod), p.hodnota, false), QString(),
                QString(), kTelo, p.odkud, false);
        }
    // The final sum appears as soon as one item of the tax, a relief or a bonus was found, even
    // when it comes to 0.
    if (dan)
        PridejSouhrnPolozku(Text(30028),
                            katalog.FormatHodnotaPole2(katalog.GetVypocet(3075), qint32(s3), false),
                            QString(), QString(), kTelo, 0, false);

    // The withholding taxes, the annual settlement and the other taxes and insurances that
    // enter the net: each with its base.
    for (const CBoMzdaS& p : mesic.m_dane) {
        const quint8 metoda = katalog.GetVypocet(p.kod);
        const QString castka = katalog.FormatHodnotaPole2(metoda, p.hodnota, false);
        // For 3009 the base is the sum of two fields, added in 64 bits so that CheckedInt32 gets
        // the true sum and not one that has already overflowed.
        if (p.kod == 3009)
            PridejSouhrnPolozku(katalog.GetZkratka(p.kod), castka,
                                katalog.FormatPocetJednotekObdobi(
                                    metoda, CheckedInt32(qint64(p.pocjed) + p.pocdal), obdobi()),
                                katalog.FormatHodnotaPole(metoda, p.sazba, false), kTelo, p.odkud,
                                false);
        else if (p.kod >= 3011 && p.kod <= 3013)
            PridejSouhrnPolozku(katalog.GetZkratka(p.kod), castka, QString(),
                                katalog.FormatZaklad(metoda, p.pocjed, p.sazba), kTelo, p.odkud,
                                false);
    }
    for (const CBoMzdaS& p : mesic.m_dane) {
        const quint8 metoda = katalog.GetVypocet(p.kod);
        const QString castka = katalog.FormatHodnotaPole2(metoda, p.hodnota, false);
        switch (p.kod) {
        case 3000:
        case 3001:
        case 3002:
        case 3035:
        case 3037:
        case 3038:
        case 3039:
        case 3060:
        case 3062:
        case 3063:
            // Shown by its base also without an amount: the contributions' items 3000 to 3002
            // carry only their taxable and exempt parts.
            PridejSouhrnPolozku(katalog.GetZkratka(p.kod), castka, QString(),
                                katalog.FormatZaklad(metoda, p.pocjed, p.sazba), kTelo, p.odkud,
                                false);
            break;
        // This item is shown by its pocjed, not by its amount.
        case 3014:
            PridejSouhrnPolozku(katalog.GetZkratka(p.kod), FormatCastka(p.pocjed), QString(),
                                QString(), kTelo, p.odkud, false);
            break;
        case 3030:
        case 3031:
        case 3032:
        case 3033: {
            // A tax paid in a currency: its foreign amount with the currency's code.
            QString cizi = p.odkud == 0 ? katalog.FormatHodnotaRole8000000(metoda, p.pocdal, false)
                                        : QString();
            if (p.cislo_obj >= 2) {
                // Only the code of the currency is wanted here. kurz exists because textValuty has
                // to have somewhere to write the rate.
                QString kurz;
                cizi += u'\t' + textValuty(p.cislo_obj, kurz);
            }
            PridejSouhrnPolozku(katalog.GetZkratka(p.kod), castka, QString(), cizi, kTelo, p.odkud,
                                false);
            break;
        }
        default:
            break;
        }
    }

    // The employee's insurance, per relation; then the child reliefs.
    for (const quint16 kod : {quint16(3016), quint16(3019), quint16(3025)})
        if (std::any_of(mesic.m_dane.begin(), mesic.m_dane.end(),
                        [kod](const CBoMzdaS& p) { return p.kod == kod; }) ||
            std::any_of(mesic.m_pomery.begin(), mesic.m_pomery.end(), [kod](const CBoPomerMes& m) {
                return std::any_of(m.m_vysledky.begin(), m.m_vysledky.end(),
                                   [kod](const CBoMzdaS& p) { return p.kod == kod; });
            }))
            PridejPojistnePomeru(stroj, mesic, kod);
    pridejSlevyNaDeti(mesic, 3036);
    pridejSlevyNaDeti(mesic, 3065);

    // Advances and deductions.
    qint64 prispevkyZamestnavatele = 0;
    for (const CBoSrazkaS& p : mesic.m_zalohy) {
        const quint8 metoda = katalog.GetVypocet(p.kod);
        // A returned overpayment is stored without the sign the slip needs, so it is turned round
        // here. The same test is passed on at the end, so that a correction of it gets text 6606.
        const qint32 castka = metoda == Vypocet::ZALOHY_MINUS ? -p.hodnota : p.hodnota;
        if (castka != 0)
            PridejSouhrnPolozku(katalog.GetZkratka(p.kod),
                                katalog.FormatHodnotaPole2(metoda, castka, false), QString(),
                                QString(), kTelo, p.odkud, metoda == Vypocet::ZALOHY_MINUS);
        // The employer's part of a pension or life-insurance contribution, in hundredths.
        if ((metoda == Vypocet::POHLED_PENZZAMT || metoda == Vypocet::POHLED_ZIVPZAMT) &&
            p.pocjed != 0) {
            // The integer division keeps whole crowns only: 123 450 hundredths give 1 234. The sum
            // of these parts enters the employer's wage cost further down.
            const qint32 zamestnavatel = p.pocjed / 100;
            prispevkyZamestnavatele += zamestnavatel;
            PridejSouhrnPolozku(Text(metoda == Vypocet::POHLED_PENZZAMT ? 5564 : 1444),
                                katalog.FormatHodnotaPole2(metoda, zamestnavatel, false), QString(),
                                QString(), kTelo, p.odkud, false);
        }
    }
    for (const CBoSrazkaS& p : mesic.m_srazky) {
        const quint8 metoda = katalog.GetVypocet(p.kod);
        // The cash payouts, 5097 and the month's own 5099 get their rows in the footer from
        // NaplnVyplatu; here they would look like deductions.
        if (metoda == Vypocet::SRAZKY_HOTOVOST || p.kod == 5097 || p.kod == 5098 || p.kod == 5099)
            continue;
        // Deductions by units show them; a deduction in a currency its foreign amount, and
        // its name the month's exchange rate.
        QString nazev = katalog.GetZkratka(p.kod);
        const QString jednotky =
            metoda == Vypocet::SRAZKY_KCSJED || metoda == Vypocet::SRAZKY_KCKUS_STRAV
                ? katalog.FormatPocetJednotek(metoda, p.pocjed, true)
                : QString();
        QString cizi;
        if (metoda == Vypocet::SRAZKY_VALUTA) {
            cizi = p.odkud == 0 ? katalog.FormatHodnotaRole8000000(metoda, p.pocdal, false)
                                : QString();
            if (p.cislo_obj >= 2) {
                QString kurz;
                cizi += u'\t' + textValuty(p.cislo_obj, kurz);
                nazev += kurz;
            }
        }
        PridejSouhrnPolozku(nazev, katalog.FormatHodnotaPole2(metoda, p.hodnota, false), jednotky,
                            cizi, kTelo, p.odkud, false);
    }

    // The employer's wage cost: the gross wage, the part of the incapacity compensations the
    // social insurance does not return, the employer's insurance and contributions and the
    // discounts on the premium.
    if (Volba(20) != 0) {
        qint64 nahradyPN = 0;
        GetMesicniSouhrn(stroj, nullptr, &nahradyPN, nullptr, nullptr, nullptr, false);
        qint64 zamestnavatel = 0;
        // Collects the employer's premiums 6006 to 6008 of the month itself. In 2008 they belong
        // to the employee's month, in other years to the relations, so the lists searched differ
        // while the test is the same.
        const auto pojistneZamestnavatele = [&zamestnavatel](const auto& l) {
            for (const CBoMzdaS& p : l)
                if (p.odkud == 0 && (p.kod == 6006 || p.kod == 6007 || p.kod == 6008))
                    zamestnavatel += p.hodnota;
        };
        if (rok == 2008)
            pojistneZamestnavatele(mesic.m_zarazeni);
        else
            for (const CBoPomerMes& m : mesic.m_pomery)
                pojistneZamestnavatele(m.m_polozky);
        // The two codes of a pair keep their discount in different fields, pocjed for one and
        // sazba for the other. The totals are hundredths and are divided by 100 in the cost below.
        const qint64 sleva = hodnotaKodu(3100, [](const CBoMzdaS& p) { return p.pocjed; }) +
                             hodnotaKodu(3101, [](const CBoMzdaS& p) { return p.sazba; });
        const qint64 mimoradna = hodnotaKodu(3105, [](const CBoMzdaS& p) { return p.pocjed; }) +
                                 hodnotaKodu(3106, [](const CBoMzdaS& p) { return p.sazba; });
        // Half of the compensations stays a cost: for 4 000 crowns, 4 000 × 100 / 2 = 200 000
        // hundredths, or 2 000 crowns, are taken off and 2 000 are added to the gross wage.
        const qint64 naklady = hruba + (nahradyPN - RoundKoruny(double(nahradyPN) * 100 / 2)) +
                               zamestnavatel + prispevkyZamestnavatele + DeleniZaokr(sleva, 100) +
                               DeleniZaokr(mimoradna, 100);
        // The total is passed as druhy and the amount is left empty, so it stands in the second
        // cell of the row and not in the column of amounts.
        PridejSouhrnPolozku(Text(1445), QString(), QString(), FormatCastka(naklady), kTelo, 0,
                            false);
    }
}

// Prints the rows of one premium, 3016, 3019 or 3025, with the base it was reckoned from.
// NaplnSouhrn calls it only for codes it has found in the month or in one of its relations.
void CAoRadkyVL::PridejPojistnePomeru(CBoMzdyStroj& stroj, const CBoPracMes& mesic, quint16 kod)
{
    const CBoSlozkyStav& katalog = m_kontext->GetSlozkyStav();
    const quint8 metoda = katalog.GetVypocet(kod);
    // The base is kept with the employer's item that belongs to the same insurance: 3016 reads it
    // from 6006, 3019 from 6007 and 3025 from 6008.
    const quint16 kodZakladu = kod == 3016 ? 6006 : kod == 3019 ? 6007 : 6008;
    const CAoObdobi o = obdobi();
    if (o.rok == 2008) {
        // The premiums of 2008 belong to the employee month, with the employer's base.
        qint64 zaklad = 0;
        for (const CBoMzdaS& p : mesic.m_zarazeni)
            if (p.odkud == 0 && p.kod == kodZakladu)
                zaklad += p.sazba;
        // Corrections found here are printed with their month. PridejSouhrnPolozku does not show
        // the base for them, so the sum above, made of the month's own items, is not mistaken for
        // theirs.
        for (const CBoMzdaS& p : mesic.m_dane)
            if (p.kod == kod && p.hodnota != 0)
                PridejSouhrnPolozku(katalog.GetZkratka(kod),
                                    katalog.FormatHodnotaPole2(metoda, p.hodnota, false), QString(),
                                    katalog.FormatZaklad(metoda, 0, qint32(zaklad)), kTelo, p.odkud,
                                    false);
    }
    // The relation's description fits the width the report's options give the column (no
    // limit without them).
    const qint32 sirka = RoundToInt(Volba(10) / 100.0 * RoundToInt(Volba(8) / 100.0 * Volba(5)));
    const bool vice = stroj.m_pomery.size() > 1;
    for (const CAoPracPomerS& pomer : stroj.m_pomery) {
        const CBoPomerMes* mes = mesic.FindPomer(pomer.cislo_pp);
        if (!mes || !IsPomerNaVyplatnici(pomer, mes, o))
            continue;
        // With a single relation its description would add nothing, so the cell stays empty.
        QString popis = vice ? pomer.GetPompopis() : QString();
        // A width of 10 gives 8 characters and two dots. At 4 or less the dots would take up too
        // much of the text, so it is simply cut. A width of 0 or less means no limit.
        if (vice && sirka > 0 && sirka < popis.size())
            popis = sirka > 4 ? popis.left(sirka - 2) + QStringLiteral("..")
                              : popis.left(std::max(sirka, 1));
        for (const CBoMzdaS& p : mes->m_vysledky) {
            if (p.kod != kod)
                continue;
            // The base has to come from the item with the same odkud, so that a premium of the
            // month is not shown with the base of a correction. If there is none, the base is 0.
            qint32 zaklad = 0;
            for (const CBoMzdaS& m : mes->m_polozky)
                if (m.kod == kodZakladu && m.odkud == p.odkud)
                    zaklad = m.sazba;
            PridejSouhrnPolozku(katalog.GetZkratka(kod),
                                katalog.FormatHodnotaPole2(metoda, p.hodnota, false), popis,
                                katalog.FormatZaklad(metoda, 0, zaklad), kTelo, p.odkud, false);
        }
    }
}

// The map is ordered by its key, so the month's own reliefs, with odkud 0, come first and the
// corrections follow by month number.
void CAoRadkyVL::pridejSlevyNaDeti(const CBoPracMes& mesic, quint16 kod)
{
    // One line per month the reliefs belong to: their sum, how many and how many of them for
    // a child with a disability card.
    const CBoSlozkyStav& katalog = m_kontext->GetSlozkyStav();
    std::map<int, std::array<qint64, 3>> skupiny;
    for (const CBoMzdaS& p : mesic.m_dane)
        if (p.kod == kod) {
            // The first access to a key creates an array of three zeros, so the sums need no
            // preparation. Three reliefs of 1 000, one of them with pocjed set, end as 3 000, 3
            // and 1.
            std::array<qint64, 3>& s = skupiny[p.odkud];
            s[0] += p.hodnota;
            ++s[1];
            s[2] += p.pocjed != 0 ? 1 : 0;
        }
    for (const auto& [odkud, s] : skupiny)
        PridejSouhrnPolozku(
            katalog.GetZkratka(kod),
            katalog.FormatHodnotaPole2(katalog.GetVypocet(kod), qint32(s[0]), false),
            s[2] != 0 ? platform::formatPrintf(Text(3042), {qint64(s[2])}) : QString(),
            platform::formatPrintf(Text(3041), {qint64(s[1])}), kTelo, odkud, false);
}

// Writes the footer: totals of advances and deductions on the left, then cash, transferred
// deductions and the payout. Napln has to set m_radekAktualni below both halves before this call.
void CAoRadkyVL::NaplnVyplatu(CBoMzdyStroj& stroj, CBoPracMes& mesic)
{
    const CBoSlozkyStav& katalog = m_kontext->GetSlozkyStav();
    // With option 25 a payout to a bank account names the employee's account.
    const bool banka = Volba(25) != 0;
    const auto textUctu = [&](const CBoSrazkaS& p) {
        // The account is looked up only with option 25 and payout kind 3. The lookup may find
        // nothing, and the text is empty then as well.
        const CAoBankSpojeni* spojeni =
            banka && p.zpusob == 3 ? stroj.GetBankSpojeni(p.cil) : nullptr;
        return spojeni ? QStringLiteral(" č.[ ") + spojeni->FormatCisloUctu() + QStringLiteral(" ]")
                       : QString();
    };
    PridejRadek(7, QString(), kPatice);
    // The advances paid and the employee's own pension and life-insurance contributions; not
    // the returned overpayments (method 84) nor the employer's contributions.
    qint64 zalohy = 0;
    // Corrections of earlier months are left out here and in the sum of deductions below, so both
    // totals describe this month alone.
    for (const CBoSrazkaS& p : mesic.m_zalohy)
        if (p.odkud == 0 && IsVypocetZalohaPlus(katalog, p))
            zalohy += p.hodnota;
    qint64 srazky = 0;
    qint64 hotovost = 0;
    qint64 prevod = 0;
    QString uctPrevodu;
    bool prevodNalezen = false;
    // Points into the month's list of deductions and is read after the loop, so the list must not
    // be changed in between.
    const CBoSrazkaS* vyplata = nullptr;
    for (const CBoSrazkaS& p : mesic.m_srazky) {
        const quint8 metoda = katalog.GetVypocet(p.kod);
        // The first 5099 of the month becomes the payout. The order of the branches matters: cash
        // is recognised by its method and 5097 by its code before the rest is considered as
        // deductions.
        if (p.kod == 5099 && p.odkud == 0 && vyplata == nullptr) {
            vyplata = &p;
        } else if (metoda == Vypocet::SRAZKY_HOTOVOST) {
            hotovost += p.hodnota;
        } else if (p.kod == 5097) {
            prevod += p.hodnota;
            // The account of the transferred deductions: that of the first one paid.
            if (!prevodNalezen && p.zpusob == 3)
                uctPrevodu = textUctu(p);
            // Set only after the account has been read, so the first item with a positive amount
            // can still supply it. Items of zero do not end the search, and an account they gave
            // is replaced by that of a later one.
            prevodNalezen = prevodNalezen || p.hodnota > 0;
        } else if (p.odkud == 0 && p.kod != 5098 && p.kod != 5099 && IsSrazkaKVyplate(katalog, p)) {
            // The amounts paid out (5099 and 5098, whatever method the catalogue gives them,
            // and method 90) are not deductions.
            srazky += p.hodnota;
        }
    }
    // A total of 0 becomes an empty cell in the footer, whereas the payout itself is printed even
    // when it is 0.
    const auto castkaNeboNic = [](qint64 c) { return c != 0 ? FormatCastka(c) : QString(); };
    PridejRadek(4,
                Text(1018) + QLatin1Char('\n') + castkaNeboNic(zalohy) + QLatin1Char('\n') +
                    Text(1019) + QLatin1Char('\n') + castkaNeboNic(srazky) + QLatin1Char('\n'),
                kPatice);
    // Takes back one row, so that the first payout row gets the row number of the totals and
    // stands beside them instead of below.
    --m_radekAktualni;
    if (hotovost != 0)
        PridejSouhrnPolozku(Text(1026), FormatCastka(hotovost), QString(), QString(), kPatice, 0,
                            false);
    if (prevod != 0)
        PridejSouhrnPolozku(Text(1831), FormatCastka(prevod), QString(), uctPrevodu, kPatice, 0,
                            false);
    // The kinds of payout have texts from 6963 to 6969; kinds above 6 share the last one, so no
    // foreign text is loaded. A month without a payout item uses text 1017.
    const QString zpusob = vyplata ? Text(6963 + std::min<int>(vyplata->zpusob, 6)) : Text(1017);
    // Printed in every case, with 0 when there is no payout item. It carries both flags, unlike
    // the other rows of the footer.
    PridejSouhrnPolozku(zpusob, FormatCastka(vyplata ? vyplata->hodnota : 0), QString(),
                        vyplata ? textUctu(*vyplata) : QString(), kTelo | kPatice, 0, false);
}
