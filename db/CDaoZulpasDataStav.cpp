// The month state and the yearly state tables: STAV_MES, STAV_STAT, STAV_DEFAULT, STAV_OZP.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoVazbaRadkuDoplnky.h"
#include "db/CDaoZulpasData.h"
#include "db/StavRows.h"
#include "db/recordsets/StavRecordsets.h"

#include <utility>

namespace {

// Keeps a firm's monthly and yearly state rows in four tables. For three of them a binding struct
// pairs columns with fields, and TabulkaRadku makes the statements from it; the quota rows of
// STAV_OZP collect their values by hand, because their columns depend on the kind of row. The Save
// methods count the rows under the key and then choose insert or update. Transactions differ:
// month writes begin one without committing it, statistics writes commit their own, and the quota
// summary is saved in a scope that also covers the removal of its detail rows.
const char* const kHodinyOzp[CDaoStavOzpRow::kHodiny] = {
    "odprachod_ph", "neodovhod_ph", "neoprehod_ph", "neonemhod_ph", "odpraczps_ph", "neodovzps_ph",
    "neoprezps_ph", "neonemzps_ph", "odpracztp_ph", "neodovztp_ph", "neopreztp_ph", "neonemztp_ph"};

// Default shares of the cost of living in hundredths of a percent of a new firm's month.
constexpr quint16 kProcZivNaklNorm = 5200;
// In these units 5200 is 52 % and 3400 is 34 %.
constexpr quint16 kProcZivNaklSml = 3400;

// The key of a yearly row, used to look for an existing one; ozpKlic extends it for the quota
// table.
CDaoRowValues firmaRok(qint32 firma, qint16 rok)
{
    return CDaoRowValues().Long("firma_id", firma).Short("rok", rok);
}

CDaoRowValues mesKlic(qint32 firma, const CDaoStavMesRow& mes)
{
    return CDaoRowValues().Long("firma_id", firma).Word("mesic", mes.mesic);
}

// A month's state; the firm of its key comes with each call.
struct VazbaStavMes
{
    // P decides what is done with each pair of column and field, and R may be a const row, so one
    // list can serve different statements. A column added here takes part in all statements made
    // from this binding.
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("mesic", r.mesic);
        p("vypzal", r.vypzal);
        p("vyuctpred", r.vyuctpred);
        p("vyuct", r.vyuct);
        p("uzav_dan", r.uzav_dan);
        p("informace", r.informace);
        p("proczivnakl_norm", r.proczivnakl_norm);
        p("proczivnakl_sml", r.proczivnakl_sml);
    }
};

const auto& mesice()
{
    return TabulkaRadku<CDaoStavMesRow, VazbaStavMes, "STAV_MES">();
}

// The yearly statistics parameters; the firm of their key comes with each call.
struct VazbaStat
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("rok", r.rok);
        p("stat_vlast", r.stat_vlast);
        p("stat_mzak", r.stat_mzak);
        p("stat_limd", r.stat_limd);
        p("stat_ksml", r.stat_ksml);
        p("stat_okres", r.stat_okres);
        p("stat_kzam5", r.stat_kzam5);
        p("stat_prfor", r.stat_prfor);
        p("stat_nuts", r.stat_nuts);
        p("stat_utvar", r.stat_utvar);
        p("stat_okec", r.stat_okec);
        p("stat_nace", r.stat_nace);
        p("stat_icz", r.stat_icz);
        p("rozpoc_zam", r.rozpoc_zam);
        p("rozpoc_plat", r.rozpoc_plat);
        p("rozpoc_mimo", r.rozpoc_mimo);
    }
};

const auto& statistika()
{
    return TabulkaRadku<CDaoStavStatRow, VazbaStat, "STAV_STAT">();
}

// Runs a write of the statistics parameters in a transaction scope of its own.
template <class Zapis> void veVlastniTransakci(CDaoZulpasData& data, Zapis&& zapis)
{
    // If the write throws, Commit is not reached and the exception goes on to the caller.
    CDaoTransScopeGuard scope(data.GetTransScope());
    zapis();
    scope.Commit();
}

