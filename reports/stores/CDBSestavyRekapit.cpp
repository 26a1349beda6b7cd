// The store of the payroll recapitulation: its rows per list code, column block and running
// number, as the recapitulation source writes them and its printout reads them back.

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/DaoErrorReport.h"
#include "db/recordsets/ZsestPlatbyRecordsets.h"
#include "reports/stores/CAoRekapitRadek.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SlotZapisu.h"
#include "reports/stores/TruncateText.h"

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

void CDBSestavy::OpenRekapit(bool smazat, quint16 kodData)
{
    m_rekapitPoradi = 1;
    if (!smazat)
        return;
    // The list codes of the firm's definitions of the kind, bracketed so that the rows of the
    // other firms and users stay.
    CDaoSqlText filtr(m_uzivFiltr);
    filtr += " AND kod_lst IN (SELECT kod_lst FROM SESTAVY_LST WHERE firma_id=";
    filtr.appendValue(m_firmaId);
    filtr += " AND kod_data=";
    filtr.appendValue(qint32(kodData));
    filtr += ")";
    CDaoSestRekapitulace rs(m_database);
    rs.m_strFilter = filtr;
    // A failed delete is shown by the recordset.
    rs.DeleteByFilter();
}

void CDBSestavy::AddRekapitRadek(quint16 kodLst, qint32 kod, const QString& text, quint8 skupina,
                                 quint8 vyska)
{
    static const SestavyTabulka<VazbaRekapit> tabulka;
    // Every text ends with a line feed after its last part, which is not stored.
    const QString ulozeny = text.isEmpty() ? QString() : text.left(text.size() - 1);
    // In the run's transaction: a failed row is shown and the run goes on.
    const QVariantList hodnoty = hodnotyRadku(
        tabulka, RekapitZapis{kodLst, kod, ulozeny, skupina, vyska, m_rekapitPoradi}, 0);
    try {
        tabulka.GetVlozeni().Zapsat(*m_database, hodnoty);
    } catch (const CDaoException& e) {
        ReportDaoError(e, __func__, __FILE__, __LINE__, tabulka.GetVlozeni().GetPrikaz());
    }
    ++m_rekapitPoradi;
}

void CDBSestavy::CountRekapit(quint16 kodLst, qint32& radku, qint32& skupin)
{
    CDaoSqlText dotaz("SELECT count(vyska) AS pocet FROM ZSEST_REKAPIT WHERE ");
    dotaz += m_uzivFiltr;
    dotaz += " AND kod_lst=";
    dotaz.appendValue(qint32(kodLst));
    dotaz += " AND skupina=0";
    radku = QueryCount(dotaz);
    CDaoSqlText max("SELECT MAX(skupina) AS pocet FROM ZSEST_REKAPIT WHERE ");
    max += m_uzivFiltr;
    max += " AND kod_lst=";
    max.appendValue(qint32(kodLst));
    skupin = radku == 0 ? 0 : QueryCount(max) + 1;
}

void CDBSestavy::OpenRekapitSkupina(quint16 kodLst, quint8 skupina)
{
    m_rekapitCteni = std::make_unique<CDaoSestRekapitulace>(m_database);
    CDaoSqlText filtr(m_uzivFiltr);
    filtr += " AND kod_lst=";
    filtr.appendValue(qint32(kodLst));
    filtr += " AND skupina=";
    filtr.appendValue(qint32(skupina));
    m_rekapitCteni->m_strFilter = filtr;
    m_rekapitCteni->m_strSort = QStringLiteral("poradi");
    m_rekapitCteni->Open();
}

bool CDBSestavy::NextRekapitRadek(qint32& kod, quint16& kodLst, QString& text)
{
    if (!m_rekapitCteni || m_rekapitCteni->IsEOF())
        return false;
    const CDaoSestRekapitulace& rs = *m_rekapitCteni;
    kod = rs.m_kod;
    kodLst = quint16(rs.m_kod_lst);
    text = QString::number(rs.m_vyska) + QLatin1Char('\n') + rs.m_text;
    m_rekapitCteni->MoveNext();
    return true;
}

void CDBSestavy::CloseRekapitSkupina()
{
    ZavritSlot(m_rekapitCteni);
}

void CDBSestavy::ReadRekapit(quint16 kodLst, std::vector<CAoRekapitRadek>& radky)
{
    radky.clear();
    CDaoSestRekapitulace rs(m_database);
    CDaoSqlText filtr(m_uzivFiltr);
    filtr += " AND kod_lst=";
    filtr.appendValue(qint32(kodLst));
    rs.m_strFilter = filtr;
    rs.m_strSort = QStringLiteral("poradi");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        radky.push_back({rs.m_kod, rs.m_skupina, rs.m_text, rs.m_vyska, rs.m_poradi});
}
