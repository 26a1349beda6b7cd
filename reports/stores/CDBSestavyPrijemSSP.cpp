#include "reports/stores/CDBSestavyPrijemSSP.h"

#include "common/TruncateText.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/ZsestPotvrzeniRecordsets.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SestavyUloziste.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <type_traits>
#include <utility>

namespace {

// The relation lines fit the column of 50 characters.
constexpr int kSirkaPomeru = 50;
constexpr int kSirkaUtvaru = 25;
constexpr int kSirkaTextu = 255;

struct PrijemSSPZapis
{
    quint16 kodLst = 0;
    CAoPrijemSSPRadek radek;
};

struct VazbaPrijemSSP
{
    static constexpr const char* kTabulka = "ZSEST_PRIJEM_SSP";
    using Zapis = PrijemSSPZapis;
    // Writes a row (`z` const) and reads one back: the relations' lines are one text of lines.
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        using SestavyVazba::Upraveny;
        auto& r = z.radek;
        const auto text = [](const QString& t) { return TruncateText(t, kSirkaTextu); };
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        Upraveny(p, "kod_lst", z.kodLst, [](quint16 kod) { return static_cast<qint16>(kod); });
        p("pracovnik_id", r.pracovnik_id);
        p("rok", r.rok);
        p("ctvrtleti", r.ctvrtleti);
        p("prijem_hrmes", r.prijem_hrmes);
        p("prijem_dalsi", r.prijem_dalsi);
        p("prijem_cistmes", r.prijem_cistmes);
        p("dnp_pohyblive", r.dnp_pohyblive);
        p("nahrzp", r.nahrzp);
        Upraveny(p, "uplne_jmeno", r.uplne_jmeno, text);
        Upraveny(p, "texty", r.texty, text);
        Upraveny(p, "utvar_nazev", r.utvar_nazev,
                 [](const QString& t) { return TruncateText(t, kSirkaUtvaru); });
        if constexpr (std::is_const_v<std::remove_reference_t<Z>>) {
            // The four lines joined in one text made at once, for every row of a run.
            const QLatin1Char konec('\n');
            p("pomer_text", TruncateText(r.pomer[0] + konec + r.pomer[1] + konec + r.pomer[2] +
                                             konec + r.pomer[3],
                                         kSirkaPomeru));
        } else {
            QString pomery;
            p("pomer_text", pomery);
            for (int i = 0; i < 4; ++i)
                r.pomer[i] = pomery.section(QLatin1Char('\n'), i, i);
        }
    }
};

using Uloziste = SestavyUloziste<VazbaPrijemSSP, CDaoSestPrijmySSP>;

} // namespace

