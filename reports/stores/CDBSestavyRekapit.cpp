// The store of the payroll recapitulation: its rows per list code, column block and running
// number, as the recapitulation source writes them and its printout reads them back.

#include "reports/stores/CDBSestavyRekapit.h"

#include "common/TruncateText.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/DaoErrorReport.h"
#include "db/recordsets/ZsestPlatbyRecordsets.h"
#include "reports/stores/CAoRekapitRadek.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SlotZapisu.h"

namespace {

struct RekapitZapis
{
    quint16 kodLst = 0;
    qint32 kod = 0;
    QString text;
    quint8 skupina = 0;
    quint8 vyska = 0;
    qint32 poradi = 0;
};

struct VazbaRekapit
{
    static constexpr const char* kTabulka = "ZSEST_REKAPIT";
    using Zapis = RekapitZapis;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("kod_lst", static_cast<qint16>(z.kodLst));
        p("kod", z.kod);
        p("skupina", z.skupina);
        p("text", TruncateText(z.text, 255));
        p("vyska", z.vyska);
        p("poradi", z.poradi);
    }
};

} // namespace

CDBSestavyRekapit::CDBSestavyRekapit(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyRekapit::~CDBSestavyRekapit() = default;

CDaoSqlText CDBSestavyRekapit::filtrListu(quint16 kodLst) const
{
    CDaoSqlText filtr = m_zaklad.Filtr();
    filtr += " AND kod_lst=";
    filtr.appendValue(qint32(kodLst));
    return filtr;
}

void CDBSestavyRekapit::OpenRekapit(bool smazat, quint16 kodData)
{
    m_zaklad.GetRozsah().m_rekapitPoradi = 1;
    if (!smazat)
        return;
    // The list codes of the firm's definitions of the kind, bracketed so that the rows of the
    // other firms and users stay.
    CDaoSqlText definice("firma_id=");
    definice.appendValue(m_zaklad.GetRozsah().GetFirmaId());
    definice += " AND kod_data=";
    definice.appendValue(qint32(kodData));
    CDaoSqlText filtr = m_zaklad.Filtr();
    filtr += " AND kod_lst IN (";
    filtr += SestavyDotaz("SESTAVY_LST").Sloupec("kod_lst").Kde(definice).Text();
    filtr += ")";
    CDaoSestRekapitulace rs(m_zaklad.GetDatabase());
    rs.m_strFilter = filtr;
    // A failed delete is shown by the recordset.
    rs.DeleteByFilter();
}

void CDBSestavyRekapit::AddRekapitRadek(quint16 kodLst, qint32 kod, const QString& text,
                                        quint8 skupina, quint8 vyska)
{
    static const SestavyTabulka<VazbaRekapit> tabulka;
    // Every text ends with a line feed after its last part, which is not stored.
    const QString ulozeny = text.isEmpty() ? QString() : text.left(text.size() - 1);
    // In the run's transaction: a failed row is shown and the run goes on.
    const SestavyKontext kontext{m_zaklad.GetRozsah().GetFirmaId(),
                                 m_zaklad.GetRozsah().GetUzivatelId(), 0};
    qint32& poradi = m_zaklad.GetRozsah().m_rekapitPoradi;
    const QVariantList hodnoty =
        tabulka.Hodnoty(m_zaklad.DruhDatabaze(),
                        RekapitZapis{kodLst, kod, ulozeny, skupina, vyska, poradi}, kontext);
    try {
        tabulka.GetVlozeni().Zapsat(*m_zaklad.GetDatabase(), hodnoty);
    } catch (const CDaoException& e) {
        ReportDaoError(e, __func__, __FILE__, __LINE__, tabulka.GetVlozeni().GetPrikaz());
    }
    ++poradi;
}

void CDBSestavyRekapit::CountRekapit(quint16 kodLst, qint32& radku, qint32& skupin) const
{
    CDaoSqlText prvni = filtrListu(kodLst);
    prvni += " AND skupina=0";
    CDBSestavy& rozsah = m_zaklad.GetRozsah();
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
    return m_zaklad.GetRozsah().QueryCount(
        SestavyDotaz(VazbaRekapit::kTabulka).Pocet("pocet", "vyska").Kde(hlavicky).Text());
}

void CDBSestavyRekapit::OpenRekapitSkupina(quint16 kodLst, quint8 skupina)
{
    m_cteni = std::make_unique<CDaoSestRekapitulace>(m_zaklad.GetDatabase());
    CDaoSqlText filtr = filtrListu(kodLst);
    filtr += " AND skupina=";
    filtr.appendValue(qint32(skupina));
    m_cteni->m_strFilter = filtr;
    m_cteni->m_strSort = QStringLiteral("poradi");
    m_cteni->Open();
}

bool CDBSestavyRekapit::NextRekapitRadek(qint32& kod, quint16& kodLst, QString& text)
{
    if (!m_cteni || m_cteni->IsEOF())
        return false;
    const CDaoSestRekapitulace& rs = *m_cteni;
    kod = rs.m_kod;
    kodLst = quint16(rs.m_kod_lst);
    text = QString::number(rs.m_vyska) + QLatin1Char('\n') + rs.m_text;
    m_cteni->MoveNext();
    return true;
}

void CDBSestavyRekapit::CloseRekapitSkupina()
{
    ZavritSlot(m_cteni);
}

void CDBSestavyRekapit::ReadRekapit(quint16 kodLst, std::vector<CAoRekapitRadek>& radky) const
{
    radky.clear();
    CDaoSestRekapitulace rs(m_zaklad.GetDatabase());
    rs.m_strFilter = filtrListu(kodLst);
    rs.m_strSort = QStringLiteral("poradi");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        radky.push_back({rs.m_kod, rs.m_skupina, rs.m_text, rs.m_vyska, rs.m_poradi});
}
