// The store of the annual payroll record sheet: the month lines and the tax allowances of each
// employee of the last run of the firm and user, read back employee by employee by the printed
// sheet.

#include "db/CDaoODBCDatabase.h"
#include "db/recordsets/MzdovyListRecordsets.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/TruncateText.h"

#include <QStringList>

namespace {

struct MlMesiceZapis
{
    qint32 pracovnik = 0;
    qint32 skupina = 0;
    qint32 kod = 0;
    QString oprava;
    std::array<QString, 12> mesice;
    QString celkem;
};

struct VazbaMlMesice
{
    static constexpr const char* kTabulka = "ZSEST_MLMESICE";
    using Zapis = MlMesiceZapis;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        static constexpr const char* kMesice[] = {"mes1", "mes2",  "mes3",  "mes4",
                                                  "mes5", "mes6",  "mes7",  "mes8",
                                                  "mes9", "mes10", "mes11", "mes12"};
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("pracovnik_id", z.pracovnik);
        p("pomer_id", z.skupina);
        p("kod", z.kod);
        p("oprava", TruncateText(z.oprava, 7));
        for (std::size_t i = 0; i < z.mesice.size(); ++i)
            p(kMesice[i], TruncateText(z.mesice[i], 20));
        p("celkem", TruncateText(z.celkem, 20));
    }
};

struct MlNezdanZapis
{
    qint32 pracovnik = 0;
    QString jmeno;
    QString rodneCislo;
    QString duvod;
    QString snizDo;
    QString castka;
};

struct VazbaMlNezdan
{
    static constexpr const char* kTabulka = "ZSEST_MLNEZDAN";
    using Zapis = MlNezdanZapis;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("pracovnik_id", z.pracovnik);
        p("uplne_jmeno", TruncateText(z.jmeno, 255));
        // A birth number with its slash fits the column; it is kept whole.
        p("rodne_cislo", z.rodneCislo);
        p("duvod", TruncateText(z.duvod, 25));
        p("sniz_do", TruncateText(z.snizDo, 20));
        p("castka", TruncateText(z.castka, 12));
    }
};

// The group of an allowance is the first line of its reason.
constexpr char kPrvniDalsiSkupina[] = "1\n";

template <class Recordset> void vyprazdnit(CDaoODBCDatabase* database, const QString& filtr)
{
    Recordset rs(database);
    rs.m_strFilter = CDaoSqlText(filtr);
    // A failed delete is shown by the recordset; the others are still emptied.
    rs.DeleteByFilter();
}

// The firm-and-user filter and one employee, bound.
CDaoSqlText filtrPracovnika(const QString& uzivFiltr, qint32 pracovnik)
{
    CDaoSqlText filtr(uzivFiltr);
    filtr += " AND pracovnik_id=";
    filtr.appendValue(pracovnik);
    return filtr;
}

} // namespace

void CDBSestavy::OpenMzdList(bool vyprazdnitTabulky)
{
    if (!vyprazdnitTabulky)
        return;
    vyprazdnit<CDaoSestMzdList>(m_database, m_uzivFiltr);
    vyprazdnit<CDaoSestPPomery>(m_database, m_uzivFiltr);
    vyprazdnit<CDaoSestNeprit>(m_database, m_uzivFiltr);
    vyprazdnit<CDaoSestNezdanit>(m_database, m_uzivFiltr);
}

void CDBSestavy::CloseMzdList()
{
    CloseMlMesice();
    CloseMlNezdan();
}

void CDBSestavy::AddMlMesiceRadek(qint32 pracovnik, qint32 skupina, qint32 kod,
                                  const QString& oprava, const std::array<QString, 12>& mesice,
                                  const QString& celkem)
{
    static const SestavyTabulka<VazbaMlMesice> tabulka;
    vlozRadek(tabulka, MlMesiceZapis{pracovnik, skupina, kod, oprava, mesice, celkem});
}

