// The employee's income records for state social support (PRIJMY_SSP), yearly income records
// per payer (PRIJMY) with their declaration items (PROHLASENI), monthly taxable income
// (PRIJMY_MES) and family members (RODINA).

#include "common/CAoDanRok.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPrijmyMesS.h"
#include "common/CAoPrijmySSPS.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CAoRodinaS.h"
#include "common/Lookups.h"
#include "db/CBoMzdyStrojPrijemce.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/DataSqlNames.h"
#include "db/RadkyPracovnika.h"
#include "db/RadkyPracovnikaZalohou.h"
#include "db/recordsets/MesicniPolozkyRecordsets.h"
#include "db/recordsets/PrijmyRecordsets.h"

#include <type_traits>

namespace {

// The tax items that name a family member in their `cislo_stred`: the reliefs for mortgage
// interest, the spouse, a child and a student.
constexpr const char* kKodyUlevClena = "[kod] in (3039, 3053, 3048, 3036, 3038, 3065, 3063) ";

// Narrows the year held in a period code to the 16 bits that the records and the year filters use.
// VazbaSSP and VazbaPrijmuMes both take their written year from here, so a stored year follows
// from its month in the same way in both tables.
quint16 rokKodu(quint16 mesic)
{
    return quint16(GetRokFromKod(mesic));
}

// An income record for state social support; the year and the quarter of its month are
// written with it.
struct VazbaSSP
{
    // One binding serves both directions: a mutable record is filled from the columns, a const one
    // supplies the values to write. A column that has no field in the record must therefore stay
    // behind the const test.
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("mesic", r.mesic);
        // The record keeps only the code of the month, so its year and quarter are derived at the
        // write and left out on reading. DeletePrijmySSPRok selects by this `rok`; a row stored
        // without it would not be found by the delete of its year.
        if constexpr (std::is_const_v<R>) {
            p("rok", QVariant(qint32(rokKodu(r.mesic))));
            p("ctvrtleti", QVariant(qint32(GetCisloCtvrtleti(GetMesicFromKod(r.mesic)))));
        }
        p("vzspoj", r.vzspoj);
        p("prijem", r.prijem);
        p("dnp", r.dnp);
        p("nahrzp", r.nahrzp);
    }
};

const auto& prijmySSP()
{
    return TabulkaRadku<CAoPrijmySSPS, VazbaSSP, "PRIJMY_SSP">();
}

// What a narrowed open reads of an income record: its month and the three amounts the income
// confirmations sum.
struct VazbaSSPZuzena
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("mesic", r.mesic);
        p("prijem", r.prijem);
        p("dnp", r.dnp);
        p("nahrzp", r.nahrzp);
    }
};

// Serves reading alone. `vzspoj`, `rok` and `ctvrtleti` are not bound here, so inserts, updates
// and deletes go through prijmySSP() instead.
const auto& prijmySSPZuzene()
{
    return TabulkaRadku<CAoPrijmySSPS, VazbaSSPZuzena, "PRIJMY_SSP">();
}

// The employee's income records through the table's binding, each with the stored month's
// period code written again as the engine keys its records; `poRadcich` read straight from the
// database (CDaoTabulka::RadkyPracovnikaPoRadcich).
template <class Tabulka>
void NactiPrijmySSP(CDaoZulpasData& data, const Tabulka& tabulka, qint32 firma, qint32 pracovnik,
                    CBoMzdyStrojPrijemce& stroj, bool poRadcich)
{
    // Takes the record by value because its month is changed before it is passed on. The new code
    // has to be set before AddPrijemSSP, since the engine would otherwise get the record under the
    // code as stored.
    const auto pridat = [&stroj](CAoPrijmySSPS prijem) {
        prijem.mesic = GetObdobiKod(ObdobiFromKod(prijem.mesic));
        stroj.AddPrijemSSP(prijem);
    };
    // Both bindings read through the same recordset type; only the set of bound columns and the
    // way of reading differ between the two callers.
    NactiRadkyPracovnika<CDaoPrijmySSP>(data, tabulka, firma, pracovnik, poRadcich, pridat);
}

