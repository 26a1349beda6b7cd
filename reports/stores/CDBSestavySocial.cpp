/*
 * Stores a run's social-insurance rows under firm, user and data code and answers the questions
 * the overviews ask of them. A run first clears its earlier rows and later replaces them in one
 * write, while the sums, counts and office lists query the database anew at each call. The row
 * lists work differently: opening one loads and sorts its rows in memory, and the caller then
 * steps through that copy, so a later write shows only after the list is opened again. The lists
 * of rows with and without participation share one reader, and the 2008 list has its own, so it
 * can be walked beside either of them.
 */
#include "reports/stores/CDBSestavySocial.h"

#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyCteni.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The rows that count in the overview: taking part or carrying a premium.
constexpr const char* kSocialUcast = " AND (ucast_poj<>0 OR pojistne_zam<>0 OR pojist_org<>0)";
// The rows inside their insurance or with an amount.
constexpr const char* kSocialStav =
    " AND (ppom_stav>=0 OR zap_prijem<>0 OR pojistne_zam<>0 OR pojist_org<>0)";
// The view of the 2008 relation rows beside their employee rows, with the yearly sums.
constexpr const char* kPohled2008 = "VSEST_SOCIAL";

// By name in Czech order ("Č" after "C"), then relation.
void seraditSocial(std::vector<CAoSocialRadek>& radky)
{
    QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    // The sort is stable, so rows with equal name and relation keep the order of the query, which
    // is by pracovnik_id.
    std::stable_sort(radky.begin(), radky.end(),
                     [&razeni](const CAoSocialRadek& a, const CAoSocialRadek& b) {
                         if (const int v = razeni.compare(a.uplne_jmeno, b.uplne_jmeno); v != 0)
                             return v < 0;
                         return a.cislo_pp < b.cislo_pp;
                     });
}

template <class Seznam> bool dalsiSocial(Seznam& seznam, CAoSocialRadek& radek)
{
    // Emptied before the end is tested, so a caller whose loop ends never holds the values of the
    // previous row.
    radek = CAoSocialRadek();
    if (!seznam.otevren || seznam.pozice >= seznam.radky.size())
        return false;
    // The row is copied and stays in the list, because SetSocialPozice may move the reader back to
    // it.
    radek = seznam.radky[seznam.pozice++];
    return true;
}

} // namespace

CDBSestavySocial::CDBSestavySocial(CDBSestavy& rozsah) : m_uloziste(rozsah) {}

CDBSestavySocial::~CDBSestavySocial() = default;

void CDBSestavySocial::WriteSocial(quint16 kodData, const std::vector<CAoSocialRadek>& radky)
{
    // The filter takes the code as a signed 16-bit number, so 40000 is looked up as -25536. The
    // readers below make the same cast; changing it in one place alone would hide the stored rows
    // from the others.
    m_uloziste.Nahradit(m_uloziste.Filtr(static_cast<qint16>(kodData)), radky, kodData);
}

void CDBSestavySocial::OpenSocial(quint16 kodData)
{
    // Nothing is written between the two calls; the rows of the run come later and all at once
    // through WriteSocial.
    m_uloziste.Zacit(static_cast<qint16>(kodData));
    m_uloziste.Zavrit();
}

void CDBSestavySocial::ReadSocialVse(quint16 kodData, std::vector<CAoSocialRadek>& radky) const
{
    radky.clear();
    m_uloziste.Cist(m_uloziste.Filtr(static_cast<qint16>(kodData)),
                    QStringLiteral("pracovnik_id, cislo_pp"), radky, false);
}

// The common condition of the office readers. Employee 0 means all employees. Relation rows and
// employee rows lie in the same table and differ by cislo_pp, so one of the two conditions is
// always added; without it an amount held in both kinds of row would be read twice.
CDaoSqlText CDBSestavySocial::filtr(quint16 kodData, qint32 sprava, qint32 pracovnik,
                                    bool pomery) const
{
    CDaoSqlText filtr = m_uloziste.Filtr(static_cast<qint16>(kodData));
    filtr += " AND socsprava_id=";
    filtr.appendValue(sprava);
    if (pracovnik != 0) {
        filtr += " AND pracovnik_id=";
        filtr.appendValue(pracovnik);
    }
    filtr += pomery ? " AND cislo_pp<>0" : " AND cislo_pp=0";
    return filtr;
}

