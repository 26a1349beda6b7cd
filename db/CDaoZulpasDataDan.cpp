// Tables DAN and SRAZKA: the items of the employee month that belong to no relation, and the
// advances, deductions and payments.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CBoMzdaS.h"
#include "common/CBoSrazkaS.h"
#include "db/CBoMzdyStrojPrijemce.h"
#include "db/CDaoCasovyStav.h"
#include "db/CDaoException.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZapisRadku.h"
#include "db/CDaoZulpasData.h"
#include "db/MzdaRadek.h"
#include "db/RadkyPracovnika.h"
#include "db/recordsets/MesicniPolozkyRecordsets.h"
#include "db/recordsets/Schema.h"

#include <iterator>
#include <vector>

namespace {

constexpr quint16 kZarazeniUtvar = 6100;
constexpr quint16 kCastkaKVyplate = 5099;
constexpr qint32 kDruhaSkupina = 16384; // bit 0x4000 of the assignment's information word

// The codes that do not keep an employee active: assignments, tax items carried by rule and
// the settled insurance bases.
constexpr const char* kNeaktivniKody =
    "[kod] NOT IN (6100,6101,3003,3024,3035,3036,3037,3038,3039,3060,3062,3063,3065,6015,6016,"
    "6017,6018,6019)";

const auto& dane()
{
    return TabulkaRadku<CBoMzdaS, VazbaMzdy, "DAN">();
}

// A payment target of 0, and the targets the way of payment does not name, are NULL.
QVariant cil(qint32 id)
{
    return id != 0 ? QVariant(id) : QVariant();
}

// The deduction's columns besides those of every wage item; `exthod` is not written.
struct VazbaSrazky
{
    template <class P, class R> void operator()(P& p, R& s) const
    {
        VazbaMzdy()(p, s);
        p("minhod", s.minhod);
        p("poznamka", s.poznamka);
        p("zpusob", s.zpusob);
        const qint16 rok = qint16(s.posledni.GetRok());
        const int mesic = s.posledni.GetMesic();
        p("posledni_rok", rok);
        p("posledni_mesic", mesic);
        p("adresa_id", cil(CDaoZulpasDataPracovnik::GetSrazkaAdresa(s.zpusob, s.cil)));
        p("bspoj_id", cil(CDaoZulpasDataPracovnik::GetSrazkaBankSpoj(s.zpusob, s.cil)));
        p("org_id", cil(CDaoZulpasDataPracovnik::GetSrazkaOrg(s.zpusob, s.cil)));
    }
};

const auto& srazky()
{
    return TabulkaRadku<CBoSrazkaS, VazbaSrazky, "SRAZKA">();
}

QVariantList klicMesice(qint32 firma, qint32 pracovnik, quint16 mesic)
{
    return {firma, pracovnik, int(mesic)};
}

// The update of a deduction whose payee organisation is stored as the whole update would
// write it. The whole update sets org_id with the other columns, and SQLite then deletes the
// row's entry in the index of the firm's organisations (firma_id, org_id) and inserts it again
// unchanged. This one leaves org_id out of its set columns and asks "org_id IS ?" of the value
// the whole update binds: the column's integer affinity stores a number equal to a whole number
// as that integer, and IS matches NULL with NULL alone, so a row it changes ends exactly as the
// whole update would leave it. A row it does not match (another organisation stored, no row of
// the key) is left to the whole update.
class ZmenaSrazkyBezPlatce
{
public:
    ZmenaSrazkyBezPlatce()
        : ZmenaSrazkyBezPlatce(*CurrentSchema().table(u"SRAZKA"),
                               CDaoTabulkaRadku<CBoSrazkaS, VazbaSrazky>::sloupce())
    {
    }

