// Table PPOMER: the employment relations of the employees.

#include "common/CAoObdobi.h"
#include "common/CAoPomerVyber.h"
#include "common/CAoPomeryVyber.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DruhPomeru.h"
#include "common/TextUtils.h"
#include "db/CBoMzdyStrojPrijemce.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/RadkyPracovnikaZalohou.h"
#include "db/recordsets/CDaoPPomer.h"

#include <type_traits>

namespace {

// A column whose written value is the member as `zapis` gives it (a narrower type, a kind
// code without its flags); read into the member as it stands.
template <class P, class R, class T, class Z>
void ZapisPomeruJinak(P& p, const char* sloupec, T& clen, Z zapis)
{
    // zapis runs on a write alone. A read needs the member itself, since p has to store into it.
    if constexpr (std::is_const_v<R>)
        p(sloupec, zapis());
    else
        p(sloupec, clen);
}

// A column that a newer data model moved elsewhere: written with a fixed value, never read.
template <class P, class R, class T> void PevnySloupecPomeru(P& p, const char* sloupec, T hodnota)
{
    // On a read the call compiles to nothing, so the column is not asked for and needs no member.
    if constexpr (std::is_const_v<R>)
        p(sloupec, hodnota);
}

// The columns of PPOMER below the firm and the employee; the counters of holiday months are
// written as the signed numbers the table holds.
struct VazbaPomeru
{
    // P and R are handed to the helpers explicitly: R occurs in none of their parameters and could
    // not be deduced. cislo_pp belongs to this list, unlike in the tables that hang below a
    // relation, so the key the writers pass stops at the employee.
    template <class P, class R> void operator()(P& p, R& r) const
    {
        // Written as a signed 16-bit number, so 65535 goes out as -1.
        const auto kratke = [&](const char* sloupec, auto& clen) {
            ZapisPomeruJinak<P, R>(p, sloupec, clen, [&] { return qint16(clen); });
        };
        p("cislo_pp", r.cislo_pp);
        p("logicky_neuplny", r.logicky_neuplny);
        p("priorit", r.priorit);
        // The write takes the kind through GetDruh(), and druh07 below through GetDruh07(), so
        // flags carried in the two members do not reach the table.
        ZapisPomeruJinak<P, R>(p, "druh", r.druh, [&] { return r.GetDruh(); });
        ZapisPomeruJinak<P, R>(p, "druh07", r.druh07, [&] { return r.GetDruh07(); });
        PevnySloupecPomeru<P, R>(p, "soc_zdr_dan", quint16(0));
        p("zapoc_mesice", r.zapoc_mesice);
        p("zapoc_mucast", r.zapoc_mucast);
        p("zapoc_trvale", r.zapoc_trvale);
        p("flg_dovolena", r.flg_dovolena);
        p("proc_mm", r.proc_mm);
        p("nastzac", r.nastzac);
        p("nastzam", r.nastzam);
        p("evidzac", r.evidzac);
        p("praczac", r.praczac);
        p("predpom", r.predpom);
        p("nempzac", r.nempzac);
        p("duchzac", r.duchzac);
        p("zdrpzac", r.zdrpzac);
        p("prackon", r.prackon);
        p("pracvyp", r.pracvyp);
        // Both dates go out as null; the yearly account PPOMER_DOV_ROK has columns of the same
        // names.
        PevnySloupecPomeru<P, R>(p, "pdovzac", InitDatumNull());
        PevnySloupecPomeru<P, R>(p, "pdovkon", InitDatumNull());
        p("plzak_kod", r.plzak_kod);
        p("tarzv_kod", r.tarzv_kod);
        p("icse", r.icse);
        p("ppomer_cislo", r.ppomer_cislo);
        p("pompopis", r.pompopis);
        p("kzam", r.kzam);
        p("konec_kod", r.konec_kod);
        p("kvalif_kod", r.kvalif_kod);
        p("prcin_kod", r.prcin_kod);
        p("cizi_pojist_id", r.cizi_pojist_id);
        p("nastup_kod", r.nastup_kod);
        p("pprac_kod", r.pprac_kod);
        p("tdoba_kod", r.tdoba_kod);
        p("funkce", r.funkce);
        p("platova_trtyp", r.platova_trtyp);
        p("platova_trida", r.platova_trida);
        p("platovy_stupen", r.platovy_stupen);
        p("stan_pdoba", r.stan_pdoba);
        p("praxe_roku", r.praxe_roku);
        kratke("praxe_dnu", r.praxe_dnu);
        p("narokdovol", r.narokdovol);
        p("narokzakld", r.narokzakld);
        p("narokdodat", r.narokdodat);
        kratke("proplpocmes", r.proplpocmes);
        kratke("vracpocmes", r.vracpocmes);
        kratke("kracpocmes", r.kracpocmes);
        kratke("vycerppocmes", r.vycerppocmes);
        p("vycerpbudouc", r.vycerpbudouc);
        kratke("l_proplpocmes", r.l_proplpocmes);
        kratke("l_vracpocmes", r.l_vracpocmes);
        kratke("l_kracpocmes", r.l_kracpocmes);
        kratke("l_vycerppocmes", r.l_vycerppocmes);
    }
};

const auto& tabulkaPomeru()
{
    return TabulkaRadku<CAoPracPomerS, VazbaPomeru, "PPOMER">();
}

// What a narrowed open reads of a relation: its number, the engine's key of it, and the dates
// that say in which months it runs.
struct VazbaPomeruZuzena
{
    // The other members of the relation are not filled. UpdatePomer writes the full column list,
    // so a relation loaded this way must not be passed to it.
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("cislo_pp", r.cislo_pp);
        p("praczac", r.praczac);
        p("prackon", r.prackon);
    }
};