bool CDBSestavySocial::SumSocialSprava(quint16 kodData, qint32 sprava, qint32 pracovnik,
                                       bool pomery, CAoSocialSoucty& s) const
{
    s = CAoSocialSoucty();
    // The sums (the benefit codes their largest value), named s0, s1 and on.
    struct Soucet
    {
        const char* sloupec;
        qint32* cil;
        bool nejvetsi = false;
    };
    // Each entry ties a column to the field of s that receives it. The position in this list gives
    // the alias, so davka_e_kod at index 12 is selected as the maximum s12 and read back from s12.
    // A new sum needs only a new entry here.
    const Soucet sloupce[] = {
        {"zap_prijem", &s.zap_prijem},         {"pojistne_zam", &s.pojistne_zam},
        {"pojist_org", &s.pojist_org},         {"koef_poj", &s.koef_poj},
        {"nemoc_dny", &s.nemoc_dny},           {"nemoc_kc", &s.nemoc_kc},
        {"osetrovani_dny", &s.osetrovani_dny}, {"osetrovani_kc", &s.osetrovani_kc},
        {"materstvi_n", &s.materstvi_n},       {"materstvi_kc", &s.materstvi_kc},
        {"vyrovnani_n", &s.vyrovnani_n},       {"vyrovnani_kc", &s.vyrovnani_kc},
        {"davka_e_kod", &s.davka_e_kod, true}, {"davka_e_kc", &s.davka_e_kc},
        {"davka_f_kod", &s.davka_f_kod, true}, {"davka_f_kc", &s.davka_f_kc}};
    // The aliases are kept because the second loop reads the result by the same names.
    std::vector<QByteArray> jmena;
    SestavyDotaz dotaz = m_uloziste.Dotaz();
    for (std::size_t i = 0; i < std::size(sloupce); ++i) {
        jmena.push_back("s" + QByteArray::number(qulonglong(i)));
        if (sloupce[i].nejvetsi)
            dotaz.Nejvetsi(sloupce[i].sloupec, jmena.back().constData());
        else
            dotaz.Soucet(sloupce[i].sloupec, jmena.back().constData());
    }
    CDaoSqlText podminka = filtr(kodData, sprava, pracovnik, pomery);
    // Only kSocialUcast is added here, not kSocialStav, so a row outside its insurance and without
    // amounts still counts towards these sums when ucast_poj is set, although OpenSocialSeznam
    // leaves it out.
    podminka += kSocialUcast;
    // The sums of no rows are NULL and read as 0.
    m_uloziste.Prvni(dotaz.Kde(podminka).Text(), [&](CDaoODBCRecordset& rs) {
        for (std::size_t i = 0; i < std::size(sloupce); ++i)
            rs.GetFieldLong(QString::fromLatin1(jmena[i]), *sloupce[i].cil);
    });
    return true;
}

bool CDBSestavySocial::SumSocialSpravaZaklad(quint16 kodData, qint32 sprava, qint32 pracovnik,
                                             bool pomery, qint32& prijem, qint32& pojistneZam,
                                             qint32& pojistOrg) const
{
    CAoSocialSoucty s;
    // Runs the full query and keeps three of its values, so these figures cannot differ from those
    // of SumSocialSprava.
    SumSocialSprava(kodData, sprava, pracovnik, pomery, s);
    prijem = s.zap_prijem;
    pojistneZam = s.pojistne_zam;
    pojistOrg = s.pojist_org;
    return true;
}