    const CDaoZapisRadku& Prikaz() const { return m_prikaz; }
    // The values of the statement from the binding's: the set columns', the key's (`klic` its
    // leading values), then the organisation's.
    CDaoRadekZapisu Hodnoty(const QVariantList& klic, const CDaoRadekZapisu& radek) const
    {
        CDaoRadekZapisu hodnoty;
        hodnoty.reserve(m_nastavene.size() + std::size_t(klic.size()) + m_klicVRadku.size() + 1);
        for (const qsizetype i : m_nastavene)
            hodnoty.push_back(radek[std::size_t(i)]);
        for (const QVariant& hodnota : klic)
            hodnoty.emplace_back(hodnota);
        for (const qsizetype i : m_klicVRadku)
            hodnoty.push_back(radek[std::size_t(i)]);
        hodnoty.push_back(radek[std::size_t(m_platce)]);
        return hodnoty;
    }

private:
    ZmenaSrazkyBezPlatce(const SchemaTable& popis, const QStringList& vazane)
        : m_platce(vazane.indexOf(QLatin1String(kPlatce))), m_nastavene(nastavene(popis, vazane)),
          m_klicVRadku(klicVRadku(popis, vazane)),
          m_prikaz(CDaoZapisRadku::Druh::Update, popis.name, nazvy(vazane, m_nastavene), popis.key,
                   {}, {QLatin1String(kPlatce) + QStringLiteral(" IS ?")})
    {
    }

    // The binding's columns the statement sets: the whole update's but the organisation.
    static std::vector<qsizetype> nastavene(const SchemaTable& popis, const QStringList& vazane)
    {
        std::vector<qsizetype> sloupce;
        for (qsizetype i = 0; i < vazane.size(); ++i)
            if (vazane[i] != QLatin1String(kPlatce) && !popis.key.contains(vazane[i]))
                sloupce.push_back(i);
        return sloupce;
    }
    // The key's columns the binding holds, which follow those each call supplies.
    static std::vector<qsizetype> klicVRadku(const SchemaTable& popis, const QStringList& vazane)
    {
        std::vector<qsizetype> sloupce;
        for (const QString& sloupec : popis.key)
            if (const qsizetype i = vazane.indexOf(sloupec); i >= 0)
                sloupce.push_back(i);
        return sloupce;
    }
    static QStringList nazvy(const QStringList& vazane, const std::vector<qsizetype>& sloupce)
    {
        QStringList vybrane;
        for (const qsizetype i : sloupce)
            vybrane.append(vazane[i]);
        return vybrane;
    }

    static constexpr const char* kPlatce = "org_id";
    qsizetype m_platce;
    std::vector<qsizetype> m_nastavene;
    std::vector<qsizetype> m_klicVRadku;
    CDaoZapisRadku m_prikaz;
};

void predejDan(CDaoDan& rs, CBoMzdyStrojPrijemce& stroj, quint16 kodOd = 0, quint16 kodDo = 0xFFFF)
{
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const quint16 kod = quint16(rs.m_kod);
        if (kod >= kodOd && kod <= kodDo)
            stroj.AddPolozkaMesice(MzdaZRadku(rs));
    }
    rs.Close();
}

CDaoRowFilter odMesice(qint32 firma, qint32 pracovnik, quint16 mesic)
{
    CDaoRowFilter filtr(CDaoRowValues().Long("firma_id", firma).Long("pracovnik_id", pracovnik));
    filtr.MinShort("mesic", qint16(mesic));
    return filtr;
}

} // namespace

// ---- DAN ----

void CDaoZulpasDataPracovnik::LoadDan(qint32 firma, qint32 pracovnik, quint16 mesic,
                                      CBoMzdyStrojPrijemce& stroj)
{
    if (BezRadkuPracovnika(GetDatabase(), "DAN", "pracovnik_id", firma, pracovnik, mesic))
        return;
    CDaoDan rs(&GetDatabase());
    OpenByPracovnikMesic(rs, firma, pracovnik, mesic);
    predejDan(rs, stroj);
}

