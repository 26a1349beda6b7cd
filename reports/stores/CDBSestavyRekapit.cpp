// The store of the payroll recapitulation: its rows per list code, column block and running
// number, as the recapitulation source writes them and its printout reads them back.

#include "reports/stores/CDBSestavyRekapit.h"

#include "db/CDaoException.h"
#include "db/CDaoHodnotaZapisu.h"
#include "db/DaoErrorReport.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "reports/stores/CAoRekapitRadek.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyCteni.h"

CDBSestavyRekapit::CDBSestavyRekapit(CDBSestavy& rozsah) : m_uloziste(rozsah) {}

CDBSestavyRekapit::~CDBSestavyRekapit() = default;

CDaoSqlText CDBSestavyRekapit::filtrListu(quint16 kodLst) const
{
    CDaoSqlText filtr = m_uloziste.Filtr();
    filtr += " AND kod_lst=";
    filtr.appendValue(qint32(kodLst));
    return filtr;
}

void CDBSestavyRekapit::OpenRekapit(bool smazat, quint16 kodData)
{
    m_uloziste.GetRozsah().m_rekapitPoradi = 1;
    if (!smazat)
        return;
    // The list codes of the firm's definitions of the kind, bracketed so that the rows of the
    // other firms and users stay.
    CDaoSqlText definice("firma_id=");
    definice.appendValue(m_uloziste.GetRozsah().GetFirmaId());
    definice += " AND kod_data=";
    definice.appendValue(qint32(kodData));
    CDaoSqlText filtr = m_uloziste.Filtr();
    filtr += " AND kod_lst IN (";
    filtr += SestavyDotaz("SESTAVY_LST").Sloupec("kod_lst").Kde(definice).Text();
    filtr += ")";
    // A failed delete is shown.
    m_uloziste.Smazat(filtr);
}

void CDBSestavyRekapit::AddRekapitRadek(quint16 kodLst, qint32 kod, const QString& text,
                                        quint8 skupina, quint8 vyska)
{
    static const SestavyTabulka<VazbaRekapit> tabulka;
    // Every text ends with a line feed after its last part, which is not stored.
    const QString ulozeny = text.isEmpty() ? QString() : text.left(text.size() - 1);
    // In the run's transaction: a failed row is shown and the run goes on.
    const SestavyKontext kontext{m_uloziste.GetRozsah().GetFirmaId(),
                                 m_uloziste.GetRozsah().GetUzivatelId(), 0};
    qint32& poradi = m_uloziste.GetRozsah().m_rekapitPoradi;
    const CDaoRadekZapisu hodnoty =
        tabulka.Hodnoty(m_uloziste.DruhDatabaze(),
                        CAoRekapitZapis{kodLst, kod, ulozeny, skupina, vyska, poradi}, kontext);
    try {
        tabulka.GetVlozeni().Zapsat(*m_uloziste.GetDatabase(), hodnoty);
    } catch (const CDaoException& e) {
        ReportDaoError(e, __func__, __FILE__, __LINE__, tabulka.GetVlozeni().GetPrikaz());
    }
    ++poradi;
}

void CDBSestavyRekapit::CountRekapit(quint16 kodLst, qint32& radku, qint32& skupin) const
{
    CDaoSqlText prvni = filtrListu(kodLst);
    prvni += " AND skupina=0";
    CDBSestavy& rozsah = m_uloziste.GetRozsah();
    radku = rozsah.QueryCount(
        SestavyDotaz(VazbaRekapit::kTabulka).Pocet("pocet", "vyska").Kde(prvni).Text());
    skupin = radku == 0 ? 0
                        : rozsah.QueryCount(SestavyDotaz(VazbaRekapit::kTabulka)
                                                .Nejvetsi("skupina", "pocet")
                                                .Kde(filtrListu(kodLst))
                                                .Text()) +
                              1;
}

qint32 CDBSestavyRekapit::CountRekapitHlavicky(quint16 kodLst) const
{
    CDaoSqlText hlavicky = filtrListu(kodLst);
    hlavicky += " AND skupina=0 AND kod>=0 AND kod<=4";
    return m_uloziste.GetRozsah().QueryCount(
        SestavyDotaz(VazbaRekapit::kTabulka).Pocet("pocet", "vyska").Kde(hlavicky).Text());
}

void CDBSestavyRekapit::OpenRekapitSkupina(quint16 kodLst, quint8 skupina)
{
    CDaoSqlText filtr = filtrListu(kodLst);
    filtr += " AND skupina=";
    filtr.appendValue(qint32(skupina));
    m_uloziste.Cist(filtr, QStringLiteral("poradi"), m_cteni, false);
    m_dalsi = 0;
}

bool CDBSestavyRekapit::NextRekapitRadek(qint32& kod, quint16& kodLst, QString& text)
{
    if (m_dalsi >= m_cteni.size())
        return false;
    const CAoRekapitZapis& radek = m_cteni[m_dalsi++];
    kod = radek.kod;
    kodLst = radek.kodLst;
    text = QString::number(radek.vyska) + QLatin1Char('\n') + radek.text;
    return true;
}

void CDBSestavyRekapit::CloseRekapitSkupina()
{
    m_cteni.clear();
    m_dalsi = 0;
}

void CDBSestavyRekapit::ReadRekapit(quint16 kodLst, std::vector<CAoRekapitRadek>& radky) const
{
    radky.clear();
    std::vector<CAoRekapitZapis> prectene;
    m_uloziste.Cist(filtrListu(kodLst), QStringLiteral("poradi"), prectene, false);
    for (const CAoRekapitZapis& r : prectene)
        radky.push_back({r.kod, r.skupina, r.text, r.vyska, r.poradi});
}