// The income, advance, withholding and relief amounts that a yearly record and a month's
// income from a payer both hold, under the same column names.
template <class P, class R> void castkyDane(P& p, R& r)
{
    // VazbaRoku and VazbaPrijmuMes both call this, so a column added or renamed here changes
    // PRIJMY and PRIJMY_MES at once and needs a field of the same name in both record types.
    p("nez_prijem", r.nez_prijem);
    p("nez_pojistne", r.nez_pojistne);
    p("zal_prijem", r.zal_prijem);
    p("zal_pojistne", r.zal_pojistne);
    p("zaloha", r.zaloha);
    p("sraz_prijem", r.sraz_prijem);
    p("sraz_pojistne", r.sraz_pojistne);
    p("srazka", r.srazka);
    p("popl_sleva", r.popl_sleva);
    p("popl_bonus", r.popl_bonus);
    p("deti_sleva", r.deti_sleva);
    p("deti_bonus", r.deti_bonus);
    p("penzppr", r.penzppr);
    p("kzivppr", r.kzivppr);
}

// A yearly income record of one payer; an address id of 0 is written as NULL.
struct VazbaRoku
{
    // Each column has its own field in the record, so reading and writing run through the same
    // list with no const test. The year and the payer's number together tell an employee's records
    // apart from their declaration items' side too: DeletePrijmy finds the items by these two.
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("rok", r.rok);
        p("cislo_platce", r.cislo_platce);
        p("platce", r.platce);
        p("dic_platce", r.dic_platce);
        p("dic_drezid", r.dic_drezid);
        p("stat_rezident", r.stat_rezident);
        CDaoVazbaRadku::CisloNeboNull(p, "rezidadr_id", r.rezidadr_id);
        p("obdobi", r.obdobi);
        castkyDane(p, r);
        p("penzpoj", r.penzpoj);
        p("kzivpoj", r.kzivpoj);
        p("duchod", r.duchod);
        p("dar", r.dar);
        p("dar_povod", r.dar_povod);
        p("odbory", r.odbory);
        p("zkousky", r.zkousky);
        p("osobaozp", r.osobaozp);
        p("hypodpoc", r.hypodpoc);
        p("hypoteka", r.hypoteka);
        p("pocmeshyp", r.pocmeshyp);
        p("pocucasthyp", r.pocucasthyp);
        p("zal_zuctovat", r.zal_zuctovat);
        p("sraz_zuctovat", r.sraz_zuctovat);
        p("mesic_zuctovani", r.mesic_zuctovani);
        p("den_zuctovani", r.den_zuctovani);
    }
};

const auto& roky()
{
    return TabulkaRadku<CAoDanRok, VazbaRoku, "PRIJMY">();
}

// The taxable income of a month from one payer; the year of its month is written with it.
struct VazbaPrijmuMes
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("mesic", r.mesic);
        p("cislo_platce", r.cislo_platce);
        // Derived from the month at the write, as in VazbaSSP, because the record has no year
        // field. DeletePrijmyMesRok relies on the column being filled.
        if constexpr (std::is_const_v<R>)
            p("rok", QVariant(qint32(rokKodu(r.mesic))));
        castkyDane(p, r);
    }
};

const auto& prijmyMes()
{
    return TabulkaRadku<CAoPrijmyMesS, VazbaPrijmuMes, "PRIJMY_MES">();
}

// A family member; the period of the tax reduction is two columns, read apart.
struct VazbaClena
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("cislo_prisl", r.cislo_prisl);
        p("rodcislo_ico", r.rodcislo_ico);
        p("datum_narozeni", r.datum_narozeni);
        p("pohlavi", r.pohlavi);
        p("nema_rodcis", r.nema_rodcis);
        p("prijmeni_nazev", r.prijmeni_nazev);
        p("jmeno", r.jmeno);
        p("titul_pred", r.titul_pred);
        p("titul_za", r.titul_za);
        p("pomer", r.pomer);
        p("sniz_urok", r.sniz_urok);
        // One period field is split into two columns: a reduction set to May 2024 is written as
        // `sniz_danrok` 2024 and `sniz_danmes` 5. On reading, the binding leaves `sniz_dan` alone
        // and LoadRodina puts it together from the recordset.
        if constexpr (std::is_const_v<R>) {
            p("sniz_danrok", QVariant(qint32(r.sniz_dan.GetRok())));
            p("sniz_danmes", QVariant(qint32(r.sniz_dan.GetMesic())));
        }
    }
};

const auto& rodina()
{
    return TabulkaRadku<CAoRodinaS, VazbaClena, "RODINA">();
}

