/*
 * Each binding ties a table name and a row type to one call operator, which hands a visitor p
 * pairs of column description and value. The visitor decides what to do with a pair; the binding
 * only fixes the columns, their types and their order. The company and the user come from the
 * report context k, the rest from the row. Shared columns go through Hlava and Opravy, and the
 * year is derived from a month or a date, or is carried beside the row where DpzvRokZapis is used.
 * Rows are taken by const reference, so these operators cannot read a row back.
 */
#pragma once

// The work tables of the employer's annual tax settlements, of tax withheld at the special rate
// (ZSEST_DPZVS2_*) and of tax on employment income (ZSEST_DPZVD2_*), each described once.

#include "common/CAoObdobiInline.h"
#include "common/Money.h"
#include "db/recordsets/CAoDpzvVety.h"
#include "db/recordsets/ZsestPopis.h"
#include "platform/COleDateTimeInline.h"

#include <QtGlobal>
#include <cstddef>

// A row of an employee (or 0 for a summary row of a whole tax office).
template <class Veta> struct DpzvZapis
{
    qint32 pracovnik = 0;
    Veta radek;
};

// The place-of-work and identity rows carry the year of the processed period.
template <class Veta> struct DpzvRokZapis
{
    DpzvZapis<Veta> zapis;
    // Passed to Hlava as it stands, because the bindings of these rows do not derive a year from a
    // month as the others do.
    qint16 rok = 0;
};

namespace ZsestDpzv {

// What every row of a settlement starts with.
template <class Pruchod>
void Hlava(Pruchod& p, const SestavyKontext& k, qint32 pracovnik, qint16 rok, quint8 vyuctgr,
           qint32 fuorg)
{
    // The company and the user are taken from k and not from the row, so rows passed with one
    // context share these two values. The visitor receives these six columns before the caller's
    // own ones.
    p(Zsest::Long("firma_id"), k.firmaId);
    p(Zsest::Long("uzivatel_id"), k.uzivatelId);
    p(Zsest::Long("pracovnik_id"), pracovnik);
    p(Zsest::Short("rok"), rok);
    p(Zsest::Byte("vyuctgr"), vyuctgr);
    p(Zsest::Long("fuorg_id"), fuorg);
}

// The correction lines (E) of both settlements, which hold the same columns.
template <class Pruchod, class Veta>
void Opravy(Pruchod& p, const DpzvZapis<Veta>& z, const SestavyKontext& k, qint16 rok)
{
    // The row type must be usable as a CAoDpzvVetaOpravy; one that is not fails to compile here.
    // Through this reference both settlements share a single column list, so a column added below
    // reaches both VETAE tables.
    const CAoDpzvVetaOpravy& r = z.radek;
    Hlava(p, k, z.pracovnik, rok, r.vyuctgr, r.fuorg_id);
    p(Zsest::Byte("pr_opr"), r.pr_opr);
    // The two months are stored as separate codes, and only the caller knows how to get the year
    // from one, which is why rok comes in as a parameter.
    p(Zsest::Short("mesic_nespr"), r.mesic_nespr);
    p(Zsest::Datum("d_puvsraz"), r.d_puvsraz);
    p(Zsest::Short("mesic_opr"), r.mesic_opr);
    p(Zsest::Datum("d_dodsraz"), r.d_dodsraz);
    p(Zsest::Long("kc_castka"), r.kc_castka);
}

} // namespace ZsestDpzv

