// The rows an employment relation keeps besides its own: the yearly holiday account
// (PPOMER_DOV_ROK), previous practice (PPOMER_PRAXE) and the month rows of the disabled-persons
// statistics (PPOMER_OZP), holiday figures (PPOMER_DOV), running counters (PPOMER_SUM) and
// results (PPOMER_MES).

#include "common/CAoPomerDovRok.h"
#include "common/CAoPomerDovS.h"
#include "common/CAoPomerMesS.h"
#include "common/CAoPomerOzpS.h"
#include "common/CAoPomerPraxS.h"
#include "common/CAoPomerSumS.h"
#include "common/CAoPracPomerS.h"
#include "db/CBoMzdyStrojPrijemce.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/RadkyPracovnika.h"
#include "db/RadkyPracovnikaZalohou.h"
#include "db/recordsets/PomerDovolenaRecordsets.h"
#include "db/recordsets/PomerMesicRecordsets.h"

#include <type_traits>

namespace {

// Key of an employee, without a relation number. The deletes ending in Prac hand it to
// DeletePodle, so they reach the rows of all the employee's relations; use klicPomeru where the
// rows of other relations must stay.
QVariantList klicZamestnance(qint32 firma, qint32 pracovnik)
{
    return {firma, pracovnik};
}

// Key of one relation: the employee's key with the relation number behind it. Of pomer nothing but
// cislo_pp is read, here and in the inserts below, so its other members have no effect on these
// tables. What tells several rows of one relation apart, the year, the month or the period number,
// comes from the row itself.
QVariantList klicPomeru(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer)
{
    return {firma, pracovnik, int(pomer.cislo_pp)};
}

// ---- PPOMER_DOV_ROK ----

struct VazbaDovRok
{
    // One column list serves both directions. On a write R is const and p takes the members'
    // values; on a read R is not const and p fills the members. A column added here is therefore
    // both read and written. cislo_pp is not in the list: writes get it from the key, reads from
    // VazbaSPomerem.
    template <class P, class R> void operator()(P& p, R& r) const
    {
        // The key the callers build ends at the relation, so this value tells one year's account
        // from the next.
        p("rok", r.rok);
        p("uzavreno", r.uzavreno);
        p("flg_dovolena", r.flg_dovolena);
        p("pdovzac", r.pdovzac);
        p("pdovkon", r.pdovkon);
        p("dvanact", r.dvanact);
        p("pdodzac", r.pdodzac);
        p("pdodkon", r.pdodkon);
        p("ddvanact", r.ddvanact);
        // A local stands in for a member: a write sends its 0, and on a read the stored value
        // lands in it and is dropped. It is not const, since p must be able to fill it.
        quint8 jenodpr = 0; // no longer used; written empty
        p("jenodpr", jenodpr);
        p("uvsmrok", r.uvsmrok);
        p("letosni", r.letosni);
        p("letuvaz", r.letuvaz);
        p("letzakl", r.letzakl);
        p("dletuvaz", r.dletuvaz);
        p("lonska", r.lonska);
        p("jina", r.jina);
        p("kraceno", r.kraceno);
        p("kracnep", r.kracnep);
        p("nekrnep", r.nekrnep);
        p("dkraceno", r.dkraceno);
        p("vycerpzuctov", r.vycerpzuctov);
        p("proplzuctov", r.proplzuctov);
        p("vraczuctov", r.vraczuctov);
        p("kraczuctov", r.kraczuctov);
        p("l_lonspreved", r.l_lonspreved);
        p("l_lonsuznana", r.l_lonsuznana);
        p("l_vycerpzuctov", r.l_vycerpzuctov);
        p("l_proplzuctov", r.l_proplzuctov);
        p("l_vraczuctov", r.l_vraczuctov);
        p("l_kraczuctov", r.l_kraczuctov);
    }
};

// ---- PPOMER_PRAXE ----

struct VazbaPraxe
{
    // The marker znacka has no column here, so it is not stored. LoadPomerPraxe sets it after
    // reading, and the insert, update and delete of a single period test it.
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("cislo", r.cislo);
        p("zamestnavatel", r.zamestnavatel);
        p("pozice", r.pozice);
        p("kzam", r.kzam);
        p("praxe_zac", r.praxe_zac);
        p("praxe_kon", r.praxe_kon);
        p("vzdel_kod", r.vzdel_kod);
        p("kraceni_kod", r.kraceni_kod);
        p("delka_dny", r.delka_dny);
        p("kratit_vzdel", r.kratit_vzdel);
    }
};