void CDaoZulpasDataPracovnik::LoadDanPrijem(qint32 firma, qint32 pracovnik, quint16 mesic,
                                            CBoMzdyStrojPrijemce& stroj)
{
    CDaoDan rs(&GetDatabase());
    OpenByPracovnikMesic(rs, firma, pracovnik, mesic);
    predejDan(rs, stroj, 3004, 3007);
}

void CDaoZulpasDataPracovnik::OpenDanZarazeni(CDaoDan& rs, qint32 firma, qint32 pracovnik,
                                              quint16 mesic)
{
    ClearFilter(rs);
    const QString kAnd = QStringLiteral(" AND ");
    AddWhereLong(rs.m_strFilter, kAnd, QStringLiteral("[firma_id]"), firma);
    AddWhereLong(rs.m_strFilter, kAnd, QStringLiteral("[pracovnik_id]"), pracovnik);
    AddWhereWord(rs.m_strFilter, kAnd, QStringLiteral("[mesic]"), mesic);
    rs.m_strFilter += QStringLiteral("(");
    const quint16 kody[] = {6100, 6101, kCastkaKVyplate, 6000, 6001};
    for (size_t i = 0; i < std::size(kody); ++i)
        AddWhereWord(rs.m_strFilter, i + 1 < std::size(kody) ? QStringLiteral(" OR") : QString(),
                     QStringLiteral("[kod]"), kody[i]);
    rs.m_strFilter += QStringLiteral(")");
    OpenRecordset(rs);
}

void CDaoZulpasDataPracovnik::LoadDanZarazeni(qint32 firma, qint32 pracovnik, quint16 mesic,
                                              CBoMzdyStrojPrijemce& stroj)
{
    CDaoDan rs(&GetDatabase());
    OpenDanZarazeni(rs, firma, pracovnik, mesic);
    predejDan(rs, stroj);
}

void CDaoZulpasDataPracovnik::InsertDan(qint32 firma, qint32 pracovnik, quint16 mesic,
                                        const CBoMzdaS& polozka)
{
    dane().Insert(*this, {firma, pracovnik, mesic}, polozka);
}

void CDaoZulpasDataPracovnik::InsertDane(qint32 firma, qint32 pracovnik, quint16 mesic,
                                         std::span<const CBoMzdaS* const> polozky)
{
    dane().InsertRadky(*this, {firma, pracovnik, mesic}, polozky);
}

void CDaoZulpasDataPracovnik::UpdateDan(qint32 firma, qint32 pracovnik, quint16 mesic,
                                        const CBoMzdaS& polozka)
{
    dane().Update(*this, klicMesice(firma, pracovnik, mesic), polozka);
}

void CDaoZulpasDataPracovnik::DeleteDan(qint32 firma, qint32 pracovnik, quint16 mesic,
                                        const CBoMzdaS& polozka)
{
    dane().Delete(*this, klicMesice(firma, pracovnik, mesic), polozka);
}

void CDaoZulpasDataPracovnik::DeleteDanPrac(qint32 firma, qint32 pracovnik)
{
    dane().DeletePodle(*this, {firma, pracovnik});
}

void CDaoZulpasDataPracovnik::DeleteDanMesic(qint32 firma, quint16 mesic)
{
    CDaoRowMapper(*this).Delete(CDaoDan(nullptr),
                                CDaoRowValues().Long("firma_id", firma).Word("mesic", mesic));
}