// Same row type and table as tabulkaPomeru(); the shorter column list is what makes it a separate
// table object.
const auto& tabulkaPomeruZuzena()
{
    return TabulkaRadku<CAoPracPomerS, VazbaPomeruZuzena, "PPOMER">();
}

// The employee's relations through the table's binding, handed to the engine in their key
// order, `poRadcich` read straight from the database; true when at least one was read.
template <class Tabulka>
bool NactiPomery(CDaoZulpasData& data, const Tabulka& tabulka, qint32 firma, qint32 pracovnik,
                 CBoMzdyStrojPrijemce& stroj, bool poRadcich)
{
    bool nacteno = false;
    const auto pridat = [&](const CAoPracPomerS& pomer) {
        stroj.AddPomer(pomer);
        nacteno = true;
    };
    NactiRadkyPracovnika<CDaoPPomer>(data, tabulka, firma, pracovnik, poRadcich, pridat);
    return nacteno;
}

} // namespace

// Reads the full column list and lets CistPoRadcichBezBloku choose the way of reading, where
// LoadPomeryZuzene asks for row by row outright.
bool CDaoZulpasDataPracovnik::LoadPomery(qint32 firma, qint32 pracovnik,
                                         CBoMzdyStrojPrijemce& stroj)
{
    return NactiPomery(celek(), tabulkaPomeru(), firma, pracovnik, stroj,
                       CistPoRadcichBezBloku(celek()));
}

bool CDaoZulpasDataPracovnik::LoadPomeryZuzene(qint32 firma, qint32 pracovnik,
                                               CBoMzdyStrojPrijemce& stroj)
{
    // As LoadPracZuzene, read row by row.
    return NactiPomery(celek(), tabulkaPomeruZuzena(), firma, pracovnik, stroj, true);
}

void CDaoZulpasDataPracovnik::InsertPomer(qint32 firma, qint32 pracovnik,
                                          const CAoPracPomerS& pomer)
{
    tabulkaPomeru().Insert(celek(), {firma, pracovnik}, pomer);
}