// The year's defaults below the firm, as an update writes and a load reads them. A new year
// (`Vlozeni`) writes its short columns as the signed numbers the column holds (65535 as -1).
template <bool Vlozeni> struct VazbaStavDefault
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        // The choice is made at compile time. An insert turns 40000 into 40000 - 65536 = -25536,
        // while values up to 32767 stay as they are; the other variant passes the field on
        // unchanged and is the one used for loading.
        const auto kratke = [&p](const char* sloupec, auto& cislo) {
            if constexpr (Vlozeni)
                CDaoVazbaRadku::CisloKratke(p, sloupec, cislo);
            else
                p(sloupec, cislo);
        };
        p("rok", r.rok);
        p("velkaorg", r.velkaorg);
        kratke("pracdoba", r.pracdoba);
        kratke("pracden", r.pracden);
        p("pracmesic", r.pracmesic);
        kratke("procnahrsv", r.procnahrsv);
        kratke("procprekorg", r.procprekorg);
        kratke("prockooper", r.prockooper);
        kratke("procplfksp", r.procplfksp);
        p("procdalsip", r.procdalsip); // the long column keeps 65535 as 65535
        kratke("smena_minut", r.smena_minut);
        kratke("smena_procent", r.smena_procent);
        p("limit_presc1", r.limit_presc1);
        p("limit_presc2", r.limit_presc2);
        p("limit_pohmimo", r.limit_pohmimo);
        p("limit_pohotna", r.limit_pohotna);
    }
};

// Only InsertStavDefault asks for the insert variant; load, update and delete use the default one.
template <bool Vlozeni = false> const auto& vychoziRoku()
{
    return TabulkaRadku<CDaoStavDefaultRow, VazbaStavDefault<Vlozeni>, "STAV_DEFAULT">();
}

// A stan_pdoba of 0 marks the year's summary, any other value a row for that working time. Both
// kinds share the table and differ only in this part of the key.
CDaoRowValues ozpKlic(qint32 firma, qint16 rok, qint32 stanPdoba)
{
    return firmaRok(firma, rok).Long("stan_pdoba", stanPdoba);
}

// The columns of a quota row after its key; `souhrn` adds the summary's own values, which a
// row per working time writes as 0 (insert) or leaves alone (update).
enum class OzpSloupce
{
    Souhrn,
    DobaVlozit,
    DobaZmenit,
};

// Leaves out the year and the working time, which come from ozpKlic, so an update cannot move a
// row to another key.
CDaoRowValues ozpHodnoty(const CDaoStavOzpRow& r, OzpSloupce sloupce)
{
    const bool souhrn = sloupce == OzpSloupce::Souhrn;
    CDaoRowValues v;
    v.Byte("meszacat", r.meszacat).Byte("meskonec", r.meskonec);
    if (sloupce != OzpSloupce::DobaZmenit) {
        v.Long("mzda1az3q_pm", souhrn ? r.mzda1az3q_pm : 0)
            .Long("rplatbakc_kc", souhrn ? r.rplatbakc_kc : 0);
    }
    v.Long("fpracdhod_fpd", r.fpracdhod_fpd).Long("pocetprac_fpd", r.pocetprac_fpd);
    // Each hour value goes to the column name at the same index, so the name table and the array
    // must keep one order.
    for (int i = 0; i < CDaoStavOzpRow::kHodiny; ++i)
        v.Long(QString::fromLatin1(kHodinyOzp[i]), r.hodiny[size_t(i)]);
    v.Long("pocetzame_ppz", r.pocetzame_ppz)
        .Long("pocetzzps_ppz", r.pocetzzps_ppz)
        .Long("pocetzztp_ppz", r.pocetzztp_ppz);
    if (sloupce != OzpSloupce::DobaZmenit) {
        v.Long("pocetboda_bod", souhrn ? r.pocetboda_bod : 0)
            .Long("pocetbodb_bod", souhrn ? r.pocetbodb_bod : 0)
            .Long("pocetbodc_bod", souhrn ? r.pocetbodc_bod : 0)
            .Long("pocetkcsb_bod", souhrn ? r.pocetkcsb_bod : 0);
    }
    return v;
}