// A declaration item with its year and payer. The insert writes a family member 0 as NULL,
// the update as 0 (`NullBezClena`).
struct PolozkaProhlaseni
{
    // The order of the three fields matters: the insert, update and delete build this record from
    // a braced list of year, payer and item.
    quint16 rok = 0;
    quint8 cisloPlatce = 0;
    CAoProhlaseniPolozka polozka;
};

template <bool NullBezClena> struct VazbaProhlaseni
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("rok", r.rok);
        p("cislo_platce", r.cisloPlatce);
        p("kod", r.polozka.kod);
        p("cislo", r.polozka.cislo);
        // Decided at compile time, so the two variants are separate binding types. With a member
        // number of 0, `true` sends NULL and `false` sends 0; any other number is written the same
        // by both.
        if constexpr (NullBezClena)
            CDaoVazbaRadku::CisloNeboNull(p, "cislo_prisl", r.polozka.cislo_prisl);
        else
            p("cislo_prisl", r.polozka.cislo_prisl);
        p("obdobi", r.polozka.obdobi);
    }
};

// Only InsertProhlaseni asks for the `true` variant. Loading, updating and deleting use the
// default.
template <bool NullBezClena = false> const auto& tabulkaProhlaseni()
{
    return TabulkaRadku<PolozkaProhlaseni, VazbaProhlaseni<NullBezClena>, "PROHLASENI">();
}

} // namespace

// ---- PRIJMY_SSP ----

void CDaoZulpasDataPracovnik::LoadPrijmySSP(qint32 firma, qint32 pracovnik,
                                            CBoMzdyStrojPrijemce& stroj)
{
    // An employee reported to have no rows is left here, before a recordset is opened, and the
    // engine gets no call at all. The other full loads below begin with the same test on their own
    // table.
    if (BezRadkuPracovnika(GetDatabase(), "PRIJMY_SSP", "pracovnik_id", firma, pracovnik))
        return;
    NactiPrijmySSP(celek(), prijmySSP(), firma, pracovnik, stroj, false);
}

// Differs from LoadPrijmySSP in three ways: it binds only the month and the three amounts, it
// reads straight from the database, and it makes no prior test for an employee without rows. The
// month is recoded in the same way, so records from both loads reach the engine under the same
// codes.
void CDaoZulpasDataPracovnik::LoadPrijmySSPZuzene(qint32 firma, qint32 pracovnik,
                                                  CBoMzdyStrojPrijemce& stroj)
{
    // Read row by row, as LoadPracZuzene.
    NactiPrijmySSP(celek(), prijmySSPZuzene(), firma, pracovnik, stroj, true);
}

void CDaoZulpasDataPracovnik::InsertPrijmySSP(qint32 firma, qint32 pracovnik,
                                              const CAoPrijmySSPS& prijem)
{
    prijmySSP().Insert(celek(), {firma, pracovnik}, prijem);
}

// `precteno` is handed on to the table's update unchanged. The year and quarter are not taken from
// the caller but follow from the month in `prijem`.
void CDaoZulpasDataPracovnik::UpdatePrijmySSP(qint32 firma, qint32 pracovnik,
                                              const CAoPrijmySSPS& prijem,
                                              const CAoPrijmySSPS* precteno)
{
    prijmySSP().Update(*this, {firma, pracovnik}, prijem, precteno);
}

// A null `prijem` is a request in its own right: it widens the delete from one income record to
// all such records of the employee. A caller that means one record must make sure that it has one.
void CDaoZulpasDataPracovnik::DeletePrijmySSP(qint32 firma, qint32 pracovnik,
                                              const CAoPrijmySSPS* prijem)
{
    if (prijem)
        prijmySSP().Delete(*this, {firma, pracovnik}, *prijem);
    else
        prijmySSP().DeletePodle(*this, {firma, pracovnik});
}

// The filter names the firm and the year but no employee, so one call clears that year for the
// whole firm. It goes through the row mapper because DeletePodle, as used here, starts with firm
// and employee.
void CDaoZulpasDataPracovnik::DeletePrijmySSPRok(qint32 firma, quint16 rok)
{
    CDaoRowMapper(*this).Delete(CDaoPrijmySSP(nullptr),
                                CDaoRowValues().Long("firma_id", firma).Word("rok", rok));
}

// ---- PRIJMY ----