// ---- PPOMER_OZP ----

struct VazbaOzp
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("mesic", r.mesic);
        p("stan_pdoba", r.stan_pdoba);
        p("fpracdhod_fpd", r.fpracdhod_fpd);
        p("pocetprac_fpd", r.pocetprac_fpd);
        p("odprachod_ph", r.odprachod_ph);
        p("odpraczps_ph", r.odpraczps_ph);
        p("odpracztp_ph", r.odpracztp_ph);
        p("neodovhod_ph", r.neodovhod_ph);
        p("neodovzps_ph", r.neodovzps_ph);
        p("neodovztp_ph", r.neodovztp_ph);
        p("neoprehod_ph", r.neoprehod_ph);
        p("neoprezps_ph", r.neoprezps_ph);
        p("neopreztp_ph", r.neopreztp_ph);
        p("neonemhod_ph", r.neonemhod_ph);
        p("neonemzps_ph", r.neonemzps_ph);
        p("neonemztp_ph", r.neonemztp_ph);
    }
};

// ---- PPOMER_DOV ----

struct VazbaDov
{
    // Several names, such as letosni, lonska and kraceno, are also columns of the yearly account
    // in VazbaDovRok. The two lists belong to different tables and row types, so a column added to
    // one does not reach the other.
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("mesic", r.mesic);
        p("letosni", r.letosni);
        p("dletosni", r.dletosni);
        p("lonska", r.lonska);
        p("predlon", r.predlon);
        p("kraceno", r.kraceno);
        p("kracnep", r.kracnep);
        p("nekrnep", r.nekrnep);
        p("dkraceno", r.dkraceno);
        p("jina", r.jina);
        p("vycervmes", r.vycervmes);
        p("proplvmes", r.proplvmes);
        p("vracevmes", r.vracevmes);
        p("kracvmes", r.kracvmes);
        p("plat_praxe", r.plat_praxe);
        p("plat_pstup", r.plat_pstup);
    }
};

// ---- PPOMER_SUM ----

struct VazbaSum
{
    // Column and member are paired by hand, and names such as rokh_odpracov, rokd_odpracdov and
    // konh_odpracov lie close together. A wrong pair of matching types would compile and keep one
    // counter under another's column.
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("mesic", r.mesic);
        p("mzvd_kratitnh", r.mzvd_kratitnh);
        p("mzvp_kratitnh", r.mzvp_kratitnh);
        p("rokh_odpracov", r.rokh_odpracov);
        p("rokh_prescasp", r.rokh_prescasp);
        p("rokh_prescasc", r.rokh_prescasc);
        p("rokh_pohotnap", r.rokh_pohotnap);
        p("rokh_pohmimop", r.rokh_pohmimop);
        p("rokh_neprplat", r.rokh_neprplat);
        p("rokd_davkynem", r.rokd_davkynem);
        p("rokd_kratitnh", r.rokd_kratitnh);
        p("rokd_lhutaoch", r.rokd_lhutaoch);
        p("rokd_vyloucene", r.rokd_vyloucene);
        p("rokd_odpracdov", r.rokd_odpracdov);
        p("rokd_kratitdov", r.rokd_kratitdov);
        p("rokd_nekratdov", r.rokd_nekratdov);
        p("rokd_odpracdal", r.rokd_odpracdal);
        p("rokd_odprstrav", r.rokd_odprstrav);
        p("konh_odpracov", r.konh_odpracov);
        p("konh_prescasc", r.konh_prescasc);
        p("konh_odpracnh", r.konh_odpracnh);
        p("konh_prescsnh", r.konh_prescsnh);
    }
};