CDaoStavOzpRow ozpRadek(const CDaoStavOzp& rs)
{
    CDaoStavOzpRow r;
    r.rok = rs.m_rok;
    r.stan_pdoba = rs.m_stan_pdoba;
    r.meszacat = rs.m_meszacat;
    r.meskonec = rs.m_meskonec;
    r.mzda1az3q_pm = rs.m_mzda1az3q_pm;
    r.rplatbakc_kc = rs.m_rplatbakc_kc;
    r.fpracdhod_fpd = rs.m_fpracdhod_fpd;
    r.pocetprac_fpd = rs.m_pocetprac_fpd;
    // This order must match kHodinyOzp: index 4 is odpraczps_ph in both. Swapping two entries in
    // only one of the lists would store hours under the wrong column after a load and a save.
    r.hodiny = {rs.m_odprachod_ph, rs.m_neodovhod_ph, rs.m_neoprehod_ph, rs.m_neonemhod_ph,
                rs.m_odpraczps_ph, rs.m_neodovzps_ph, rs.m_neoprezps_ph, rs.m_neonemzps_ph,
                rs.m_odpracztp_ph, rs.m_neodovztp_ph, rs.m_neopreztp_ph, rs.m_neonemztp_ph};
    r.pocetzame_ppz = rs.m_pocetzame_ppz;
    r.pocetzzps_ppz = rs.m_pocetzzps_ppz;
    r.pocetzztp_ppz = rs.m_pocetzztp_ppz;
    r.pocetboda_bod = rs.m_pocetboda_bod;
    r.pocetbodb_bod = rs.m_pocetbodb_bod;
    r.pocetbodc_bod = rs.m_pocetbodc_bod;
    r.pocetkcsb_bod = rs.m_pocetkcsb_bod;
    return r;
}

} // namespace

// ---- STAV_MES ----

void CDaoZulpasDataFirma::SaveStavMes(qint32 firma, const CDaoStavMesRow& mes)
{
    CDaoStavMes table(nullptr);
    // A count of zero or less leads to the insert.
    if (CDaoRowMapper(*this).Count(table, mesKlic(firma, mes)) <= 0)
        InsertStavMes(firma, mes);
    else
        UpdateStavMes(firma, mes);
}

void CDaoZulpasDataFirma::InsertStavMes(qint32 firma, const CDaoStavMesRow& mes)
{
    // No commit follows in this method or in the month's update and delete, so finishing the
    // transaction is left to other code.
    GetTransScope().BeginTrans();
    mesice().Insert(*this, {firma}, mes);
}

void CDaoZulpasDataFirma::UpdateStavMes(qint32 firma, const CDaoStavMesRow& mes)
{
    GetTransScope().BeginTrans();
    mesice().Update(*this, {firma}, mes);
}

void CDaoZulpasDataFirma::DeleteStavMes(qint32 firma, const CDaoStavMesRow& mes)
{
    GetTransScope().BeginTrans();
    mesice().Delete(*this, {firma}, mes);
}

// Goes straight to the insert without the count that SaveStavMes makes, so the caller must know
// that the month has no row yet.
void CDaoZulpasDataFirma::InsertStavMesDefault(qint32 firma, const CAoObdobi& obdobi)
{
    CDaoStavMesRow mes; // no dates, no flags, the default shares of the cost of living
    mes.mesic = GetObdobiKod(obdobi);
    mes.proczivnakl_norm = kProcZivNaklNorm;
    mes.proczivnakl_sml = kProcZivNaklSml;
    InsertStavMes(firma, mes);
}

// ---- STAV_STAT ----

int CDaoZulpasDataFirma::LoadStavStat(qint32 firma, std::vector<CDaoStavStatRow>& stat)
{
    CDaoStavStat rs(&GetDatabase());
    OpenByFirma(rs, firma);
    // The old content is dropped only after the recordset has been opened, so an exception while
    // opening leaves the vector as it was. A firm without rows gives an empty vector and still the
    // result 1.
    stat.clear();
    for (; !rs.IsEOF(); rs.MoveNext())
        stat.push_back(statistika().Nacti(rs));
    return 1;
}

void CDaoZulpasDataFirma::SaveStavStat(qint32 firma, const CDaoStavStatRow& stat)
{
    CDaoStavStat table(nullptr);
    if (CDaoRowMapper(*this).Count(table, firmaRok(firma, stat.rok)) <= 0)
        InsertStavStat(firma, stat);
    else
        UpdateStavStat(firma, stat);
}