void CDBSestavySocial::otevrit(bool sumy, const CDaoSqlText& filtr, Seznam& seznam) const
{
    // The old list is dropped first and marked open only after the sort. If the read throws, the
    // list stays closed and the Next methods return false.
    seznam = Seznam();
    const SestavyDotaz dotaz = sumy ? SestavyDotaz(kPohled2008) : m_uloziste.Dotaz();
    m_uloziste.Projit(
        SestavyDotaz(dotaz).Kde(filtr).Text(), QStringLiteral("pracovnik_id, cislo_pp"),
        [&](CDaoODBCRecordset& rs) {
            CAoSocialRadek r;
            SestavyTabulka<VazbaSocial>::Nacti(rs, r);
            // The view's sums of the year.
            if (sumy) {
                // These columns are read only from the view; the plain table is read through the
                // common binding alone.
                rs.GetFieldByte(QStringLiteral("max_vymzakl"), r.max_vymzakl);
                rs.GetFieldLong(QStringLiteral("sum_prijem"), r.sum_prijem);
                rs.GetFieldLong(QStringLiteral("pojsum_zam"), r.pojsum_zam);
                rs.GetFieldLong(QStringLiteral("pojsum_org"), r.pojsum_org);
            }
            seznam.radky.push_back(std::move(r));
        },
        false);
    // The query orders by employee id, so the order by name is made here. Positions given to
    // SetSocialPozice count in this sorted order.
    seraditSocial(seznam.radky);
    seznam.otevren = true;
}

void CDBSestavySocial::OpenSocialSeznam(quint16 kodData, qint32 sprava, qint32 pracovnik,
                                        bool pomery)
{
    CDaoSqlText podminka = filtr(kodData, sprava, pracovnik, pomery);
    // Both conditions must hold: a row with ucast_poj=1, ppom_stav=-1 and no income or premium
    // passes the second but fails the first.
    podminka += kSocialStav;
    podminka += kSocialUcast;
    otevrit(false, podminka, m_social);
}

void CDBSestavySocial::OpenSocialSeznamNeucast(quint16 kodData, qint32 sprava, qint32 pracovnik,
                                               bool pomery)
{
    CDaoSqlText podminka = filtr(kodData, sprava, pracovnik, pomery);
    podminka += kSocialStav;
    // This is not the exact opposite of OpenSocialSeznam: a row with ucast_poj=0 and
    // pojistne_zam=120 appears in both lists. Both fill m_social, so opening one discards the
    // other.
    podminka += " AND ucast_poj=0";
    otevrit(false, podminka, m_social);
}

qint32 CDBSestavySocial::CountSocial(quint16 kodData, qint32 sprava, qint32 pracovnik,
                                     bool ucast) const
{
    CDaoSqlText podminka = filtr(kodData, sprava, pracovnik, true);
    podminka += kSocialStav;
    // Participation is judged by ucast_poj alone. A row with ucast_poj=0 that carries a premium is
    // counted as not taking part, so the count with ucast can be lower than the number of rows in
    // OpenSocialSeznam.
    podminka += ucast ? " AND ucast_poj<>0" : " AND ucast_poj=0";
    qint32 pocet = 0;
    m_uloziste.Prvni(
        m_uloziste.Dotaz().Pocet("pocet").Kde(podminka).Text(),
        [&](CDaoODBCRecordset& rs) { rs.GetFieldLong(QStringLiteral("pocet"), pocet); });
    return pocet;
}

bool CDBSestavySocial::NextSocialRadek(quint16 kodData, CAoSocialRadek& radek)
{
    Q_UNUSED(kodData);
    return dalsiSocial(m_social, radek);
}

bool CDBSestavySocial::SetSocialPozice(quint16 kodData, qint32 pozice)
{
    Q_UNUSED(kodData);
    // Valid positions run from 0 to the row count less one, and the next read returns the row at
    // that position. With 5 rows, 4 is accepted and 5 refused; in an empty list even 0 is refused.
    // A refused call leaves the reader where it was.
    if (!m_social.otevren || pozice < 0 ||
        static_cast<std::size_t>(pozice) >= m_social.radky.size())
        return false;
    m_social.pozice = static_cast<std::size_t>(pozice);
    return true;
}

void CDBSestavySocial::CloseSocialSeznam(quint16 kodData)
{
    Q_UNUSED(kodData);
    m_social = Seznam();
}

void CDBSestavySocial::OpenSocial08Seznam(quint16 kodData, qint32 sprava, qint32 pracovnik,
                                          bool pomery)
{
    CDaoSqlText podminka = filtr(kodData, sprava, pracovnik, pomery);
    podminka += kSocialStav;
    podminka += kSocialUcast;
    otevrit(true, podminka, m_social08);
}