// ---- PPOMER_MES ----

struct VazbaMes
{
    // Columns and members pair one to one but for rodd_zapocvyd, which is split over two columns.
    // A write computes the two parts before handing them to p; a read lets p fill them and joins
    // them afterwards, so the steps in the middle must keep their order.
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("mesic", r.mesic);
        p("spoj_odvodzakl", r.spoj_odvodzakl);
        p("dpoj_odvodzakl", r.dpoj_odvodzakl);
        p("zpoj_odvodzakl", r.zpoj_odvodzakl);
        p("spoj_sumavzakl", r.spoj_sumavzakl);
        p("dpoj_sumavzakl", r.dpoj_sumavzakl);
        p("zpoj_sumavzakl", r.zpoj_sumavzakl);
        p("spoj_sumasuper", r.spoj_sumasuper);
        p("dpoj_sumasuper", r.dpoj_sumasuper);
        p("zpoj_sumasuper", r.zpoj_sumasuper);
        p("zapv_rozhoddny", r.zapv_rozhoddny);
        p("zapv_rozsobned", r.zapv_rozsobned);
        p("zapv_vydelek", r.zapv_vydelek);
        // The maternity earnings (four decimals) are kept as whole crowns and
        // ten-thousandths; a negative value as -1 and 0.
        const bool bezVydelku = r.rodd_zapocvyd < 0;
        // Whole crowns: 1234567 gives 123 here and 4567 in the next line. The whole part has to
        // fit in 32 bits. On a read p overwrites both locals, so what is computed here matters for
        // writes alone.
        qint32 cele = bezVydelku ? -1 : qint32(r.rodd_zapocvyd / 10000);
        // The remainder lies between 0 and 9999 and fits 16 bits. The test for a negative value is
        // needed: -5 % 10000 is -5 in C++, which as quint16 would become 65531.
        quint16 desetitisiciny = bezVydelku ? 0 : quint16(r.rodd_zapocvyd % 10000);
        p("rodd_zapocvydl", cele);
        p("rodd_zapocvydw", desetitisiciny);
        // Done on reads alone; with a const row the assignment would not compile. It has to follow
        // both p calls, because they fill the locals. 123 and 4567 become 1234567 again, while a
        // negative whole part gives -1 whatever the second column holds, so a -5 that was written
        // comes back as -1. The widening to qint64 precedes the multiplication, since 214749 times
        // 10000 no longer fits 32 bits.
        if constexpr (!std::is_const_v<R>)
            r.rodd_zapocvyd = cele < 0 ? -1 : qint64(cele) * 10000 + desetitisiciny;
        p("rodd_posledden", r.rodd_posledden);
        p("prum_rozhodzac", r.prum_rozhodzac);
        p("prum_mesicdny", r.prum_mesicdny);
        p("prum_rozhoddny", r.prum_rozhoddny);
        p("prum_uvazekdny", r.prum_uvazekdny);
        p("prum_odpracdny", r.prum_odpracdny);
        p("prum_uvazekhod", r.prum_uvazekhod);
        p("prum_hrezimhod", r.prum_hrezimhod);
        p("prum_rozhodhod", r.prum_rozhodhod);
        p("prum_vydelek", r.prum_vydelek);
        p("prum_sumames", r.prum_sumames);
        p("prum_sumafix", r.prum_sumafix);
        p("prum_plusq1", r.prum_plusq1);
        p("prum_plusq2", r.prum_plusq2);
        p("prum_plusq3", r.prum_plusq3);
        p("prum_plusq4", r.prum_plusq4);
    }
};

const auto& dovRok()
{
    return TabulkaRadku<CAoPomerDovRok, VazbaDovRok, "PPOMER_DOV_ROK">();
}

const auto& praxe()
{
    return TabulkaRadku<CAoPomerPraxS, VazbaPraxe, "PPOMER_PRAXE">();
}

