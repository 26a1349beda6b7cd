/*
 * Holds the criteria of the employee pre-selection and tells whether they narrow it. Showing the
 * first page copies the two shared lists into one-line texts, and leaving it compares the edited
 * texts with those copies, so ZobrazitSeznamy has to run before PrevzitSeznamy. IsFiltrOmezuje
 * reads the same copies, not the shared lists.
 */
#include "views/CBoPracPredvyber.h"

#include "common/Datum.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"

// Index i holds bit 1 << i, so control 5116 stands at index 10, out of id order.
const std::array<CBoPracPredvyber::NegaceBox, 12> CBoPracPredvyber::kNegaceBoxy = {{
    {5114, kNegJmeno, "Příjmení pracovníka"},
    {5115, kNegUtvar, "Útvar"},
    {5117, kNegStredisko, "Středisko"},
    {5118, kNegCinnost, "Činnost"},
    {5119, kNegZakazka, "Zakázka"},
    {5120, kNegOsCisla, "Osobní čísla"},
    {5121, kNegUkoncene, "Ukončené pracovní poměry"},
    {5122, kNegDruh, "Druh činnosti (OSSZ)"},
    {5123, kNegRCislo, "Rodné číslo"},
    {5686, kNegZacatekKonec, "Nástup - Ukončení"},
    {5116, kNegZdroj, "Zdroj"},
    {5698, kNegPomery, "Pracovní poměry"},
}};

QString CBoPracPredvyber::FormatJednaRadka(const QString& seznam)
{
    QString text = seznam;
    text.replace(QStringLiteral("\r\n"), QStringLiteral(";"));
    return text;
}

void CBoPracPredvyber::ZobrazitSeznamy()
{
    m_osCislaZobrazena = FormatJednaRadka(m_hodnoty.osCisla);
    m_pkCislaZobrazena = FormatJednaRadka(m_hodnoty.pkCisla);
}

void CBoPracPredvyber::PrevzitSeznamy(const QString& osCisla, const QString& pkCisla)
{
    // An untouched text must not be written back: its line breaks are already ";" and the shared
    // list would lose them.
    if (osCisla != m_osCislaZobrazena)
        m_hodnoty.osCisla = osCisla;
    if (pkCisla != m_pkCislaZobrazena)
        m_hodnoty.pkCisla = pkCisla;
    m_osCislaZobrazena = osCisla;
    m_pkCislaZobrazena = pkCisla;
}

bool CBoPracPredvyber::IsFiltrOmezuje() const
{
    const Hodnoty& h = m_hodnoty;
    // Kind 0 is a real kind of the older table, so the test is >= 0, with -1 as none.
    if (!h.jmeno.isEmpty() || !h.rCislo.isEmpty() || !m_osCislaZobrazena.isEmpty() ||
        !m_pkCislaZobrazena.isEmpty() || h.druh >= 0)
        return true;
    for (const qint32 hodnota :
         {h.utvar, h.zdroj, h.stredisko, h.cinnost, h.zakazka, h.presVlastni, h.prUkonceno})
        if (hodnota != 0)
            return true;
    for (const COleDateTime* datum :
         {&h.prZacat1, &h.prZacat2, &h.prKonec1, &h.prKonec2, &h.prZamPOd, &h.prZamPDo})
        if (datum->GetStatus() == COleDateTime::valid)
            return true;
    return false;
}

void CBoPracPredvyber::Vymazat()
{
    // Day 0 counts as a valid date, so without the loop below a cleared filter would still be
    // reported as restricting.
    m_hodnoty = Hodnoty();
    for (COleDateTime* datum : {&m_hodnoty.prZacat1, &m_hodnoty.prZacat2, &m_hodnoty.prKonec1,
                                &m_hodnoty.prKonec2, &m_hodnoty.prZamPOd, &m_hodnoty.prZamPDo})
        *datum = InitDatumNull();
    m_osCislaZobrazena.clear();
    m_pkCislaZobrazena.clear();
}

QList<QPair<int, qint32>> CBoPracPredvyber::GetDruhy(bool po2008)
{
    QList<QPair<int, qint32>> druhy;
    if (po2008) {
        // String 11823 goes with code 1 and string 11846 with code 24.
        for (int i = 0; i < 24; ++i)
            druhy.append({11823 + i, i + 1});
        druhy.append({11863, 40});
        return druhy;
    }
    for (int i = 0; i < 10; ++i)
        druhy.append({11709 + i, i});
    // Code 40 stands between 9 and 10, so a position in this list is not the code: the codes run 0
    // to 9, 40, then 10 to 22.
    druhy.append({11749, 40});
    for (int i = 0; i < 13; ++i)
        druhy.append({11719 + i, i + 10});
    return druhy;
}

void CBoPracPredvyber::NaplnitStrukturu(const CBoFormKontext& kontext,
                                        const StrukturaCombo& combo) const
{
    if (!kontext.GetCasovyStav() || !kontext.GetData<CDaoZulpasDataFirma>())
        return;
    CDaoZulpasDataFirma& data = *kontext.GetData<CDaoZulpasDataFirma>();
    const qint32 firma = kontext.GetFirmaId();
    data.FillComboUtvar(&combo.utvary, firma, 0, m_hodnoty.utvar);
    data.FillComboZdroj(&combo.zdroje, firma, m_hodnoty.zdroj);
    data.FillComboStred(&combo.strediska, firma, m_hodnoty.stredisko);
    data.FillComboCinnost(&combo.cinnosti, firma, m_hodnoty.cinnost);
    data.FillComboZakazka(&combo.zakazky, firma, m_hodnoty.zakazka);
}
