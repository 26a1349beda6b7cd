/*
 * Turns one relief item of a month into display fields and month rows. SetPolozka sorts the relief
 * code into a kind with GetDruh, reads the family entry the item points to and takes a month mask
 * from the tax year's declaration. FillMesice later paints that mask into a calendar list, so it
 * needs SetPolozka to have run first. Both take the year from the same helper, which keeps the
 * mask and the painted months in the same year.
 */
#include "forms/CBoKSnizdetiWiz.h"

#include "common/CAoDanRok.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CAoRodinaS.h"
#include "common/CBoMzdaS.h"
#include "common/CItemSink.h"
#include "common/Datum.h"
#include "common/RodneCislo.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CUiCalendarList.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/StringTable.h"

namespace {

constexpr int kSnizdetiZalohova20 = 9679;
constexpr int kSnizdetiZalohova15 = 9678;
constexpr int kTextStupenDo2009 = 6541;
constexpr int kTextStupen = 9762;
// Two bits per month: bit 2 is a signed declaration.
constexpr quint8 kBitPodepsano = 2;

// A past period counts as selected when its year is not 0. Without a payroll state the result is a
// default-constructed period, so callers need no check of their own.
CAoObdobi obdobiZpracovani(const CBoFormKontext& kontext)
{
    if (!kontext.GetCasovyStav())
        return {};
    const CAoObdobi minule = kontext.GetCasovyStav()->GetMinuleObdobi();
    return minule.rok != 0 ? minule : kontext.GetAktualniObdobi();
}

} // namespace

CBoKSnizdetiWiz::Druh CBoKSnizdetiWiz::GetDruh(qint32 kod)
{
    switch (kod) {
    case 3003:
    case 3035:
    case 3060:
        return Druh::Poplatnik;
    case 3036:
    case 3065:
        return Druh::Dite;
    case 3037:
    case 3062:
        return Druh::Invalidita;
    case 3038:
    case 3063:
        return Druh::Student;
    case 3039:
        return Druh::Hypoteka;
    default:
        return Druh::Jiny;
    }
}

CBoKSnizdetiWiz::CBoKSnizdetiWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    // During construction this call reaches this class's own version, even for a derived class.
    SetDefaults();
}

quint16 CBoKSnizdetiWiz::GetRokZpracovani() const
{
    return obdobiZpracovani(GetKontext()).rok;
}

void CBoKSnizdetiWiz::SetDefaults()
{
    m_strNadpis.clear();
    m_strJmeno.clear();
    m_strRodneCislo.clear();
    m_konec = InitDatumNull();
    m_nVariantaDitete = 0;
    m_nMaska = 0;
    m_strRok.clear();
    m_strSkola.clear();
    m_strAdresa.clear();
    m_strMesto.clear();
    m_strIco.clear();
    m_strPsc.clear();
    m_strSmlouva.clear();
    m_dRocne = 0.0;
    m_strBanka.clear();
    m_nMesicu = 0;
    m_nUcastniku = 0;
    m_nUcastniku8 = 0;
    m_strZalohova.clear();
    m_nKod = 0;
}

// The engine pointer set by SetPolozka is not reset here; only the shown values, the code and the
// mask are.
int CBoKSnizdetiWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