const auto& ozp()
{
    return TabulkaRadku<CAoPomerOzpS, VazbaOzp, "PPOMER_OZP">();
}

const auto& dov()
{
    return TabulkaRadku<CAoPomerDovS, VazbaDov, "PPOMER_DOV">();
}

const auto& sum()
{
    return TabulkaRadku<CAoPomerSumS, VazbaSum, "PPOMER_SUM">();
}

const auto& mes()
{
    return TabulkaRadku<CAoPomerMesS, VazbaMes, "PPOMER_MES">();
}

// A row of a relation's table with the number of its relation, as the employee's read of
// the table takes both from one row.
template <class Radek> struct RadekPomeru
{
    // Kept beside the row because none of the six column lists above binds it; the engine's Add
    // calls take it as a separate argument.
    quint16 cislo_pp = 0;
    Radek radek{};
};

template <class Vazba> struct VazbaSPomerem
{
    // Reads the relation number, then runs the table's own column list on the inner row with the
    // same p. The constness of r passes on to r.radek, so the test in VazbaMes still sees the
    // right direction.
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("cislo_pp", r.cislo_pp);
        Vazba()(p, r.radek);
    }
};

// The employee's rows of one table, each handed on with its relation number; true when a row
// was read. They are read through the table's kept select, row by row (or from a block's rows
// read ahead), as the employee's other tables are; the recordset serves where that read cannot.
template <class Recordset, CDaoNazevTabulky Nazev, class Radek, class Vazba, class Predej>
bool nactiRadky(CDaoZulpasData& data, qint32 firma, qint32 pracovnik,
                const CDaoTabulkaRadku<Radek, Vazba>& /*its row and binding*/, Predej predej)
{
    if (BezRadkuPracovnika(data.GetDatabase(), Nazev.text, "pracovnik_id", firma, pracovnik))
        return false;
    // A table object of its own, with cislo_pp ahead of the row's columns. The unnamed parameter
    // serves to deduce Radek and Vazba, while the table name comes from the caller's template
    // argument.
    const auto& sPomerem = TabulkaRadku<RadekPomeru<Radek>, VazbaSPomerem<Vazba>, Nazev>();
    bool nacteno = false;
    // The lambda refers to nacteno and predej, which live in this call, so it must not be kept
    // beyond it.
    NactiRadkyPracovnika<Recordset>(data, sPomerem, firma, pracovnik, CistPoRadcichBezBloku(data),
                                    [&](const RadekPomeru<Radek>& r) {
                                        predej(r.cislo_pp, r.radek);
                                        nacteno = true;
                                    });
    // True tells that a row was read and handed on, not that the engine kept it.
    return nacteno;
}

} // namespace

// ---- PPOMER_DOV_ROK ----

bool CDaoZulpasDataPracovnik::LoadPomerDovRok(qint32 firma, qint32 pracovnik,
                                              CBoMzdyStrojPrijemce& stroj)
{
    // dovRok() is passed for its types, so the table name has to be repeated here and must match
    // the one in dovRok(). With another name this column list would be asked of the wrong table.
    // The other loads follow the same pattern.
    return nactiRadky<CDaoPPomerDovRok, "PPOMER_DOV_ROK">(
        celek(), firma, pracovnik, dovRok(), [&](quint16 cisloPp, const CAoPomerDovRok& radek) {
            stroj.AddPomerDovRok(cisloPp, radek);
        });
}

void CDaoZulpasDataPracovnik::InsertPomerDovRok(qint32 firma, qint32 pracovnik,
                                                const CAoPracPomerS& pomer,
                                                const CAoPomerDovRok& radek)
{
    // The bound columns of the row hold no relation number, so pomer supplies it to complete the
    // key; the year comes from radek.
    dovRok().Insert(*this, {firma, pracovnik, pomer.cislo_pp}, radek);
}