void CDaoZulpasDataPracovnik::LoadPrijmy(qint32 firma, qint32 pracovnik,
                                         CBoMzdyStrojPrijemce& stroj)
{
    if (BezRadkuPracovnika(GetDatabase(), "PRIJMY", "pracovnik_id", firma, pracovnik))
        return;
    // The yearly records go to the engine as they were read; no field is recoded, unlike the month
    // of the PRIJMY_SSP records.
    NactiRadkyPracovnika<CDaoPrijmy>(celek(), roky(), firma, pracovnik, false,
                                     [&stroj](const CAoDanRok& rok) { stroj.AddDanRok(rok); });
}

void CDaoZulpasDataPracovnik::InsertPrijmy(qint32 firma, qint32 pracovnik, const CAoDanRok& danRok)
{
    roky().Insert(*this, {firma, pracovnik}, danRok);
}

void CDaoZulpasDataPracovnik::UpdatePrijmy(qint32 firma, qint32 pracovnik, const CAoDanRok& danRok)
{
    roky().Update(*this, {firma, pracovnik}, danRok);
}

// The items of the declaration go first, picked by the same year and payer as the record, so that
// none is left behind pointing to a yearly record that is gone. Items of the employee's other
// payers or years stay.
void CDaoZulpasDataPracovnik::DeletePrijmy(qint32 firma, qint32 pracovnik, const CAoDanRok& danRok)
{
    DeleteProhlaseniPlatce(firma, pracovnik, danRok.rok, danRok.cislo_platce);
    roky().Delete(*this, {firma, pracovnik}, danRok);
}

void CDaoZulpasDataPracovnik::DeletePrijmyPrac(qint32 firma, qint32 pracovnik)
{
    // The same order as in DeletePrijmy, one step wider: all declaration items of the employee,
    // then all the yearly records.
    DeleteProhlaseniPrac(firma, pracovnik);
    roky().DeletePodle(*this, {firma, pracovnik});
}

void CDaoZulpasDataPracovnik::DeletePrijmyRok(qint32 firma, quint16 rok)
{
    // Both deletes cover every employee of the firm for that year, items first. The scopes have to
    // match, or items would outlive their record or vanish while it stays.
    DeleteProhlaseniRok(firma, rok);
    CDaoRowMapper(*this).Delete(CDaoPrijmy(nullptr),
                                CDaoRowValues().Long("firma_id", firma).Word("rok", rok));
}

// ---- PROHLASENI ----

void CDaoZulpasDataPracovnik::LoadProhlaseni(qint32 firma, qint32 pracovnik,
                                             CBoMzdyStrojPrijemce& stroj)
{
    if (BezRadkuPracovnika(GetDatabase(), "PROHLASENI", "pracovnik_id", firma, pracovnik))
        return;
    // The year and payer are columns of the item's row but not fields of CAoProhlaseniPolozka, so
    // the rows are read into the wrapper PolozkaProhlaseni and taken apart again for the engine.
    NactiRadkyPracovnika<CDaoProhlaseni>(celek(), tabulkaProhlaseni(), firma, pracovnik, false,
                                         [&stroj](const PolozkaProhlaseni& radek) {
                                             stroj.AddProhlaseni(radek.rok, radek.cisloPlatce,
                                                                 radek.polozka);
                                         });
}

void CDaoZulpasDataPracovnik::InsertProhlaseni(qint32 firma, qint32 pracovnik, quint16 rok,
                                               quint8 cisloPlatce,
                                               const CAoProhlaseniPolozka& polozka)
{
    // The variant with NULL matters to DeleteRodinaBezProhlaseni: its comparison of member numbers
    // never holds for NULL, so an item inserted without a member keeps no family member from being
    // deleted.
    tabulkaProhlaseni<true>().Insert(*this, {firma, pracovnik}, {rok, cisloPlatce, polozka});
}

void CDaoZulpasDataPracovnik::UpdateProhlaseni(qint32 firma, qint32 pracovnik, quint16 rok,
                                               quint8 cisloPlatce,
                                               const CAoProhlaseniPolozka& polozka)
{
    tabulkaProhlaseni().Update(*this, {firma, pracovnik}, {rok, cisloPlatce, polozka});
}

void CDaoZulpasDataPracovnik::DeleteProhlaseni(qint32 firma, qint32 pracovnik, quint16 rok,
                                               quint8 cisloPlatce,
                                               const CAoProhlaseniPolozka& polozka)
{
    tabulkaProhlaseni().Delete(*this, {firma, pracovnik}, {rok, cisloPlatce, polozka});
}

