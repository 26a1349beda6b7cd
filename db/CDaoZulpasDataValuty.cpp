// Currencies and their monthly rates, countries and their monthly pay coefficients, public
// holidays and the month state.

#include "common/Datum.h"
#include "common/StatniSvatky.h"
#include "db/CDaoException.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "db/CiselnikRows.h"
#include "db/DataSqlNames.h"
#include "db/DatumRadku.h"
#include "db/StavRows.h"
#include "db/recordsets/CiselnikRecordsets.h"
#include "db/recordsets/StavRecordsets.h"

namespace {

// The written columns of a currency, of its monthly rate, of a country and of a holiday; the
// firm comes with each call as the leading key value.
struct VazbaValuty
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& r) const
    {
        p("vvaluta_cislo", r.cislo);
        p("valuta_nazev", r.nazev);
        p("valuta_zkod", r.zkod);
    }
};

struct VazbaKurzu
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& r) const
    {
        p("valuta_cislo", r.cislo);
        p("mesic", r.mesic);
        p("valuta_jedn", r.jednotky);
        p("valuta_kurz", r.kurz);
    }
};

struct VazbaZeme
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& r) const
    {
        p("zzeme_cislo", r.cislo);
        p("zeme_nazev", r.zeme_nazev);
        p("mesto_nazev", r.mesto_nazev);
        p("valuta_cislo", r.valuta_cislo);
    }
};

// A country's coefficient and relation of a month, decimals as they are given.
struct VazbaKoeficientu
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& r) const
    {
        p("zeme_cislo", r.cislo);
        p("mesic", r.mesic);
        p("plat_koef", r.koef);
        p("plat_relace", r.relace);
    }
};

struct VazbaSvatku
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& r) const
    {
        p("datum", r.datum);
        p("velikonoce", r.velikonoce);
    }
};

const auto& valuty()
{
    return TabulkaRadku<CDaoValutaRow, VazbaValuty, "VALUTA_KURZ">();
}

const auto& kurzy()
{
    return TabulkaRadku<CDaoValutaKurzRow, VazbaKurzu, "VALUTA_KURZ_MES">();
}

const auto& zeme()
{
    return TabulkaRadku<CDaoZemeRow, VazbaZeme, "ZEME_PLATKOEF">();
}

const auto& koeficienty()
{
    return TabulkaRadku<CDaoZemeKoefRow, VazbaKoeficientu, "ZEME_PLATKOEF_MES">();
}

const auto& svatky()
{
    return TabulkaRadku<CDaoSvatekRow, VazbaSvatku, "SVATEK">();
}

} // namespace

// ---- currencies ----

void CDaoZulpasDataFirma::LoadValuty(qint32 firma, std::vector<CDaoValutaRow>& valuty)
{
    CDaoValutaKurz rs(&GetDatabase());
    OpenByFirma(rs, firma);
    for (; !rs.IsEOF(); rs.MoveNext())
        valuty.push_back({quint16(rs.m_vvaluta_cislo), rs.m_valuta_zkod, rs.m_valuta_nazev});
}

void CDaoZulpasDataFirma::LoadValutaKurzy(qint32 firma, std::vector<CDaoValutaKurzRow>& kurzy)
{
    CDaoValutaMes rs(&GetDatabase());
    OpenByFirma(rs, firma);
    for (; !rs.IsEOF(); rs.MoveNext())
        kurzy.push_back(
            {quint16(rs.m_valuta_cislo), quint16(rs.m_mesic), rs.m_valuta_jedn, rs.m_valuta_kurz});
}

void CDaoZulpasDataFirma::InsertValuta(qint32 firma, quint16 cislo, const QString& nazev,
                                       const QString& zkod)
{
    valuty().Insert(*this, {firma}, {cislo, zkod, nazev});
}

void CDaoZulpasDataFirma::InsertValutaKurzMes(qint32 firma, quint16 cislo, quint16 mesic)
{
    kurzy().Insert(*this, {firma}, {cislo, mesic, 0, 0});
}

