#include "reports/stores/CDBSestavyDanPrijmy.h"

#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/ZsestDaneRecordsets.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SestavyUloziste.h"
#include "reports/stores/TruncateText.h"

namespace {

struct VazbaDanPrijmy
{
    static constexpr const char* kTabulka = "ZSEST_DAN_PRIJMY";
    using Zapis = CAoDanPrijmyData;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& r, const SestavyKontext& k) const
    {
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("pracovnik_id", r.pracovnik_id);
        p("kod_lst", qint16(r.kod_lst));
        p("uplne_jmeno", TruncateText(r.uplne_jmeno, 255));
        p("obdobi", TruncateText(r.obdobi, 4));
        p("popl_text", TruncateText(r.popl_text, 255));
        p("bod1_5", TruncateText(r.bod1_5, 255));
        p("bod6", TruncateText(r.bod6, 255));
        p("bod7", TruncateText(r.bod7, 255));
        p("bod8", TruncateText(r.bod8, 255));
        p("bod9_10", TruncateText(r.bod9_10, 255));
        p("adresa", TruncateText(r.adresa, 255));
        p("dic", TruncateText(r.dic, 20));
        p("vyhotovil", TruncateText(r.vyhotovil, 255));
        p("telefon", TruncateText(r.telefon, 80));
        p("dne", TruncateText(r.dne, 80));
    }
};

CDaoSqlText danPrijmyFiltr(const QString& uzivFiltr, quint16 kodLst)
{
    CDaoSqlText filtr(uzivFiltr);
    filtr += " AND kod_lst=";
    filtr.appendValue(qint32(kodLst));
    return filtr;
}

} // namespace

CDBSestavyDanPrijmy::CDBSestavyDanPrijmy(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyDanPrijmy::~CDBSestavyDanPrijmy() = default;

void CDBSestavyDanPrijmy::WriteDanPrijmy(const std::vector<CAoDanPrijmyData>& radky)
{
    SestavyUloziste<VazbaDanPrijmy, CDaoSestDanPrijmy>(m_zaklad.GetRozsah())
        .Nahradit(CDaoSqlText(m_zaklad.GetRozsah().GetUzivFiltr()), radky);
}

qint32 CDBSestavyDanPrijmy::LoadDanPrijmyIds(std::vector<qint32>& ids, quint16 kodLst) const
{
    ids.clear();
    CDaoSestDanPrijmy rs(m_zaklad.GetDatabase());
    rs.m_strFilter = danPrijmyFiltr(m_zaklad.GetRozsah().GetUzivFiltr(), kodLst);
    rs.m_strSort = QStringLiteral("uplne_jmeno");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        ids.push_back(rs.m_pracovnik_id);
    rs.Close();
    return qint32(ids.size());
}

void CDBSestavyDanPrijmy::LoadDanPrijmy(CAoDanPrijmyData& d, quint16 kodLst) const
{
    CDaoSestDanPrijmy rs(m_zaklad.GetDatabase());
    CDaoSqlText filtr(m_zaklad.GetRozsah().GetUzivFiltr());
    filtr += " AND pracovnik_id=";
    filtr.appendValue(d.pracovnik_id);
    filtr += " AND kod_lst=";
    filtr.appendValue(qint32(kodLst));
    rs.m_strFilter = filtr;
    rs.Open();
    if (!rs.IsEOF()) {
        d.uplne_jmeno = rs.m_uplne_jmeno;
        d.obdobi = rs.m_obdobi;
        d.popl_text = rs.m_popl_text;
        d.bod1_5 = rs.m_bod1_5;
        d.bod6 = rs.m_bod6;
        d.bod7 = rs.m_bod7;
        d.bod8 = rs.m_bod8;
        d.bod9_10 = rs.m_bod9_10;
        d.adresa = rs.m_adresa;
        d.dic = rs.m_dic;
        d.vyhotovil = rs.m_vyhotovil;
        d.telefon = rs.m_telefon;
        d.dne = rs.m_dne;
        d.kod_lst = kodLst;
    }
    rs.Close();
}