void CDaoZulpasDataPracovnik::UpdatePomerDovRok(qint32 firma, qint32 pracovnik,
                                                const CAoPracPomerS& pomer,
                                                const CAoPomerDovRok& radek)
{
    dovRok().Update(*this, klicPomeru(firma, pracovnik, pomer), radek);
}

void CDaoZulpasDataPracovnik::DeletePomerDovRok(qint32 firma, qint32 pracovnik,
                                                const CAoPracPomerS& pomer,
                                                const CAoPomerDovRok& radek)
{
    dovRok().Delete(*this, klicPomeru(firma, pracovnik, pomer), radek);
}

// Takes no row, so the key alone decides: the accounts of all the relation's years go, where
// DeletePomerDovRok is given one of them.
void CDaoZulpasDataPracovnik::DeletePomerDovRokPomer(qint32 firma, qint32 pracovnik,
                                                     const CAoPracPomerS& pomer)
{
    dovRok().DeletePodle(*this, klicPomeru(firma, pracovnik, pomer));
}

void CDaoZulpasDataPracovnik::DeletePomerDovRokPrac(qint32 firma, qint32 pracovnik)
{
    dovRok().DeletePodle(*this, klicZamestnance(firma, pracovnik));
}

// ---- PPOMER_PRAXE ----

bool CDaoZulpasDataPracovnik::LoadPomerPraxe(qint32 firma, qint32 pracovnik,
                                             CBoMzdyStrojPrijemce& stroj)
{
    // The lambda takes the row by value, unlike those of the other five tables, because it changes
    // the row before handing it on.
    return nactiRadky<CDaoPPomerPrax, "PPOMER_PRAXE">(celek(), firma, pracovnik, praxe(),
                                                      [&](quint16 cisloPp, CAoPomerPraxS radek) {
                                                          // znacka is not read from the table. Without this 1,
                                                          // a loaded period passed back to the update or the
                                                          // delete would be skipped by their test.
                                                          radek.znacka = 1;
                                                          // The engine leaves out a period of a
                                                          // relation the employee does not have;
                                                          // its answer is of no use here.
                                                          stroj.AddPomerPraxe(cisloPp, radek);
                                                      });
}

void CDaoZulpasDataPracovnik::InsertPomerPraxe(qint32 firma, qint32 pracovnik,
                                               const CAoPracPomerS& pomer,
                                               const CAoPomerPraxS& radek)
{
    // The practice writes do nothing for a period whose marker is clear.
    if (radek.znacka == 0)
        return;
    // The skip above gives the caller no sign, so a new period must have znacka set before it is
    // handed over.
    praxe().Insert(*this, {firma, pracovnik, pomer.cislo_pp}, radek);
}

void CDaoZulpasDataPracovnik::UpdatePomerPraxe(qint32 firma, qint32 pracovnik,
                                               const CAoPracPomerS& pomer,
                                               const CAoPomerPraxS& radek)
{
    // The practice writes do nothing for a period whose marker is clear.
    if (radek.znacka == 0)
        return;
    praxe().Update(*this, klicPomeru(firma, pracovnik, pomer), radek);
}

void CDaoZulpasDataPracovnik::DeletePomerPraxe(qint32 firma, qint32 pracovnik,
                                               const CAoPracPomerS& pomer,
                                               const CAoPomerPraxS& radek)
{
    // The practice writes do nothing for a period whose marker is clear.
    if (radek.znacka == 0)
        return;
    // A clear marker leaves the row in place; it is not a request to remove it.
    praxe().Delete(*this, klicPomeru(firma, pracovnik, pomer), radek);
}

// Unlike the delete of a single period, this one gets no row and so has no marker to test.
void CDaoZulpasDataPracovnik::DeletePomerPraxePomer(qint32 firma, qint32 pracovnik,
                                                    const CAoPracPomerS& pomer)
{
    praxe().DeletePodle(*this, klicPomeru(firma, pracovnik, pomer));
}

void CDaoZulpasDataPracovnik::DeletePomerPraxePrac(qint32 firma, qint32 pracovnik)
{
    praxe().DeletePodle(*this, klicZamestnance(firma, pracovnik));
}