qint32 CDaoZulpasDataPracovnik::CountUtvarPresuny(qint32 firma, qint32 utvar)
{
    CAoObdobi obdobi = casovyStav().GetAktualniObdobi();
    if (casovyStav().IsObdobiPosunuto())
        obdobi.Prev();
    CDaoSqlText presun(QStringLiteral("("));
    AddWhereLong(presun, QStringLiteral(" OR"), QStringLiteral("[sazba]"), utvar);
    AddWhereLong(presun, {}, QStringLiteral("[hodnota]"), utvar);
    presun += QStringLiteral(")");
    CDaoRowFilter filtr(CDaoRowValues()
                            .Long("firma_id", firma)
                            .Byte("odkud", 0)
                            .Word("kod", kZarazeniUtvar)
                            .Byte("cislo", 1)
                            .Long("firma_id", firma));
    filtr.Condition(presun)
        .Condition(CDaoSqlText(QStringLiteral("[sazba]<>[hodnota]")))
        .Equal(CDaoRowValues().Word("mesic", GetObdobiKod(obdobi)));
    return CDaoRowMapper(*this).Count(CDaoDan(nullptr), filtr);
}

void CDaoZulpasDataPracovnik::SetUtvarVyuctGr(qint32 firma, qint32 utvar, qint32 vyuctgr)
{
    const quint16 mesic = GetObdobiKod(casovyStav().GetAktualniObdobi());
    // Only the assignments without the bit gain it, only those with it lose it, so running
    // the same change twice changes nothing the second time.
    const QString text =
        vyuctgr != 0 ? QStringLiteral("UPDATE DAN SET informace=informace+%1 WHERE firma_id=%2 "
                                      "AND kod=%3 AND sazba=%4 AND mesic=%5 AND informace<%6")
                           .arg(kDruhaSkupina)
                           .arg(firma)
                           .arg(kZarazeniUtvar)
                           .arg(utvar)
                           .arg(mesic)
                           .arg(kDruhaSkupina)
                     : QStringLiteral("UPDATE DAN SET informace=informace-%1 WHERE firma_id=%2 "
                                      "AND kod=%3 AND sazba=%4 AND mesic=%5 AND informace>%6")
                           .arg(kDruhaSkupina)
                           .arg(firma)
                           .arg(kZarazeniUtvar)
                           .arg(utvar)
                           .arg(mesic)
                           .arg(kDruhaSkupina - 1);
    // A failing statement is reported as fatal and rolled back by ExecuteSQL itself.
    CDaoTransScopeGuard scope(GetTransScope());
    CDaoSqlText statement(text);
    ExecuteSQL(statement);
    scope.Commit();
}

bool CDaoZulpasDataPracovnik::ExistsDanOd(qint32 firma, qint32 pracovnik, quint16 mesic)
{
    CDaoRowFilter filtr = odMesice(firma, pracovnik, mesic);
    filtr.Condition(CDaoSqlText(kNeaktivniKody));
    return CDaoRowMapper(*this).Count(CDaoDan(nullptr), filtr) > 0;
}

// ---- SRAZKA ----

qint32 CDaoZulpasDataPracovnik::GetSrazkaCil(quint8 zpusob, qint32 adresa, qint32 bspoj, qint32 org)
{
    switch (zpusob) {
    case 2:
        return adresa;
    case 3:
        return bspoj;
    case 4:
    case 5:
        return org;
    default:
        return 0;
    }
}

qint32 CDaoZulpasDataPracovnik::GetSrazkaAdresa(quint8 zpusob, qint32 cil)
{
    return GetSrazkaCil(zpusob, cil, 0, 0);
}

qint32 CDaoZulpasDataPracovnik::GetSrazkaBankSpoj(quint8 zpusob, qint32 cil)
{
    return GetSrazkaCil(zpusob, 0, cil, 0);
}

qint32 CDaoZulpasDataPracovnik::GetSrazkaOrg(quint8 zpusob, qint32 cil)
{
    return GetSrazkaCil(zpusob, 0, 0, cil);
}