void CDaoZulpasDataPracovnik::DeleteProhlaseniPlatce(qint32 firma, qint32 pracovnik, quint16 rok,
                                                     quint8 cisloPlatce)
{
    // The values are matched by position: firm, employee, year, payer. Each value left off the end
    // widens the delete, as the next two methods do, so a value cannot be skipped in the middle.
    tabulkaProhlaseni().DeletePodle(*this, {firma, pracovnik, rok, cisloPlatce});
}

void CDaoZulpasDataPracovnik::DeleteProhlaseniPracRok(qint32 firma, qint32 pracovnik, quint16 rok)
{
    // Without the payer, the items of all the employee's payers in that year go.
    tabulkaProhlaseni().DeletePodle(*this, {firma, pracovnik, rok});
}

void CDaoZulpasDataPracovnik::DeleteProhlaseniPrac(qint32 firma, qint32 pracovnik)
{
    tabulkaProhlaseni().DeletePodle(*this, {firma, pracovnik});
}

void CDaoZulpasDataPracovnik::DeleteProhlaseniRok(qint32 firma, quint16 rok)
{
    // The year without an employee does not fit the positional list, so the columns are named
    // here. The recordset only tells the mapper which table is meant; it gets no database of its
    // own.
    CDaoRowMapper(*this).Delete(CDaoProhlaseni(nullptr),
                                CDaoRowValues().Long("firma_id", firma).Word("rok", rok));
}

// ---- PRIJMY_MES ----

void CDaoZulpasDataPracovnik::LoadPrijmyMes(qint32 firma, qint32 pracovnik,
                                            CBoMzdyStrojPrijemce& stroj)
{
    if (BezRadkuPracovnika(GetDatabase(), "PRIJMY_MES", "pracovnik_id", firma, pracovnik))
        return;
    // The way of reading is decided at run time by CistPoRadcichBezBloku, where the other loads
    // fix it with a constant. Either way the rows pass through the same binding and the same
    // callback.
    NactiRadkyPracovnika<CDaoPrijmyMes>(
        celek(), prijmyMes(), firma, pracovnik, CistPoRadcichBezBloku(celek()),
        [&stroj](const CAoPrijmyMesS& prijem) { stroj.AddPrijemMes(prijem); });
}

void CDaoZulpasDataPracovnik::InsertPrijmyMes(qint32 firma, qint32 pracovnik,
                                              const CAoPrijmyMesS& prijem)
{
    prijmyMes().Insert(*this, {firma, pracovnik}, prijem);
}

void CDaoZulpasDataPracovnik::UpdatePrijmyMes(qint32 firma, qint32 pracovnik,
                                              const CAoPrijmyMesS& prijem,
                                              const CAoPrijmyMesS* precteno)
{
    // The payer's number is part of the record, so incomes of one month from two payers are two
    // records, each updated by its own call.
    prijmyMes().Update(*this, {firma, pracovnik}, prijem, precteno);
}

void CDaoZulpasDataPracovnik::DeletePrijmyMes(qint32 firma, qint32 pracovnik,
                                              const CAoPrijmyMesS& prijem)
{
    prijmyMes().Delete(*this, {firma, pracovnik}, prijem);
}

void CDaoZulpasDataPracovnik::DeletePrijmyMesPrac(qint32 firma, qint32 pracovnik)
{
    prijmyMes().DeletePodle(*this, {firma, pracovnik});
}

void CDaoZulpasDataPracovnik::DeletePrijmyMesRok(qint32 firma, quint16 rok)
{
    // Works on the `rok` column that VazbaPrijmuMes writes, for all employees and payers of the
    // firm.
    CDaoRowMapper(*this).Delete(CDaoPrijmyMes(nullptr),
                                CDaoRowValues().Long("firma_id", firma).Word("rok", rok));
}

// ---- RODINA ----

void CDaoZulpasDataPracovnik::LoadRodina(qint32 firma, qint32 pracovnik,
                                         CBoMzdyStrojPrijemce& stroj)
{
    if (BezRadkuPracovnika(GetDatabase(), "RODINA", "pracovnik_id", firma, pracovnik))
        return;
    CDaoRodina rs(&GetDatabase());
    rs.SetJenHodnoty(true); // read through the binding alone
    // This load runs its own loop instead of NactiRadkyPracovnika, because it needs the open
    // recordset beside the bound record to read the two columns of the reduction period.
    OpenByPracovnik(rs, firma, pracovnik);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoRodinaS clen = rodina().Nacti(rs);
        // Completes what the binding leaves out, and so must come after Nacti and before
        // AddRodina. The constructor takes the month first and the year second. Both values are
        // fetched with HodnotaClenu, as the recordset is set to hold values only.
        clen.sniz_dan = CAoObdobi(rs.HodnotaClenu(rs.m_sniz_danmes),
                                  quint16(rs.HodnotaClenu(rs.m_sniz_danrok)));
        stroj.AddRodina(clen);
    }
    rs.Close();
}