bool CDBSestavySocial::NextSocial08Radek(quint16 kodData, CAoSocialRadek& radek)
{
    Q_UNUSED(kodData);
    return dalsiSocial(m_social08, radek);
}

void CDBSestavySocial::CloseSocial08Seznam(quint16 kodData)
{
    Q_UNUSED(kodData);
    m_social08 = Seznam();
}

qint32 CDBSestavySocial::SumSocialNeucast(quint16 kodData, qint32 pracovnik, bool pomery) const
{
    if (!pomery)
        return 0;
    // Built from the plain filter instead of filtr(), since the sum runs over all offices.
    CDaoSqlText podminka = m_uloziste.Filtr(static_cast<qint16>(kodData));
    podminka += " AND ucast_poj=0 AND cislo_pp<>0";
    if (pracovnik != 0) {
        podminka += " AND pracovnik_id=";
        podminka.appendValue(pracovnik);
    }
    qint32 suma = 0;
    m_uloziste.Prvni(
        m_uloziste.Dotaz().Soucet("zap_prijem", "sum_zap_prijem").Kde(podminka).Text(),
        [&](CDaoODBCRecordset& rs) { rs.GetFieldLong(QStringLiteral("sum_zap_prijem"), suma); });
    return suma;
}

void CDBSestavySocial::spravy(bool sumy, const QString& ucast, quint16 kodData, qint32 organizace,
                              std::vector<qint32>& spravy, qint32 pracovnik, bool vsechny) const
{
    spravy.clear();
    CDaoSqlText sql;
    // In this branch the offices come from the firm's organisations, not from the report's rows,
    // so the data code, the employee and the participation condition have no effect.
    if (vsechny) {
        CDaoSqlText podminka(QStringLiteral("druh=3 AND ") +
                             m_uloziste.GetRozsah().GetFirmaFiltr());
        // Zero is a real value to compare with here, and only a negative number lifts the limit;
        // for the employee it is 0 that lifts it.
        if (organizace >= 0) {
            podminka += " AND info_org=";
            podminka.appendValue(organizace);
        }
        sql = SestavyDotaz("ORGANIZACE")
                  .Sloupec("org_id", "sprava")
                  .Kde(podminka)
                  .Seradit(QStringLiteral("org_id"))
                  .Text();
    } else {
        CDaoSqlText podminka = m_uloziste.Filtr(static_cast<qint16>(kodData));
        podminka += " AND cislo_pp<>0";
        podminka += ucast;
        if (organizace >= 0) {
            podminka += " AND info_org=";
            podminka.appendValue(organizace);
        }
        if (pracovnik != 0) {
            podminka += " AND pracovnik_id=";
            podminka.appendValue(pracovnik);
        }
        // Grouping returns each office once, however many relation rows it has.
        sql = SestavyDotaz(sumy ? kPohled2008 : VazbaSocial::kTabulka)
                  .Sloupec("socsprava_id", "sprava")
                  .Kde(podminka)
                  .Seskupit({"socsprava_id"})
                  .Seradit(QStringLiteral("socsprava_id"))
                  .Text();
    }
    spravy = m_uloziste.Cisla(sql, QStringLiteral("sprava"));
}

void CDBSestavySocial::GetSocialSpravy08(quint16 kodData, qint32 organizace,
                                         std::vector<qint32>& spravy, qint32 pracovnik,
                                         bool vsechny, bool ucast) const
{
    // The parameter named spravy hides the method of that name, hence the explicit this. The
    // condition also tests the view's yearly premiums, so an office stays listed when only
    // pojsum_zam or pojsum_org is not zero.
    this->spravy(true,
                 ucast ? QStringLiteral(" AND (ucast_poj<>0 OR pojistne_zam<>0 OR "
                                        "pojist_org<>0 OR pojsum_zam<>0 OR pojsum_org<>0)")
                       : QString(),
                 kodData, organizace, spravy, pracovnik, vsechny);
}

void CDBSestavySocial::GetSocialSpravy(quint16 kodData, qint32 organizace,
                                       std::vector<qint32>& spravy, qint32 pracovnik, bool vsechny,
                                       bool ucast) const
{
    this->spravy(false, ucast ? QString::fromLatin1(kSocialUcast) : QString(), kodData, organizace,
                 spravy, pracovnik, vsechny);
}
