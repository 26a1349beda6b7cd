// Pay-scale tariffs: TARIFNI_TRIDA, TARIFNI_TRIDA_T and TARIFNI_TRIDA_H.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoException.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoTarifStav.h"
#include "db/CDaoZulpasData.h"
#include "db/CiselnikRows.h"
#include "db/recordsets/CiselnikRecordsets.h"

#include <map>
#include <tuple>

namespace {

// The language of the texts loaded for the tariff state.
constexpr quint8 kJazykTexty = 1;

CDaoRowValues tridaKlic(qint32 firma, qint16 tridaId)
{
    return CDaoRowValues().Long("firma_id", firma).Short("trida_id", tridaId);
}

// A row of TARIFNI_TRIDA_H beyond the class and the variant, which come with each call as the
// leading key values: its start (the last key column), the scale kind and the tariff values.
struct TarifRadekH
{
    COleDateTime platnost_od = InitDatumNull();
    CDaoTarifRadek radek;
};

struct VazbaTarifu
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& z) const
    {
        static constexpr const char* kStupne[CDaoTarifHodnoty::kStupne] = {
            "tt_stupen01", "tt_stupen02", "tt_stupen03", "tt_stupen04",
            "tt_stupen05", "tt_stupen06", "tt_stupen07", "tt_stupen08",
            "tt_stupen09", "tt_stupen10", "tt_stupen11", "tt_stupen12",
            "tt_stupen13", "tt_stupen14", "tt_stupen15", "tt_stupen16"};
        static constexpr const char* kPraxe[CDaoTarifHodnoty::kStupne] = {
            "tt_stpraxe01", "tt_stpraxe02", "tt_stpraxe03", "tt_stpraxe04",
            "tt_stpraxe05", "tt_stpraxe06", "tt_stpraxe07", "tt_stpraxe08",
            "tt_stpraxe09", "tt_stpraxe10", "tt_stpraxe11", "tt_stpraxe12",
            "tt_stpraxe13", "tt_stpraxe14", "tt_stpraxe15", "tt_stpraxe16"};
        auto& h = z.radek.hodnoty;
        p("platnost_od", z.platnost_od);
        p("trida_typ", z.radek.typ);
        p("tt_minimMES", h.minimMes);
        p("tt_minimHOD", h.minimHod);
        for (int i = 0; i < CDaoTarifHodnoty::kStupne; ++i)
            p(kStupne[i], h.stupne[size_t(i)]);
        for (int i = 0; i < CDaoTarifHodnoty::kStupne; ++i)
            p(kPraxe[i], h.praxe[size_t(i)]);
    }
};

// A class's texts in one language (the last key column); the firm and the class come with
// each call as the leading key values.
struct TextyTridy
{
    quint8 jazyk = 0;
    QString nazev;
    QString stupen;
};

struct VazbaTextuTridy
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& t) const
    {
        p("jazyk", t.jazyk);
        p("tt_nazev", t.nazev);
        p("tt_stupen", t.stupen);
    }
};

const auto& textyTridy()
{
    return TabulkaRadku<TextyTridy, VazbaTextuTridy, "TARIFNI_TRIDA_T">();
}

const auto& tarifyH()
{
    return TabulkaRadku<TarifRadekH, VazbaTarifu, "TARIFNI_TRIDA_H">();
}

CDaoTarifRadek radekH(const CDaoTarifTridaH& rs)
{
    CDaoTarifRadek r = tarifyH().Nacti(rs).radek;
    r.tridaId = rs.m_trida_id;
    r.varianta = rs.m_trida_zvys;
    return r;
}

void insertH(CDaoZulpasData& data, qint32 firma, qint16 tridaId, quint8 varianta, quint8 typ,
             const COleDateTime& platnostOd, const CDaoTarifHodnoty& hodnoty)
{
    TarifRadekH z;
    z.platnost_od = platnostOd;
    z.radek.typ = typ;
    z.radek.hodnoty = hodnoty;
    tarifyH().Insert(data, {firma, tridaId, varianta}, z);
}

} // namespace

void CDaoZulpasDataFirma::InsertTarifTrida(qint32 firma, quint8 cisloTridy, quint8 varianta,
                                           quint8 typ, const QString& nazev, const QString& stupen,
                                           quint8 jazyk, const COleDateTime& platnostOd,
                                           const CDaoTarifHodnoty& hodnoty)
{
    const qint16 tridaId = MakeTarifTridaId(cisloTridy, typ);
    CDaoScopeGuard scope(GetTransScope());
    // The class's own row holds nothing but its key.
    TabulkaRadku<CDaoJedenSloupec<qint16>, CDaoVazbaSloupce<"ttrida_id">, "TARIFNI_TRIDA">().Insert(
        *this, {firma}, {tridaId});
    textyTridy().Insert(*this, {firma, tridaId}, {jazyk, nazev, stupen});
    insertH(celek(), firma, tridaId, varianta, typ, platnostOd, hodnoty);
    scope.Commit();
}