CDBSestavyPrijemSSP::CDBSestavyPrijemSSP(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyPrijemSSP::~CDBSestavyPrijemSSP() = default;

CDaoSqlText CDBSestavyPrijemSSP::prijemSSPFiltr(quint16 kodLst) const
{
    CDaoSqlText filtr(m_zaklad.GetRozsah().GetUzivFiltr());
    filtr += " AND kod_lst = ";
    filtr.appendValue(static_cast<qint32>(kodLst));
    return filtr;
}

void CDBSestavyPrijemSSP::SavePrijemSSP(quint16 kodLst, const std::vector<CAoPrijemSSPRadek>& radky)
{
    std::vector<PrijemSSPZapis> zapisy;
    zapisy.reserve(radky.size());
    for (const CAoPrijemSSPRadek& r : radky)
        zapisy.push_back({kodLst, r});
    Uloziste(m_zaklad.GetRozsah()).Nahradit(prijemSSPFiltr(kodLst), zapisy);
}

void CDBSestavyPrijemSSP::LoadPrijemSSP(quint16 kodLst, std::vector<CAoPrijemSSPRadek>& radky) const
{
    radky.clear();
    std::vector<PrijemSSPZapis> zapisy;
    Uloziste(m_zaklad.GetRozsah())
        .Cist(prijemSSPFiltr(kodLst), QStringLiteral("rok, ctvrtleti"), zapisy, false);
    for (PrijemSSPZapis& z : zapisy)
        radky.push_back(std::move(z.radek));
    // By name in Czech order ("Č" after "C"), then year and quarter as read.
    QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    std::stable_sort(radky.begin(), radky.end(),
                     [&razeni](const CAoPrijemSSPRadek& a, const CAoPrijemSSPRadek& b) {
                         return razeni.compare(a.uplne_jmeno, b.uplne_jmeno) < 0;
                     });
}

CDaoSqlText CDBSestavyPrijemSSP::prijmySSPObdobi(const char* sloupce) const
{
    // The distinct values in any order, the map orders them: SQLite keeps the few values seen
    // in a small tree, where a grouping sorted every income record of the firm first. On the
    // desktop kind, when no other firm has an income record (two look-ups in the key's
    // index), the table is read straight in its stored order: through the firm's part of the
    // index every record is looked for again in the table. Which way SQLite goes changes only
    // the order of the values, not which rows it reads.
    CDaoSqlText sql("SELECT DISTINCT ");
    sql += sloupce;
    sql += " FROM PRIJMY_SSP";
    if (m_zaklad.GetDatabase()->GetDatabaseKind() == 1) {
        CDaoSqlText jine("SELECT EXISTS (SELECT 1 FROM PRIJMY_SSP WHERE firma_id < ");
        jine.appendValue(m_zaklad.GetRozsah().GetFirmaId());
        jine += ") + EXISTS (SELECT 1 FROM PRIJMY_SSP WHERE firma_id > ";
        jine.appendValue(m_zaklad.GetRozsah().GetFirmaId());
        jine += ") AS pocet";
        if (m_zaklad.GetRozsah().QueryCount(jine) == 0)
            sql += " NOT INDEXED";
    }
    sql += " WHERE firma_id = ";
    sql.appendValue(m_zaklad.GetRozsah().GetFirmaId());
    return sql;
}

void CDBSestavyPrijemSSP::LoadPrijmySSPRoky(std::map<qint32, QString>& roky) const
{
    roky.clear();
    const CDaoSqlText sql = prijmySSPObdobi("rok");
    CDaoODBCRecordset rs(m_zaklad.GetDatabase());
    rs.OpenSQL(sql);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 rok = 0;
        rs.GetFieldLong(QStringLiteral("rok"), rok);
        roky.emplace(rok, QString());
    }
}

void CDBSestavyPrijemSSP::LoadPrijmySSPCtvrtleti(std::map<qint32, QString>& ctvrtleti) const
{
    ctvrtleti.clear();
    const CDaoSqlText sql = prijmySSPObdobi("rok, ctvrtleti");
    CDaoODBCRecordset rs(m_zaklad.GetDatabase());
    rs.OpenSQL(sql);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 rok = 0;
        qint32 q = 0;
        rs.GetFieldLong(QStringLiteral("rok"), rok);
        rs.GetFieldLong(QStringLiteral("ctvrtleti"), q);
        ctvrtleti.emplace(rok * 65536 + q, QString());
    }
}

qint32 CDBSestavyPrijemSSP::SumVzSpoj(quint16 rok, quint8 ctvrtleti, qint32 pracovnik) const
{
    CDaoSqlText podminka("firma_id=");
    podminka.appendValue(m_zaklad.GetRozsah().GetFirmaId());
    podminka += " AND ctvrtleti=";
    podminka.appendValue(ctvrtleti);
    podminka += " AND pracovnik_id=";
    podminka.appendValue(pracovnik);
    podminka += " AND rok=";
    podminka.appendValue(rok);
    return m_zaklad.GetRozsah().QueryCount(
        SestavyDotaz("PRIJMY_SSP").Soucet("vzspoj", "pocet").Kde(podminka).Text());
}