void CDaoZulpasDataFirma::InsertStavStat(qint32 firma, const CDaoStavStatRow& stat)
{
    veVlastniTransakci(celek(), [&] { statistika().Insert(celek(), {firma}, stat); });
}

void CDaoZulpasDataFirma::UpdateStavStat(qint32 firma, const CDaoStavStatRow& stat)
{
    veVlastniTransakci(celek(), [&] { statistika().Update(celek(), {firma}, stat); });
}

void CDaoZulpasDataFirma::DeleteStavStat(qint32 firma, const CDaoStavStatRow& stat)
{
    veVlastniTransakci(celek(), [&] { statistika().Delete(celek(), {firma}, stat); });
}

// ---- STAV_DEFAULT ----

int CDaoZulpasDataFirma::LoadStavDefault(qint32 firma, std::vector<CDaoStavDefaultRow>& defaults)
{
    CDaoStavDefault rs(&GetDatabase());
    OpenByFirma(rs, firma);
    defaults.clear();
    for (; !rs.IsEOF(); rs.MoveNext())
        defaults.push_back(vychoziRoku().Nacti(rs));
    return 1;
}

void CDaoZulpasDataFirma::SaveStavDefault(qint32 firma, const CDaoStavDefaultRow& row)
{
    CDaoStavDefault table(nullptr);
    // The branch also decides how the short columns are written: a new year goes through the
    // signed variant, an existing one through the plain variant.
    if (CDaoRowMapper(*this).Count(table, firmaRok(firma, row.rok)) <= 0)
        InsertStavDefault(firma, row);
    else
        UpdateStavDefault(firma, row);
}

void CDaoZulpasDataFirma::InsertStavDefault(qint32 firma, const CDaoStavDefaultRow& row)
{
    // A new year the database refuses is shown and the save goes on.
    vychoziRoku<true>().InsertNeboUkaz(*this, {firma}, row);
}

void CDaoZulpasDataFirma::UpdateStavDefault(qint32 firma, const CDaoStavDefaultRow& row)
{
    // Neither this update nor the insert opens a transaction scope here, unlike the delete below.
    vychoziRoku().Update(*this, {firma}, row);
}

void CDaoZulpasDataFirma::DeleteStavDefault(qint32 firma, const CDaoStavDefaultRow& row)
{
    veVlastniTransakci(celek(), [&] { vychoziRoku().Delete(celek(), {firma}, row); });
}

// ---- STAV_OZP ----

int CDaoZulpasDataFirma::LoadStavOzp(qint32 firma, std::map<qint16, CDaoStavOzpRok>& ozp)
{
    CDaoStavOzp rs(&GetDatabase());
    OpenByFirma(rs, firma);
    ozp.clear();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // A row per working time may come before its year's summary: the year is made first.
        CDaoStavOzpRok& rok = ozp[rs.m_rok];
        // Gives the summary its year even if only rows per working time exist. With the rows
        // (2024, 5) and then (2024, 0), the first creates the year and fills doby[5], the second
        // replaces the whole summary and leaves doby alone.
        rok.souhrn.rok = rs.m_rok;
        if (rs.m_stan_pdoba == 0)
            rok.souhrn = ozpRadek(rs);
        else
            rok.doby[rs.m_stan_pdoba] = ozpRadek(rs);
    }
    return 1;
}

// Must run before SaveStavOzpDoba for the same year, because it deletes all the year's rows per
// working time. The deletion and the write of the summary share one scope, so an exception between
// them leaves before the commit.
void CDaoZulpasDataFirma::SaveStavOzpSum(qint32 firma, const CDaoStavOzpRow& souhrn)
{
    CDaoScopeGuard scope(GetTransScope());
    CDaoStavOzp table(nullptr);
    // The rows per working time are written again by their own saves.
    CDaoSqlText statement;
    BeginDelete(table, statement);
    BeginWhere(statement);
    // The condition on stan_pdoba spares the summary row, which the count below must still find to
    // choose the update.
    CDaoRowFilter(firmaRok(firma, souhrn.rok)).NotLong("stan_pdoba", 0).Compose(*this, statement);
    RunSQLDirect(statement);
    if (CDaoRowMapper(*this).Count(table, ozpKlic(firma, souhrn.rok, 0)) <= 0)
        InsertStavOzpSum(firma, souhrn);
    else
        UpdateStavOzpSum(firma, souhrn);
    scope.Commit();
}