void CDaoZulpasDataPracovnik::LoadSrazka(qint32 firma, qint32 pracovnik, quint16 mesic,
                                         CBoMzdyStrojPrijemce& stroj)
{
    if (BezRadkuPracovnika(GetDatabase(), "SRAZKA", "pracovnik_id", firma, pracovnik, mesic))
        return;
    CDaoSrazka rs(&GetDatabase());
    OpenByPracovnikMesic(rs, firma, pracovnik, mesic);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const qint32 cil = GetSrazkaCil(rs.m_zpusob, GetLongOrDefault(rs, rs.m_adresa_id, 0),
                                        GetLongOrDefault(rs, rs.m_bspoj_id, 0),
                                        GetLongOrDefault(rs, rs.m_org_id, 0));
        const CAoObdobi posledni(rs.m_posledni_mesic, quint16(rs.m_posledni_rok));
        stroj.AddSrazka(CBoSrazkaS(posledni, rs.m_zpusob, cil, rs.m_minhod, rs.m_exthod,
                                   rs.m_poznamka, MzdaZRadku(rs)));
    }
    rs.Close();
}

void CDaoZulpasDataPracovnik::InsertSrazka(qint32 firma, qint32 pracovnik, quint16 mesic,
                                           const CBoSrazkaS& srazka)
{
    srazky().Insert(*this, {firma, pracovnik, mesic}, srazka);
}

void CDaoZulpasDataPracovnik::UpdateSrazka(qint32 firma, qint32 pracovnik, quint16 mesic,
                                           const CBoSrazkaS& srazka)
{
    const QVariantList klic = klicMesice(firma, pracovnik, mesic);
    // The desktop kind first tries the update that leaves the organisation's index entry alone;
    // the trace keeps the whole update's text, as every kind writes it.
    if (GetDatabaseKind() == 1 && !IsTraceOpen()) {
        static const ZmenaSrazkyBezPlatce bezPlatce;
        if (zapisTypovehoRadku(bezPlatce.Prikaz(),
                               bezPlatce.Hodnoty(klic, srazky().hodnoty(srazka))) != 0)
            return;
    }
    srazky().Update(*this, klic, srazka);
}

void CDaoZulpasDataPracovnik::DeleteSrazka(qint32 firma, qint32 pracovnik, quint16 mesic,
                                           const CBoSrazkaS& srazka)
{
    srazky().Delete(*this, klicMesice(firma, pracovnik, mesic), srazka);
}

void CDaoZulpasDataPracovnik::DeleteSrazkaPrac(qint32 firma, qint32 pracovnik)
{
    srazky().DeletePodle(*this, {firma, pracovnik});
}

void CDaoZulpasDataPracovnik::DeleteSrazkaMesic(qint32 firma, quint16 mesic)
{
    CDaoRowMapper(*this).Delete(CDaoSrazka(nullptr),
                                CDaoRowValues().Long("firma_id", firma).Word("mesic", mesic));
}

int CDaoZulpasDataPracovnik::IsAdresaVSrazce(qint32 firma, qint32 pracovnik, qint32 adresa)
{
    CDaoSrazka rs(&GetDatabase());
    return CDaoRowMapper(*this).Exists(rs, CDaoRowValues()
                                               .Long("firma_id", firma)
                                               .Long("pracovnik_id", pracovnik)
                                               .Long("adresa_id", adresa));
}

int CDaoZulpasDataPracovnik::IsBankSpojVSrazce(qint32 firma, qint32 pracovnik, qint32 bspoj)
{
    CDaoSrazka rs(&GetDatabase());
    return CDaoRowMapper(*this).Exists(rs, CDaoRowValues()
                                               .Long("firma_id", firma)
                                               .Long("pracovnik_id", pracovnik)
                                               .Long("bspoj_id", bspoj));
}

bool CDaoZulpasDataPracovnik::ExistsSrazkaOd(qint32 firma, qint32 pracovnik, quint16 mesic)
{
    CDaoRowFilter filtr = odMesice(firma, pracovnik, mesic);
    filtr.NotLong("kod", kCastkaKVyplate);
    return CDaoRowMapper(*this).Count(CDaoSrazka(nullptr), filtr) > 0;
}