void CDaoZulpasDataFirma::SaveTarifTrida(qint32 firma, quint8 cisloTridy, quint8 varianta,
                                         quint8 typ, const QString& nazev, const QString& stupen,
                                         quint8 jazyk, const COleDateTime& platnostOd,
                                         const CDaoTarifHodnoty& hodnoty, CDaoTarifStav& stav)
{
    const qint16 tridaId = MakeTarifTridaId(cisloTridy, typ);
    CDaoScopeGuard scope(GetTransScope());
    if (!stav.HasTrida(tridaId)) {
        InsertTarifTrida(firma, cisloTridy, varianta, typ, nazev, stupen, jazyk, platnostOd,
                         hodnoty);
        stav.AddText(tridaId, nazev, stupen);
        scope.Commit();
        return;
    }
    textyTridy().Update(*this, {firma, tridaId}, {jazyk, nazev, stupen});
    CDaoRowMapper mapper(*this);
    // The rows of this variant that begin on or after the new start give way to the new row.
    CDaoTarifTridaH radky(nullptr);
    mapper.Delete(radky, CDaoRowFilter(tridaKlic(firma, tridaId).Byte("trida_zvys", varianta))
                             .MinDate("platnost_od", platnostOd));
    CloseTarifTridaH(firma, cisloTridy, varianta, typ, SubtractDny(platnostOd, 1));
    insertH(celek(), firma, tridaId, varianta, typ, platnostOd, hodnoty);
    scope.Commit();
}

void CDaoZulpasDataFirma::CloseTarifTridaH(qint32 firma, quint8 cisloTridy, quint8 varianta,
                                           quint8 typ, const COleDateTime& posledniDen)
{
    CDaoScopeGuard scope(GetTransScope());
    CDaoSqlText otevrene(QStringLiteral("([platnost_do] IS NULL OR "));
    AddWhereMinDatum(otevrene, {}, QStringLiteral("[platnost_do]"), posledniDen);
    otevrene += QStringLiteral(")");
    CDaoTarifTridaH table(nullptr);
    CDaoRowMapper(*this).Update(
        table,
        CDaoRowFilter(
            tridaKlic(firma, MakeTarifTridaId(cisloTridy, typ)).Byte("trida_zvys", varianta))
            .Condition(otevrene),
        CDaoRowValues().Date("platnost_do", posledniDen));
    scope.Commit();
}

void CDaoZulpasDataFirma::LoadTarifniTridy(qint32 firma, const CAoObdobi& aktualni,
                                           const CAoObdobi& historieOd, CDaoTarifStav& stav)
{
    {
        CDaoTarifTridaT rs(&GetDatabase());
        OpenByJazyk(rs, firma, kJazykTexty);
        for (; !rs.IsEOF(); rs.MoveNext())
            stav.AddText(rs.m_trida_id, rs.m_tt_nazev, rs.m_tt_stupen);
    }
    stav.SetObdobi(aktualni, historieOd);
    const CAoObdobi& c = aktualni;
    const CAoObdobi n = aktualni.GetNext();
    const CAoObdobi& e = historieOd;
    const QString razeni = QStringLiteral("[trida_id],[trida_typ],[trida_zvys]");
    try {
        CDaoTarifTridaH rs(&GetDatabase());
        OpenByPlatnost(rs, firma, InitDatumNull(), c, n, razeni);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const CAoObdobi s = CAoObdobi::InitFromDatum(rs.m_platnost_od);
            const CDaoTarifRadek radek = radekH(rs);
            if (!s.IsAfter(c)) {
                if (s.IsAfter(e))
                    stav.ClearMesice(radek.typ, radek.varianta, e, s.GetPrev());
                stav.AddAktualni(radek);
                stav.AddNasledujici(radek);
            } else if (s.IsEqual(n)) {
                stav.AddNasledujici(radek);
            }
        }
        rs.Close();

        // Rows of one scale kind and variant that start in the same month share one table.
        std::map<std::tuple<quint16, quint8, quint8>, int> tabulky;
        OpenByPlatnost(rs, firma, InitDatum(e.rok, e.mesic, 1), c, n, razeni);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            CAoObdobi s = CAoObdobi::InitFromDatum(rs.m_platnost_od);
            const CAoObdobi t = CAoObdobi::InitFromDatum(rs.m_platnost_do);
            if (s.IsAfter(n) || t.IsBefore(e))
                continue;
            if (s.IsBefore(e))
                s = e;
            const CDaoTarifRadek radek = radekH(rs);
            const auto klic = std::make_tuple(GetObdobiKod(s), radek.typ, radek.varianta);
            auto it = tabulky.find(klic);
            if (it == tabulky.end())
                it = tabulky.emplace(klic, stav.AddHistorie(radek.typ, radek.varianta, s, t)).first;
            stav.AddDoHistorie(it->second, radek);
        }
    } catch (const CDaoException&) {
        // What was loaded until then stays in the tariff state.
    }
}