struct VazbaDpzvS2O
{
    // A static constexpr member is implicitly inline in C++17, so the name needs no definition in
    // a source file although the header is included in many places.
    static constexpr const char* kTabulka = "ZSEST_DPZVS2_VETAO";
    using Zapis = DpzvZapis<CAoDpzvS2VetaO>;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        const CAoDpzvS2VetaO& r = z.radek;
        // The month code is passed on as an unsigned 16-bit number, so a negative value would
        // arrive as a large one (-1 as 65535). The year found in it is narrowed back to the signed
        // 16 bits of the rok column.
        ZsestDpzv::Hlava(p, k, z.pracovnik, qint16(GetRokFromKod(quint16(r.mesic))), r.vyuctgr,
                         r.fuorg_id);
        // The code itself is stored unchanged beside the year derived from it, so rok and mesic of
        // a row agree as long as both come from the same field.
        p(Zsest::Short("mesic"), r.mesic);
        p(Zsest::Long("kc_dpzi01"), r.kc_dpzi01);
        p(Zsest::Long("kc_dpzi02"), r.kc_dpzi02);
        p(Zsest::Long("kc_dpzi03"), r.kc_dpzi03);
        p(Zsest::Long("kc_dpzi04"), r.kc_dpzi04);
        p(Zsest::Long("kc_dpzi05"), r.kc_dpzi05);
        p(Zsest::Long("kc_dpzi06"), r.kc_dpzi06);
        p(Zsest::Long("kc_dpzi07"), r.kc_dpzi07);
        p(Zsest::Long("kc_dpzi08"), r.kc_dpzi08);
        p(Zsest::Long("kc_dpzi09"), r.kc_dpzi09);
    }
};

struct VazbaDpzvS2E
{
    static constexpr const char* kTabulka = "ZSEST_DPZVS2_VETAE";
    using Zapis = DpzvZapis<CAoDpzvS2VetaE>;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        // The year comes from mesic_nespr, not from mesic_opr. When the two months lie in
        // different years, the row is therefore filed under the year of mesic_nespr.
        ZsestDpzv::Opravy(p, z, k, qint16(GetRokFromKod(quint16(z.radek.mesic_nespr))));
    }
};

struct VazbaDpzv2D
{
    static constexpr const char* kTabulka = "ZSEST_DPZVD2_VETAD";
    using Zapis = CAoDpzv2VetaD;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& r, const SestavyKontext& k) const
    {
        // Hlava is not used because this table has no pracovnik_id column: the row belongs to a
        // whole tax office. The remaining head columns are listed here in the same order.
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        // The year is that of the start of the period. GetYear is asked only when the date is
        // valid, so a null or invalid date gives the year 0: a start on 1 January 2010 stores
        // 2010, an empty one stores 0.
        p(Zsest::Short("rok"),
          qint16(r.zdobd_od.GetStatus() == COleDateTime::valid ? r.zdobd_od.GetYear() : 0));
        p(Zsest::Byte("vyuctgr"), r.vyuctgr);
        p(Zsest::Long("fuorg_id"), r.fuorg_id);
        p(Zsest::Datum("zdobd_od"), r.zdobd_od);
        p(Zsest::Datum("zdobd_do"), r.zdobd_do);
        // The names pair with the array by position, the index being the month number less one:
        // poc_zam[0] goes to poc_zam1 and poc_zam[11] to poc_zam12. Changing the order of the
        // names would move counts to other months without a compile error.
        static const char* const kPocty[12] = {"poc_zam1", "poc_zam2",  "poc_zam3",  "poc_zam4",
                                               "poc_zam5", "poc_zam6",  "poc_zam7",  "poc_zam8",
                                               "poc_zam9", "poc_zam10", "poc_zam11", "poc_zam12"};
        for (std::size_t i = 0; i < 12; ++i)
            p(Zsest::Short(kPocty[i]), r.poc_zam[i]);
        p(Zsest::Long("kc_dpzi04"), r.kc_dpzi04);
        p(Zsest::Long("kc_dpzi4a"), r.kc_dpzi4a);
    }
};