// Writes only the fields of the item's kind and clears none of the others, so it expects the
// defaults to be in place. The engine is kept as a plain pointer that FillMesice uses later, so it
// must outlive this object's use.
void CBoKSnizdetiWiz::SetPolozka(CBoMzdyStroj& stroj, const CBoMzdaS& polozka, qint32 kod)
{
    m_pStroj = &stroj;
    m_nKod = kod;
    const quint16 rok = GetRokZpracovani();
    m_strZalohova = platform::tr(rok <= 2007 ? kSnizdetiZalohova20 : kSnizdetiZalohova15);
    if (GetKontext().GetCasovyStav())
        m_strNadpis = GetKontext().GetSlozkyStav().GetZkratka(quint16(kod));
    const Druh druh = GetDruh(kod);
    CAoDanRok* danRok = stroj.GetDanRok(rok);
    // With no declaration entry the mask keeps its value, which is 0 after SetDefaults.
    const auto maskaZ = [&](const CAoProhlaseniPolozka* p) {
        if (p)
            m_nMaska = p->obdobi;
    };
    if (druh == Druh::Invalidita) {
        // For this kind the item's GetCisloStred holds the degree, which is added to the text id:
        // degree 2 gives text 6543 in 2009 and 9764 in 2010. The same number finds the declaration
        // entry.
        const int stupen = polozka.GetCisloStred();
        m_strNadpis += QStringLiteral(", ") +
                       platform::tr((rok <= 2009 ? kTextStupenDo2009 : kTextStupen) + stupen);
        if (danRok)
            maskaZ(danRok->FindPolozka(quint16(stupen)));
        return;
    }
    if (druh == Druh::Poplatnik) {
        if (danRok)
            maskaZ(danRok->FindPolozka(1));
        return;
    }
    // For the remaining kinds the same number is the id of a family entry. With 0 or an unknown
    // id, only the heading, the advance text and the year are filled.
    const auto pos = stroj.FindPolozkaId(quint16(polozka.GetCisloStred()));
    if (polozka.GetCisloStred() > 0 && pos != stroj.m_rodina.end()) {
        const CAoRodinaS& clen = *pos;
        const qint16 cislo = qint16(clen.cislo_prisl);
        // The end is stored as a year and month and shown as the first day of that month: 2024 and
        // 6 give 1 June 2024. An unusable month leaves the null date.
        if (clen.sniz_dan.rok != 0 && clen.sniz_dan.mesic >= 1 && clen.sniz_dan.mesic <= 12)
            m_konec = COleDateTime(clen.sniz_dan.rok, clen.sniz_dan.mesic, 1, 0, 0, 0);
        if (druh == Druh::Dite) {
            m_strJmeno = clen.FormatCeleJmeno();
            m_strRodneCislo = GetRodneCisloText(clen.rodcislo_ico, clen.nema_rodcis != 0);
            // The item's count selects the combo entry: 1 gives data 0 and 2 gives data 1, the
            // values SetupControl adds. Other counts leave the variant alone.
            if (polozka.GetPocJed() == 1)
                m_nVariantaDitete = 0;
            else if (polozka.GetPocJed() == 2)
                m_nVariantaDitete = 1;
            if (danRok)
                maskaZ(danRok->FindPolozkaKod2(2, cislo));
        } else if (druh == Druh::Student) {
            // The family entry is reused for the school: the surname carries its name, the title
            // before the name its address, the first name its town and the title after the name
            // its postal code.
            m_strSkola = clen.prijmeni_nazev;
            m_strAdresa = clen.titul_pred;
            m_strMesto = clen.jmeno;
            m_strIco = clen.rodcislo_ico;
            m_strPsc = clen.titul_za;
            if (danRok)
                maskaZ(danRok->FindPolozkaKod2(6, cislo));
        } else if (druh == Druh::Hypoteka) {
            m_strSmlouva = clen.rodcislo_ico;
            m_strBanka = clen.jmeno;
            m_strAdresa = clen.titul_pred;
            if (danRok) {
                // The number of participants doubles as a condition: at 0 or below, the yearly
                // amount is 0. Otherwise the stored rate is in hundredths, so 1250000 shows as
                // 12500.
                m_dRocne = polozka.GetCisloCinnost() > 0 ? polozka.GetSazba() / 100.0 : 0.0;
                m_nMesicu = quint8(polozka.GetPocJed() & 0xFF);
                m_nUcastniku = polozka.GetCisloCinnost();
                m_nUcastniku8 = quint8(m_nUcastniku & 0xFF);
                maskaZ(danRok->FindPolozkaKod2(7, cislo));
            }
        }
    }
    m_strRok = QString::number(rok);
}

int CBoKSnizdetiWiz::Validate(int)
{
    return 0;
}

int CBoKSnizdetiWiz::Save(int)
{
    return 0;
}

void CBoKSnizdetiWiz::AfterLoad() {}

int CBoKSnizdetiWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    // The month rows are filled by the window from the mask.
    if (!IsWindowValid(okno) || controlId != kIdVarianta)
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A combo that already has entries is left as it is, so a repeated call does not add them
    // twice.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return prvek ? 1 : 0;
    KontrolaPrvekSink sink(*prvek);
    AddComboItemIdWord(&sink, kTextDite, 0);
    AddComboItemIdWord(&sink, kTextDiteZtpp, 1);
    return 1;
}

void CBoKSnizdetiWiz::FillMesice(int radek, CUiCalendarList& list) const
{
    const CAoObdobi zpracovani = obdobiZpracovani(GetKontext());
    const CAoObdobi nastup = m_pStroj ? m_pStroj->GetObdobiNastupu() : CAoObdobi();
    // Months before the start of employment matter only in the year of the start: a start in April
    // gives 3, a start in an earlier year 0.
    const quint8 prvni = nastup.rok == zpracovani.rok ? quint8(nastup.mesic - 1) : 0;
    const quint8 aktualni = zpracovani.mesic;
    // Taken from the current period even when a past one is being shown.
    const quint8 posledni =
        GetKontext().GetCasovyStav() ? GetKontext().GetAktualniObdobi().mesic : 0;
    const quint32 maska = quint32(m_nMaska);
    const Druh druh = GetDruh(m_nKod);
    if (druh == Druh::Poplatnik) {
        // Row 0 asks for the signed bit alone, so a month with value 3 fits it as well as the last
        // row. The other rows ask for the exact values 0, 1 and 3.
        switch (radek) {
        case 0:
            list.SetMonthsAnyBit(prvni, aktualni, posledni, maska, kBitPodepsano);
            break;
        case 1:
            list.SetMonthsEqual(prvni, aktualni, posledni, maska, 0);
            break;
        case 2:
            list.SetMonthsEqual(prvni, aktualni, posledni, maska, 1);
            break;
        default:
            list.SetMonthsEqual(prvni, aktualni, posledni, maska, 3);
            break;
        }
    } else if (radek == 0 && druh == Druh::Invalidita) {
        list.SetMonthsEqual(prvni, aktualni, posledni, maska, 1);
    } else if (radek == 0) {
        list.SetMonthsValue(prvni, aktualni, posledni, maska);
    }
    // Runs also for rows to which the kind assigns no months.
    list.Refresh();
}