// ---- PPOMER_OZP ----

bool CDaoZulpasDataPracovnik::LoadPomerOzp(qint32 firma, qint32 pracovnik,
                                           CBoMzdyStrojPrijemce& stroj)
{
    return nactiRadky<CDaoPPomerOzp, "PPOMER_OZP">(
        celek(), firma, pracovnik, ozp(),
        [&](quint16 cisloPp, const CAoPomerOzpS& radek) { stroj.AddPomerOzp(cisloPp, radek); });
}

void CDaoZulpasDataPracovnik::InsertPomerOzp(qint32 firma, qint32 pracovnik,
                                             const CAoPracPomerS& pomer, const CAoPomerOzpS& radek)
{
    ozp().Insert(*this, {firma, pracovnik, pomer.cislo_pp}, radek);
}

void CDaoZulpasDataPracovnik::UpdatePomerOzp(qint32 firma, qint32 pracovnik,
                                             const CAoPracPomerS& pomer, const CAoPomerOzpS& radek)
{
    ozp().Update(*this, klicPomeru(firma, pracovnik, pomer), radek);
}

void CDaoZulpasDataPracovnik::DeletePomerOzp(qint32 firma, qint32 pracovnik,
                                             const CAoPracPomerS& pomer, const CAoPomerOzpS& radek)
{
    ozp().Delete(*this, klicPomeru(firma, pracovnik, pomer), radek);
}

void CDaoZulpasDataPracovnik::DeletePomerOzpPomer(qint32 firma, qint32 pracovnik,
                                                  const CAoPracPomerS& pomer)
{
    ozp().DeletePodle(*this, klicPomeru(firma, pracovnik, pomer));
}

void CDaoZulpasDataPracovnik::DeletePomerOzpPrac(qint32 firma, qint32 pracovnik)
{
    ozp().DeletePodle(*this, klicZamestnance(firma, pracovnik));
}

// ---- PPOMER_DOV ----

bool CDaoZulpasDataPracovnik::LoadPomerDov(qint32 firma, qint32 pracovnik,
                                           CBoMzdyStrojPrijemce& stroj)
{
    return nactiRadky<CDaoPPomerDov, "PPOMER_DOV">(
        celek(), firma, pracovnik, dov(),
        [&](quint16 cisloPp, const CAoPomerDovS& radek) { stroj.AddPomerDov(cisloPp, radek); });
}

void CDaoZulpasDataPracovnik::InsertPomerDov(qint32 firma, qint32 pracovnik,
                                             const CAoPracPomerS& pomer, const CAoPomerDovS& radek)
{
    // The month row stands apart from the yearly account: nothing here touches PPOMER_DOV_ROK,
    // which has writers of its own.
    dov().Insert(*this, {firma, pracovnik, pomer.cislo_pp}, radek);
}

void CDaoZulpasDataPracovnik::UpdatePomerDov(qint32 firma, qint32 pracovnik,
                                             const CAoPracPomerS& pomer, const CAoPomerDovS& radek)
{
    dov().Update(*this, klicPomeru(firma, pracovnik, pomer), radek);
}

void CDaoZulpasDataPracovnik::DeletePomerDov(qint32 firma, qint32 pracovnik,
                                             const CAoPracPomerS& pomer, const CAoPomerDovS& radek)
{
    dov().Delete(*this, klicPomeru(firma, pracovnik, pomer), radek);
}

void CDaoZulpasDataPracovnik::DeletePomerDovPomer(qint32 firma, qint32 pracovnik,
                                                  const CAoPracPomerS& pomer)
{
    dov().DeletePodle(*this, klicPomeru(firma, pracovnik, pomer));
}

void CDaoZulpasDataPracovnik::DeletePomerDovPrac(qint32 firma, qint32 pracovnik)
{
    dov().DeletePodle(*this, klicZamestnance(firma, pracovnik));
}

// ---- PPOMER_SUM ----