void CDaoZulpasDataPracovnik::UpdatePomer(qint32 firma, qint32 pracovnik,
                                          const CAoPracPomerS& pomer)
{
    tabulkaPomeru().Update(*this, {firma, pracovnik}, pomer);
}

void CDaoZulpasDataPracovnik::DeletePomer(qint32 firma, qint32 pracovnik,
                                          const CAoPracPomerS& pomer)
{
    // Rows that name the relation go first and the relation last, so that none is left pointing to
    // a missing one. The PPOMER_ tables such as PPOMER_DOV_ROK have deletes of their own, which
    // are not called here.
    DeleteUvazekPomer(firma, pracovnik, pomer.cislo_pp);
    DeleteNepritPomer(firma, pracovnik, pomer.cislo_pp);
    DeleteMzdaPomer(firma, pracovnik, pomer.cislo_pp);
    tabulkaPomeru().Delete(*this, {firma, pracovnik}, pomer);
}

void CDaoZulpasDataPracovnik::DeletePomerPrac(qint32 firma, qint32 pracovnik)
{
    // Same order as in DeletePomer, for the employee's relations together.
    DeleteUvazekPrac(firma, pracovnik);
    DeleteNepritPrac(firma, pracovnik);
    DeleteMzdaPrac(firma, pracovnik);
    tabulkaPomeru().DeletePodle(*this, {firma, pracovnik});
}

quint16 CDaoZulpasDataPracovnik::LoadPomeryVyber(qint32 firma, qint32 pracovnik,
                                                 const CAoObdobi& obdobi, CAoPomeryVyber& pomery)
{
    CDaoPPomer rs(&GetDatabase());
    OpenByPracovnik(rs, firma, pracovnik);
    quint16 pocet = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // The list entry is put together from four parts: description, start, end, and the kind as
        // FormatDruhObdobi gives it for the period.
        QString text;
        AppendRadky4(text, rs.m_pompopis, FormatDatum(rs.m_praczac), FormatDatum(rs.m_prackon),
                     FormatDruhObdobi(obdobi, rs.m_druh, rs.m_druh07));
        pomery.Insert(
            CAoPomerVyber(quint8(rs.m_cislo_pp & 0xFF), rs.m_druh, rs.m_praczac, rs.m_prackon),
            text);
        // Counts the rows read, so 0 means that none was found for the employee.
        ++pocet;
    }
    rs.Close();
    return pocet;
}

int CDaoZulpasDataPracovnik::ExistsPomerPopis(qint32 firma, const QString& osobniCislo,
                                              const QString& popis)
{
    CDaoSqlText dotaz(QStringLiteral("SELECT COUNT(*) as pocet FROM [PRAC] t, [PPOMER] p  WHERE "));
    // The AddWhere calls put this text behind their condition, which is why the join written out
    // below starts without an AND and ends with one.
    const QString kAnd = QStringLiteral(" AND");
    AddWhereLong(dotaz, kAnd, QStringLiteral("[t].[firma_id]"), firma);
    // The join further down compares the employee number alone, so the firm has to be fixed on
    // both tables; otherwise a relation of another firm with the same employee number would match
    // too.
    AddWhereLong(dotaz, kAnd, QStringLiteral("[p].[firma_id]"), firma);
    AddWhereString(dotaz, kAnd, QStringLiteral("[t].[osobni_cislo]"), osobniCislo);
    dotaz += QStringLiteral(" [t].[ppracovnik_id]=[p].[pracovnik_id] AND ");
    // The last condition, so its joining text is empty; an AND here would leave the statement
    // unfinished.
    AddWhereString(dotaz, {}, QStringLiteral("[p].[pompopis]"), popis);
    // Three matching relations give 1 just as one does: the caller learns whether there is one,
    // not how many.
    return CountRecords(dotaz, true) >= 1 ? 1 : 0;
}