// The kc_dpzi08 amount is computed by GetOdvod() and narrowed by CheckedInt32, while the other
// amounts are copied from fields of the row. A change to GetOdvod() therefore changes what this
// table stores.
struct VazbaDpzv2O
{
    static constexpr const char* kTabulka = "ZSEST_DPZVD2_VETAO";
    using Zapis = DpzvZapis<CAoDpzv2VetaO>;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        const CAoDpzv2VetaO& r = z.radek;
        ZsestDpzv::Hlava(p, k, z.pracovnik, DpzvRok(r.mesic), r.vyuctgr, r.fuorg_id);
        p(Zsest::Short("mesic"), r.mesic);
        p(Zsest::Datum("d_srazeno"), r.d_srazeno);
        p(Zsest::Long("kc_dpzi02"), r.kc_dpzi02);
        p(Zsest::Long("kc_dpzi03"), r.kc_dpzi03);
        p(Zsest::Long("kc_dpzi04"), r.kc_dpzi04);
        p(Zsest::Long("kc_dpzi05"), r.kc_dpzi05);
        p(Zsest::Long("kc_dpzi05a"), r.kc_dpzi05a);
        p(Zsest::Long("kc_dpzi05b"), r.kc_dpzi05b);
        p(Zsest::Long("kc_dpzi06"), r.kc_dpzi06);
        p(Zsest::Long("kc_dpzi07"), r.kc_dpzi07);
        // Column 8 is what is to be paid over, never the row's own ninth amount.
        p(Zsest::Long("kc_dpzi08"), CheckedInt32(r.GetOdvod()));
        p(Zsest::Datum("d_odvedeno"), r.d_odvedeno);
        p(Zsest::Long("kc_odvedeno"), r.kc_odvedeno);
    }
};

// Opravy cannot serve this table although the row has the same correction fields: the columns here
// carry the prefix b_, and b_d_zadosti stands between the dates and the amount. A change to the
// shared correction columns must be repeated here by hand.
struct VazbaDpzv2F
{
    static constexpr const char* kTabulka = "ZSEST_DPZVD2_VETAF";
    using Zapis = DpzvZapis<CAoDpzv2VetaF>;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        const CAoDpzv2VetaF& r = z.radek;
        ZsestDpzv::Hlava(p, k, z.pracovnik, DpzvRok(r.mesic_nespr), r.vyuctgr, r.fuorg_id);
        p(Zsest::Byte("b_pr_opr"), r.pr_opr);
        p(Zsest::Short("b_mesic_nespr"), r.mesic_nespr);
        p(Zsest::Datum("b_d_puvsraz"), r.d_puvsraz);
        p(Zsest::Short("b_mesic_opr"), r.mesic_opr);
        p(Zsest::Datum("b_d_dodsraz"), r.d_dodsraz);
        p(Zsest::Datum("b_d_zadosti"), r.b_d_zadosti);
        p(Zsest::Long("b_kc_castka"), r.kc_castka);
    }
};

struct VazbaDpzv2E
{
    static constexpr const char* kTabulka = "ZSEST_DPZVD2_VETAE";
    using Zapis = DpzvZapis<CAoDpzv2VetaE>;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        // Differs from VazbaDpzvS2E only in the table, the row type and the function that finds
        // the year; the columns are the same.
        ZsestDpzv::Opravy(p, z, k, DpzvRok(z.radek.mesic_nespr));
    }
};