bool CDaoZulpasDataPracovnik::LoadPomerSum(qint32 firma, qint32 pracovnik,
                                           CBoMzdyStrojPrijemce& stroj)
{
    return nactiRadky<CDaoPPomerSum, "PPOMER_SUM">(
        celek(), firma, pracovnik, sum(),
        [&](quint16 cisloPp, const CAoPomerSumS& radek) { stroj.AddPomerSum(cisloPp, radek); });
}

void CDaoZulpasDataPracovnik::InsertPomerSum(qint32 firma, qint32 pracovnik,
                                             const CAoPracPomerS& pomer, const CAoPomerSumS& radek)
{
    sum().Insert(*this, {firma, pracovnik, pomer.cislo_pp}, radek);
}

void CDaoZulpasDataPracovnik::UpdatePomerSum(qint32 firma, qint32 pracovnik,
                                             const CAoPracPomerS& pomer, const CAoPomerSumS& radek)
{
    // The binding lists all the counters, so radek must be filled in completely and not just in
    // those that changed.
    sum().Update(*this, klicPomeru(firma, pracovnik, pomer), radek);
}

void CDaoZulpasDataPracovnik::DeletePomerSum(qint32 firma, qint32 pracovnik,
                                             const CAoPracPomerS& pomer, const CAoPomerSumS& radek)
{
    sum().Delete(*this, klicPomeru(firma, pracovnik, pomer), radek);
}

void CDaoZulpasDataPracovnik::DeletePomerSumPomer(qint32 firma, qint32 pracovnik,
                                                  const CAoPracPomerS& pomer)
{
    sum().DeletePodle(*this, klicPomeru(firma, pracovnik, pomer));
}

void CDaoZulpasDataPracovnik::DeletePomerSumPrac(qint32 firma, qint32 pracovnik)
{
    sum().DeletePodle(*this, klicZamestnance(firma, pracovnik));
}

// ---- PPOMER_MES ----

bool CDaoZulpasDataPracovnik::LoadPomerMes(qint32 firma, qint32 pracovnik,
                                           CBoMzdyStrojPrijemce& stroj)
{
    // Rows reach the engine with rodd_zapocvyd already joined from its two columns.
    return nactiRadky<CDaoPPomerMes, "PPOMER_MES">(
        celek(), firma, pracovnik, mes(),
        [&](quint16 cisloPp, const CAoPomerMesS& radek) { stroj.AddPomerMes(cisloPp, radek); });
}

void CDaoZulpasDataPracovnik::InsertPomerMes(qint32 firma, qint32 pracovnik,
                                             const CAoPracPomerS& pomer, const CAoPomerMesS& radek)
{
    // The binding splits rodd_zapocvyd while writing; radek is const and keeps its value.
    mes().Insert(*this, {firma, pracovnik, pomer.cislo_pp}, radek);
}

void CDaoZulpasDataPracovnik::UpdatePomerMes(qint32 firma, qint32 pracovnik,
                                             const CAoPracPomerS& pomer, const CAoPomerMesS& radek)
{
    mes().Update(*this, klicPomeru(firma, pracovnik, pomer), radek);
}

void CDaoZulpasDataPracovnik::DeletePomerMes(qint32 firma, qint32 pracovnik,
                                             const CAoPracPomerS& pomer, const CAoPomerMesS& radek)
{
    mes().Delete(*this, klicPomeru(firma, pracovnik, pomer), radek);
}

void CDaoZulpasDataPracovnik::DeletePomerMesPomer(qint32 firma, qint32 pracovnik,
                                                  const CAoPracPomerS& pomer)
{
    mes().DeletePodle(*this, klicPomeru(firma, pracovnik, pomer));
}

// Each of the six tables has such a delete of its own, so clearing an employee out of them takes
// six calls.
void CDaoZulpasDataPracovnik::DeletePomerMesPrac(qint32 firma, qint32 pracovnik)
{
    mes().DeletePodle(*this, klicZamestnance(firma, pracovnik));
}