void CDaoZulpasDataFirma::UpdateValuta(qint32 firma, quint16 cislo, const QString& nazev,
                                       const QString& zkod)
{
    CDaoScopeGuard scope(GetTransScope());
    valuty().Update(*this, {firma}, {cislo, zkod, nazev});
    scope.Commit();
}

void CDaoZulpasDataFirma::UpdateValutaKurzMes(qint32 firma, quint16 cislo, quint16 mesic,
                                              quint8 jednotky, qint32 kurz)
{
    CDaoScopeGuard scope(GetTransScope());
    kurzy().Update(*this, {firma}, {cislo, mesic, jednotky, kurz});
    scope.Commit();
}

void CDaoZulpasDataFirma::DeleteValuta(qint32 firma, quint16 cislo)
{
    kurzy().DeletePodle(*this, {firma, cislo});
    valuty().DeletePodle(*this, {firma, cislo});
}

void CDaoZulpasDataFirma::CreateValuta(qint32 firma, quint16 cislo, const QString& nazev,
                                       const QString& zkod, quint16 mesic, quint8 jednotky,
                                       qint32 kurz)
{
    InsertValuta(firma, cislo, nazev, zkod);
    InsertValutaKurzMes(firma, cislo, mesic);
    UpdateValutaKurzMes(firma, cislo, mesic, jednotky, kurz);
}

// ---- countries ----

void CDaoZulpasDataFirma::LoadZeme(qint32 firma, std::vector<CDaoZemeRow>& zeme)
{
    CDaoZemePKoef rs(&GetDatabase());
    OpenByFirma(rs, firma);
    for (; !rs.IsEOF(); rs.MoveNext())
        zeme.push_back({quint16(rs.m_zzeme_cislo), rs.m_zeme_nazev, rs.m_mesto_nazev,
                        quint16(rs.m_valuta_cislo)});
}

void CDaoZulpasDataFirma::LoadZemeKoef(qint32 firma, std::vector<CDaoZemeKoefRow>& koeficienty)
{
    CDaoZemePKoefMes rs(&GetDatabase());
    OpenByFirma(rs, firma);
    for (; !rs.IsEOF(); rs.MoveNext())
        koeficienty.push_back(
            {quint16(rs.m_zeme_cislo), quint16(rs.m_mesic), rs.m_plat_koef, rs.m_plat_relace});
}

void CDaoZulpasDataFirma::InsertZeme(qint32 firma, quint16 cislo, const QString& zemeNazev,
                                     const QString& mestoNazev, quint16 valuta)
{
    zeme().Insert(*this, {firma}, {cislo, zemeNazev, mestoNazev, valuta});
}

void CDaoZulpasDataFirma::InsertZemeKoefMes(qint32 firma, quint16 cislo, quint16 mesic)
{
    koeficienty().Insert(*this, {firma}, {cislo, mesic, 0.0, 0.0});
}

void CDaoZulpasDataFirma::UpdateZeme(qint32 firma, quint16 cislo, const QString& zemeNazev,
                                     const QString& mestoNazev, quint16 valuta)
{
    CDaoScopeGuard scope(GetTransScope());
    zeme().Update(*this, {firma}, {cislo, zemeNazev, mestoNazev, valuta});
    scope.Commit();
}

void CDaoZulpasDataFirma::UpdateZemeKoefMes(qint32 firma, quint16 cislo, quint16 mesic, double koef,
                                            double relace)
{
    CDaoScopeGuard scope(GetTransScope());
    koeficienty().Update(*this, {firma}, {cislo, mesic, koef, relace});
    scope.Commit();
}

void CDaoZulpasDataFirma::DeleteZeme(qint32 firma, quint16 cislo)
{
    koeficienty().DeletePodle(*this, {firma, cislo});
    zeme().DeletePodle(*this, {firma, cislo});
}

void CDaoZulpasDataFirma::CreateZeme(qint32 firma, quint16 cislo, const QString& zemeNazev,
                                     const QString& mestoNazev, quint16 valuta, quint16 mesic,
                                     double koef, double relace)
{
    InsertZeme(firma, cislo, zemeNazev, mestoNazev, valuta);
    InsertZemeKoefMes(firma, cislo, mesic);
    UpdateZemeKoefMes(firma, cislo, mesic, koef, relace);
}