void CDBSestavy::AddMlNezdanRadek(qint32 pracovnik, const QString& jmeno, const QString& rodneCislo,
                                  int skupina, const QString& duvod, const QString& snizDo,
                                  const QString& castka)
{
    static const SestavyTabulka<VazbaMlNezdan> tabulka;
    const QString radky = QStringLiteral("%1\n%2\n").arg(skupina).arg(duvod);
    vlozRadek(tabulka, MlNezdanZapis{pracovnik, jmeno, rodneCislo, radky, snizDo, castka});
}

void CDBSestavy::OpenMlMesice(qint32 pracovnik, bool jenKlice)
{
    m_mlJenKlice = jenKlice;
    m_mlMesice = std::make_shared<CDaoSestMzdList>(m_database, jenKlice ? 1 : 0);
    m_mlMesice->m_strFilter = filtrPracovnika(m_uzivFiltr, pracovnik);
    m_mlMesice->Open();
}

bool CDBSestavy::NextMlMesiceRadek(qint32& skupina, qint32& kod, QString& oprava,
                                   std::array<QString, 12>& mesice, QString& celkem)
{
    if (!m_mlMesice || m_mlMesice->IsEOF())
        return false;
    const CDaoSestMzdList& rs = *m_mlMesice;
    skupina = rs.m_pomer_id;
    kod = rs.m_kod;
    oprava = rs.m_oprava;
    if (!m_mlJenKlice) {
        mesice = {rs.m_mes1, rs.m_mes2, rs.m_mes3, rs.m_mes4,  rs.m_mes5,  rs.m_mes6,
                  rs.m_mes7, rs.m_mes8, rs.m_mes9, rs.m_mes10, rs.m_mes11, rs.m_mes12};
        celkem = rs.m_celkem;
    }
    m_mlMesice->MoveNext();
    return true;
}

void CDBSestavy::CloseMlMesice()
{
    m_mlMesice.reset();
}

void CDBSestavy::OpenMlNezdan(qint32 pracovnik)
{
    m_mlNezdan = std::make_shared<CDaoSestNezdanit>(m_database);
    m_mlNezdan->m_strFilter = filtrPracovnika(m_uzivFiltr, pracovnik);
    m_mlNezdan->m_strSort = QStringLiteral("uplne_jmeno");
    m_mlNezdan->Open();
}

bool CDBSestavy::NextMlNezdanRadek(QString& jmeno, QString& rodneCislo, int& skupina,
                                   QString& duvod, QString& snizDo, QString& castka)
{
    if (!m_mlNezdan || m_mlNezdan->IsEOF())
        return false;
    const CDaoSestNezdanit& rs = *m_mlNezdan;
    jmeno = rs.m_uplne_jmeno;
    rodneCislo = rs.m_rodne_cislo;
    const QStringList radky = rs.m_duvod.split(QLatin1Char('\n'));
    skupina = radky.value(0).toInt();
    duvod = radky.value(1);
    snizDo = rs.m_sniz_do;
    castka = rs.m_castka;
    m_mlNezdan->MoveNext();
    return true;
}

void CDBSestavy::CloseMlNezdan()
{
    m_mlNezdan.reset();
}

qint32 CDBSestavy::CountMlNezdan(qint32 pracovnik, bool dalsi)
{
    // A text comparison with "1" and a line feed: a reason whose first line is 0 lies below
    // it, one whose first line is 1 or more above it.
    CDaoSqlText sql("SELECT COUNT(*) as pocet FROM ZSEST_MLNEZDAN WHERE ");
    sql += filtrPracovnika(m_uzivFiltr, pracovnik);
    sql += dalsi ? " AND duvod > " : " AND duvod < ";
    sql.appendValue(QString::fromLatin1(kPrvniDalsiSkupina));
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(sql);
    qint32 pocet = 0;
    if (!rs.IsEOF())
        rs.GetFieldLong(QStringLiteral("pocet"), pocet);
    return pocet;
}