struct VazbaDpzv2C
{
    static constexpr const char* kTabulka = "ZSEST_DPZVD2_VETAC";
    using Zapis = DpzvRokZapis<CAoDpzv2VetaC>;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        // The row is nested two levels deep: z carries the year, z.zapis the employee and
        // z.zapis.radek the columns proper.
        const CAoDpzv2VetaC& r = z.zapis.radek;
        ZsestDpzv::Hlava(p, k, z.zapis.pracovnik, z.rok, r.vyuctgr, r.fuorg_id);
        // These texts are handed over whole with the column's width beside them. Nothing is cut
        // here, unlike in VazbaDpzv2B, where TextDoSirky shortens the texts first.
        p(Zsest::Text("k_stat", 20), r.k_stat);
        p(Zsest::Text("prijmeni", 50), r.prijmeni);
        p(Zsest::Text("jmeno", 50), r.jmeno);
        p(Zsest::Text("naz_obce", 50), r.naz_obce);
        p(Zsest::Text("ulice", 50), r.ulice);
        p(Zsest::Text("c_pop_or", 20), r.c_pop_or);
        p(Zsest::Text("psc", 20), r.psc);
        p(Zsest::Datum("d_naroz"), r.d_naroz);
        p(Zsest::Text("dic", 50), r.dic);
        p(Zsest::Text("rod_c", 20), r.rod_c);
        p(Zsest::Text("c_pasu", 50), r.c_pasu);
        static const char* const kMesice[12] = {
            "mes_zuct1", "mes_zuct2", "mes_zuct3", "mes_zuct4",  "mes_zuct5",  "mes_zuct6",
            "mes_zuct7", "mes_zuct8", "mes_zuct9", "mes_zuct10", "mes_zuct11", "mes_zuct12"};
        // One byte goes out per month, again paired by position: mes_zuct[9] lands in mes_zuct10.
        for (std::size_t i = 0; i < 12; ++i)
            p(Zsest::Byte(kMesice[i]), r.mes_zuct[i]);
        p(Zsest::Long("kc_prijmy"), r.kc_prijmy);
        p(Zsest::Long("kc_pojistne"), r.kc_pojistne);
        p(Zsest::Long("kc_zakldane"), r.kc_zakldane);
        p(Zsest::Long("kc_zalohy"), r.kc_zalohy);
    }
};

struct VazbaDpzv2B
{
    static constexpr const char* kTabulka = "ZSEST_DPZVD2_VETAB";
    using Zapis = DpzvRokZapis<CAoDpzv2VetaB>;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        const CAoDpzv2VetaB& r = z.zapis.radek;
        ZsestDpzv::Hlava(p, k, z.zapis.pracovnik, z.rok, r.vyuctgr, r.fuorg_id);
        // The form's fields are this wide: the texts are cut to them.
        Zsest::TextDoSirky(p, Zsest::Text("naz_vykonu", 40), r.naz_vykonu);
        // A single 32-bit count, unlike the twelve 16-bit monthly counts of the same name in
        // VazbaDpzv2D.
        p(Zsest::Long("poc_zam"), r.poc_zam);
        Zsest::TextDoSirky(p, Zsest::Text("naz_obce_zuj", 40), r.naz_obce_zuj);
        Zsest::TextDoSirky(p, Zsest::Text("c_obce_zuj", 6), r.c_obce_zuj);
        Zsest::TextDoSirky(p, Zsest::Text("naz_zko", 23), r.naz_zko);
        Zsest::TextDoSirky(p, Zsest::Text("c_zko", 20), r.c_zko);
    }
};

struct VazbaDpzv2G
{
    static constexpr const char* kTabulka = "ZSEST_DPZVD2_VETAG";
    using Zapis = CAoDpzv2VetaG;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& r, const SestavyKontext& k) const
    {
        // The overpayment rows are of the tax office, of no employee.
        ZsestDpzv::Hlava(p, k, 0, DpzvRok(r.mesic), r.vyuctgr, r.fuorg_id);
        p(Zsest::Short("mesic_06"), r.mesic);
        // The pair is unpacked by position: its first value goes to uhrnprepl_s and its second to
        // uhrnprepl_b. The third amount does not pass through this call and is taken straight from
        // the row.
        const auto [s, b] = r.GetZapisPreplatky();
        p(Zsest::Long("uhrnprepl_s"), s);
        p(Zsest::Long("uhrnprepl_b"), b);
        p(Zsest::Long("uhrnprepl_z"), r.uhrnprepl_z);
        p(Zsest::Datum("d_zadosti_06"), r.d_zadosti_06);
    }
};