// ---- holidays ----

void CDaoZulpasDataFirma::LoadSvatky(qint32 firma, std::vector<CDaoSvatekRow>& svatky)
{
    CDaoSvatek rs(&GetDatabase());
    OpenByFirma(rs, firma);
    for (; !rs.IsEOF(); rs.MoveNext())
        svatky.push_back({DatumRadku(rs.m_datum), rs.m_velikonoce});
}

void CDaoZulpasDataFirma::InsertSvatek(qint32 firma, const CDaoSvatekRow& svatek)
{
    svatky().Insert(*this, {firma}, svatek);
}

void CDaoZulpasDataFirma::UpdateSvatek(qint32 firma, const CDaoSvatekRow& svatek)
{
    svatky().Update(*this, {firma}, svatek);
}

void CDaoZulpasDataFirma::DeleteSvatek(qint32 firma, const COleDateTime& datum)
{
    svatky().Delete(*this, {firma}, {datum, 0});
}

void CDaoZulpasDataFirma::GenerateSvatky(qint32 firma, quint16 rok)
{
    // The statutory holidays as the engine's holiday lists have them (Good Friday from 2016).
    for (const CAoStatniSvatek& svatek : GetStatniSvatky(rok))
        InsertSvatek(firma, {svatek.datum, svatek.velikonoce});
}

// ---- month state ----

int CDaoZulpasDataFirma::LoadStavMes(qint32 firma, std::vector<CDaoStavMesRow>& mesice,
                                     std::vector<CDaoStavDanRow>& dane)
{
    {
        CDaoStavMes rs(&GetDatabase());
        OpenByFirma(rs, firma);
        for (; !rs.IsEOF(); rs.MoveNext())
            mesice.push_back({quint16(rs.m_mesic), rs.m_informace, DatumRadku(rs.m_vypzal),
                              DatumRadku(rs.m_vyuct), DatumRadku(rs.m_vyuctpred), rs.m_uzav_dan,
                              quint16(rs.m_proczivnakl_norm), quint16(rs.m_proczivnakl_sml)});
    }
    CDaoStavMesDan rs(&GetDatabase());
    try {
        OpenByFirmaUnchecked(rs, firma);
    } catch (const CDaoException&) {
        // Without its tax rows the month state is incomplete: the firm does not open.
        return 0;
    }
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CDaoStavDanRow dan;
        dan.mesic = quint16(rs.m_mesic);
        dan.fuorg_id = rs.m_fuorg_id;
        dan.druh_org = rs.m_druh_org;
        dan.preplslv = rs.m_preplslv;
        dan.prepldan = rs.m_prepldan;
        dan.preplrok = rs.m_preplrok;
        dan.preplmes = rs.m_preplmes;
        dan.prepldansr = rs.m_prepldansr;
        dan.preplslvpo1 = rs.m_preplslvpo1;
        dan.prepldanpo1 = rs.m_prepldanpo1;
        dan.preplrokpo1 = rs.m_preplrokpo1;
        dan.preplmespo1 = rs.m_preplmespo1;
        dan.prepldansrpo1 = rs.m_prepldansrpo1;
        dan.vraceno_slv = rs.m_vraceno_slv;
        dan.vraceno_dan = rs.m_vraceno_dan;
        dan.vraceno_rok = rs.m_vraceno_rok;
        dan.vraceno_mes = rs.m_vraceno_mes;
        dan.vraceno_dansr = rs.m_vraceno_dansr;
        dan.vracdat_slv = DatumRadku(rs.m_vracdat_slv);
        dan.vracdat_dan = DatumRadku(rs.m_vracdat_dan);
        dan.vracdat_rok = DatumRadku(rs.m_vracdat_rok);
        dan.vracdat_mes = DatumRadku(rs.m_vracdat_mes);
        dan.vracdat_dansr = DatumRadku(rs.m_vracdat_dansr);
        dane.push_back(dan);
    }
    return 1;
}