void CDaoZulpasDataFirma::InsertStavOzpSum(qint32 firma, const CDaoStavOzpRow& souhrn)
{
    CDaoStavOzp table(nullptr);
    CDaoRowMapper(*this, CDaoRowMapper::Scope::Own)
        .Insert(table, ozpKlic(firma, souhrn.rok, 0), ozpHodnoty(souhrn, OzpSloupce::Souhrn));
}

// The key and the values are passed as functions, so they need not be built when the pair of firm
// and totals is unchanged. Anything further that enters the statement has to enter that pair too,
// or a change in it would go unnoticed.
void CDaoZulpasDataFirma::UpdateStavOzpSum(qint32 firma, const CDaoStavOzpRow& souhrn)
{
    CDaoStavOzp table(nullptr);
    // A pay run saves the year's totals for every employee, mostly as they are: the firm and
    // the totals are all the statement is made of.
    CDaoRowMapper(*this, CDaoRowMapper::Scope::Own)
        .UpdateChanged(
            table, std::pair(firma, souhrn), [&] { return ozpKlic(firma, souhrn.rok, 0); },
            [&] { return ozpHodnoty(souhrn, OzpSloupce::Souhrn); });
}

// Removes only the row with stan_pdoba 0; the year's rows per working time stay.
void CDaoZulpasDataFirma::DeleteStavOzpSum(qint32 firma, const CDaoStavOzpRow& souhrn)
{
    CDaoStavOzp table(nullptr);
    CDaoRowMapper(*this, CDaoRowMapper::Scope::Own).Delete(table, ozpKlic(firma, souhrn.rok, 0));
}

// The year comes from the summary and only the working time from doba, whose own year is not used.
// Firm 3, year 2024 and working time 40 give the key (3, 2024, 40). A working time of 0 would
// address the summary row.
void CDaoZulpasDataFirma::SaveStavOzpDoba(qint32 firma, const CDaoStavOzpRow& souhrn,
                                          const CDaoStavOzpRow& doba)
{
    CDaoStavOzp table(nullptr);
    if (CDaoRowMapper(*this).Count(table, ozpKlic(firma, souhrn.rok, doba.stan_pdoba)) <= 0)
        InsertStavOzpDoba(firma, souhrn, doba);
    else
        UpdateStavOzpDoba(firma, souhrn, doba);
}

// The six summary columns get 0 whatever doba holds in them, so the new row has a value for each
// of them.
void CDaoZulpasDataFirma::InsertStavOzpDoba(qint32 firma, const CDaoStavOzpRow& souhrn,
                                            const CDaoStavOzpRow& doba)
{
    CDaoStavOzp table(nullptr);
    CDaoRowMapper(*this, CDaoRowMapper::Scope::Own)
        .Insert(table, ozpKlic(firma, souhrn.rok, doba.stan_pdoba),
                ozpHodnoty(doba, OzpSloupce::DobaVlozit));
}

// The same six columns are missing from this statement, so whatever they hold in the stored row
// remains.
void CDaoZulpasDataFirma::UpdateStavOzpDoba(qint32 firma, const CDaoStavOzpRow& souhrn,
                                            const CDaoStavOzpRow& doba)
{
    CDaoStavOzp table(nullptr);
    CDaoRowMapper(*this, CDaoRowMapper::Scope::Own)
        .Update(table, ozpKlic(firma, souhrn.rok, doba.stan_pdoba),
                ozpHodnoty(doba, OzpSloupce::DobaZmenit));
}

// Takes just the year from souhrn; its totals play no part in the deletion.
void CDaoZulpasDataFirma::DeleteStavOzpDoba(qint32 firma, const CDaoStavOzpRow& souhrn,
                                            const CDaoStavOzpRow& doba)
{
    CDaoStavOzp table(nullptr);
    CDaoRowMapper(*this, CDaoRowMapper::Scope::Own)
        .Delete(table, ozpKlic(firma, souhrn.rok, doba.stan_pdoba));
}