void CDaoZulpasDataPracovnik::InsertRodina(qint32 firma, qint32 pracovnik, const CAoRodinaS& clen)
{
    rodina().Insert(*this, {firma, pracovnik}, clen);
}

void CDaoZulpasDataPracovnik::UpdateRodina(qint32 firma, qint32 pracovnik, const CAoRodinaS& clen,
                                           const CAoRodinaS* precteno)
{
    rodina().Update(*this, {firma, pracovnik}, clen, precteno);
}

void CDaoZulpasDataPracovnik::DeleteRodina(qint32 firma, qint32 pracovnik, const CAoRodinaS& clen)
{
    // A member that a relief item of the employee's months names stays: the delete then
    // removes nothing.
    CDaoRowFilter filtr(klicPracovnika(firma, pracovnik).Word("cislo_prisl", clen.cislo_prisl));
    // The test is part of the DELETE itself, tied to the row by firm, employee and member number.
    // If member 2 is named by a DAN row with code 3038 and `cislo_stred` 2, NOT EXISTS is false
    // and the row stays. The codes repeat those of kKodyUlevClena and must be changed together
    // with them. Nothing is returned, so a caller that needs to know beforehand can ask
    // CountDanRodina.
    filtr.Condition(CDaoSqlText(QStringLiteral(
        "NOT EXISTS (SELECT * FROM [DAN] WHERE [DAN].[kod] in (3039, 3053, 3048, 3036, 3038, "
        "3065, 3063)  AND [DAN].[firma_id]=[RODINA].[firma_id] AND "
        "[DAN].[pracovnik_id]=[RODINA].[pracovnik_id] AND "
        "[DAN].[cislo_stred]=[RODINA].[cislo_prisl])")));
    CDaoRowMapper(*this).Delete(CDaoRodina(nullptr), filtr);
}

void CDaoZulpasDataPracovnik::DeleteRodinaPrac(qint32 firma, qint32 pracovnik)
{
    // Deletes by firm and employee alone, without the test for relief items that DeleteRodina
    // makes.
    rodina().DeletePodle(*this, {firma, pracovnik});
}

void CDaoZulpasDataPracovnik::DeleteRodinaBezProhlaseni(qint32 firma, quint8 pomer)
{
    // No employee is named, so the delete reaches the members with this `pomer` across the whole
    // firm.
    CDaoRowFilter filtr(CDaoRowValues().Long("firma_id", firma).Byte("pomer", pomer));
    // Here the declaration items decide, not the months' relief items as in DeleteRodina. An item
    // of any year or payer is enough to keep the member, since neither is compared.
    filtr.Condition(
        CDaoSqlText(QStringLiteral("NOT EXISTS (SELECT * FROM [PROHLASENI] WHERE "
                                   "[PROHLASENI].[firma_id]=[RODINA].[firma_id] AND "
                                   "[PROHLASENI].[pracovnik_id]=[RODINA].[pracovnik_id] AND "
                                   "[PROHLASENI].[cislo_prisl]=[RODINA].[cislo_prisl])")));
    CDaoRowMapper(*this).Delete(CDaoRodina(nullptr), filtr);
}

// Counts the employee's DAN rows that name the member under one of the relief codes, over all
// months. Zero means that the condition in DeleteRodina would let the member go.
qint32 CDaoZulpasDataPracovnik::CountDanRodina(qint32 firma, qint32 pracovnik,
                                               const CAoRodinaS& clen)
{
    // In DAN the member's number stands in `cislo_stred`, a column with other uses as well; only
    // the code condition added below makes it a reference to a family member.
    CDaoRowFilter filtr(
        klicPracovnika(firma, pracovnik).Long("cislo_stred", qint32(clen.cislo_prisl)));
    filtr.Condition(CDaoSqlText(QString::fromLatin1(kKodyUlevClena)));
    return CDaoRowMapper(*this).Count(CDaoDan(nullptr), filtr);
}
