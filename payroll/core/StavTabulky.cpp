/*
 * Moves the period state's rows between their in-memory objects and the table operations of the
 * data-access object, under the state's firm number. Loads of months, statistics and quotas read
 * plain records and feed them to the holder one by one. The matching writes convert a row to its
 * record and pass through the template zapis, which picks the operation. Messages, report
 * selections and the user's note call the data-access object directly. ZapisVeScope wraps a
 * caller's group of writes in one transaction scope.
 */
#include "payroll/core/StavTabulky.h"

#include "common/CAoStavMessage.h"
#include "db/CDaoStavMesDanHodnoty.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "db/CiselnikRows.h"
#include "db/StavRows.h"
#include "payroll/core/CAoStavDan.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CAoStavStat.h"
#include "payroll/core/CAoStavZpsSPD.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/CBoStavStat.h"
#include "payroll/core/CBoStavZps.h"
#include "payroll/core/StavScope.h"
#include "payroll/core/ZapisStavu.h"

#include <map>
#include <vector>

namespace StavTabulky {

namespace {

// Gives the part of the data-access object that declares the wanted operations. The pointer is
// dereferenced without a test, so the state must have a data set before this is called.
template <class Cast> Cast& data(const CBoCasovyStav& stav)
{
    return *DataCast<Cast>(stav.GetDataRef());
}

// One of a table's four writes, which all take the same arguments.
template <class Cast, class... Args> struct Zapisy
{
    // The four pointers have the same type, so the compiler cannot notice two of them swapped.
    // Every initializer has to list them as insert, update, remove, write.
    void (Cast::*insert)(Args...);
    void (Cast::*update)(Args...);
    void (Cast::*remove)(Args...);
    void (Cast::*write)(Args...);
};

// Deducing an aggregate's arguments from its members is missing from some compilers (clang
// before 17); the explicit guide deduces the same on all of them, whichever part of the
// data-access object declares the operations.
template <class Cast, class... Args>
Zapisy(void (Cast::*)(Args...), void (Cast::*)(Args...), void (Cast::*)(Args...),
       void (Cast::*)(Args...)) -> Zapisy<Cast, Args...>;

// Runs one chosen operation for one row. Args come from the member pointers and Values from the
// call, deduced apart, so a value may still convert to the parameter type of the operation. The
// firm is put in front of the values here, which is why callers pass just the rest of the key and
// the record.
template <class Cast, class... Args, class... Values>
void zapis(CBoCasovyStav* stav, Operace operace, const Zapisy<Cast, Args...>& zapisy,
           const Values&... values)
{
    // Null means there is nowhere to store the row, as for a row held in memory only, and the
    // write ends without an error. The firm is read from the state after this test, because stav
    // itself may be null.
    Cast* data = ZapisRadku<Cast>(stav);
    if (!data)
        return;
    Cast& d = *data;
    const qint32 firma = stav->GetFirma();
    switch (operace) {
    case Operace::Insert:
        (d.*zapisy.insert)(firma, values...);
        break;
    case Operace::Update:
        (d.*zapisy.update)(firma, values...);
        break;
    case Operace::Delete:
        (d.*zapisy.remove)(firma, values...);
        break;
    case Operace::Write:
        (d.*zapisy.write)(firma, values...);
        break;
    }
}

// The period key of the row becomes the month column. A new column of the month has to be added
// here and in the copy loop of LoadStavMes, or it is lost in one direction.
CDaoStavMesRow mesRow(const CAoStavMes& row)
{
    CDaoStavMesRow r;
    r.mesic = row.key;
    r.informace = row.informace;
    r.vypzal = row.vypzal;
    r.vyuct = row.vyuct;
    r.vyuctpred = row.vyuctpred;
    r.uzav_dan = row.uzav_dan;
    r.proczivnakl_norm = row.proczivnakl_norm;
    r.proczivnakl_sml = row.proczivnakl_sml;
    return r;
}

// The record carries the tax office key but not the month, because a day row does not hold its
// month. ZapisStavMesDan passes the month beside the record.
CDaoStavMesDanHodnoty danRow(const CAoStavDan& row)
{
    CDaoStavMesDanHodnoty r;
    r.fuorg_id = row.key;
    r.druh_org = row.druh_org;
    r.preplslv = row.preplslv;
    r.prepldan = row.prepldan;
    r.preplrok = row.preplrok;
    r.preplmes = row.preplmes;
    r.preplslvpo1 = row.preplslvpo1;
    r.prepldanpo1 = row.prepldanpo1;
    r.preplrokpo1 = row.preplrokpo1;
    r.preplmespo1 = row.preplmespo1;
    r.vraceno_slv = row.vraceno_slv;
    r.vraceno_dan = row.vraceno_dan;
    r.vraceno_rok = row.vraceno_rok;
    r.vraceno_mes = row.vraceno_mes;
    r.prepldansr = row.prepldansr;
    r.prepldansrpo1 = row.prepldansrpo1;
    r.vraceno_dansr = row.vraceno_dansr;
    r.vracdat_slv = row.vracdat_slv;
    r.vracdat_dan = row.vracdat_dan;
    r.vracdat_rok = row.vracdat_rok;
    r.vracdat_mes = row.vracdat_mes;
    r.vracdat_dansr = row.vracdat_dansr;
    return r;
}

// The district, occupation and similar codes are signed in the row and unsigned in the record.
// LoadStavStat casts them back, so a value survives the round trip: -1 is written as 65535 and
// read as -1 again.
CDaoStavStatRow statRow(const CAoStavStat& row)
{
    CDaoStavStatRow r;
    r.rok = qint16(row.key);
    r.stat_vlast = row.kody.stat_vlast;
    r.stat_mzak = row.kody.stat_mzak;
    r.stat_limd = row.kody.stat_limd;
    r.stat_ksml = row.kody.stat_ksml;
    r.stat_okres = quint16(row.kody.stat_okres);
    r.stat_kzam5 = quint16(row.kody.stat_kzam5);
    r.stat_prfor = quint16(row.kody.stat_prfor);
    r.stat_nuts = row.texty.stat_nuts;
    r.stat_utvar = row.texty.stat_utvar;
    r.stat_nace = row.texty.stat_nace;
    r.stat_okec = row.texty.stat_okec;
    r.stat_icz = row.texty.stat_icz;
    r.rozpoc_zam = row.rozpocet.rozpoc_zam;
    r.rozpoc_plat = row.rozpocet.rozpoc_plat;
    r.rozpoc_mimo = row.rozpocet.rozpoc_mimo;
    return r;
}

// The table keeps the hours as: worked, holiday, obstacle, sickness; for all, ZPS, ZTP.
void setHodiny(std::array<qint32, CDaoStavOzpRow::kHodiny>& a, const CAoStavZpsSPD::Hodiny& h)
{
    // The position in the array is the meaning of the value, and getHodiny reads the same
    // positions back. The group offset is 0, 4 or 8, so the sickness hours of the second group sit
    // at 4 + 3 = 7. Both functions must change together.
    a = {h.odprachod_ph, h.neodovhod_ph, h.neoprehod_ph, h.neonemhod_ph,
         h.odpraczps_ph, h.neodovzps_ph, h.neoprezps_ph, h.neonemzps_ph,
         h.odpracztp_ph, h.neodovztp_ph, h.neopreztp_ph, h.neonemztp_ph};
}

CAoStavZpsSPD::Hodiny getHodiny(const std::array<qint32, CDaoStavOzpRow::kHodiny>& a)
{
    CAoStavZpsSPD::Hodiny h;
    h.odprachod_ph = a[0];
    h.neodovhod_ph = a[1];
    h.neoprehod_ph = a[2];
    h.neonemhod_ph = a[3];
    h.odpraczps_ph = a[4];
    h.neodovzps_ph = a[5];
    h.neoprezps_ph = a[6];
    h.neonemzps_ph = a[7];
    h.odpracztp_ph = a[8];
    h.neodovztp_ph = a[9];
    h.neopreztp_ph = a[10];
    h.neonemztp_ph = a[11];
    return h;
}

// The columns that a year's totals and its items share.
template <class Row> CDaoStavOzpRow ozpRow(const Row& row)
{
    // Works for both row types because they use the same member names for these columns. The key
    // is left unset here: souhrnRow adds the year and dobaRow the working time.
    CDaoStavOzpRow r;
    r.meszacat = row.meszacat;
    r.meskonec = row.meskonec;
    r.fpracdhod_fpd = row.fpracdhod_fpd;
    r.pocetprac_fpd = row.pocetprac_fpd;
    setHodiny(r.hodiny, row.hodiny);
    r.pocetzame_ppz = row.prumery.pocetzame_ppz;
    r.pocetzzps_ppz = row.prumery.pocetzzps_ppz;
    r.pocetzztp_ppz = row.prumery.pocetzztp_ppz;
    return r;
}

CDaoStavOzpRow souhrnRow(const CAoStavZpsSum& row)
{
    // The bonus, wage and point columns exist in the totals row alone, so they are added after the
    // shared part.
    CDaoStavOzpRow r = ozpRow(row);
    r.rok = qint16(row.key);
    r.mzda1az3q_pm = row.mzda1az3q_pm;
    r.rplatbakc_kc = row.rplatbakc_kc;
    r.pocetboda_bod = row.pocetboda_bod;
    r.pocetbodb_bod = row.pocetbodb_bod;
    r.pocetbodc_bod = row.pocetbodc_bod;
    r.pocetkcsb_bod = row.pocetkcsb_bod;
    return r;
}

CDaoStavOzpRow dobaRow(const CAoStavZpsSPD& row)
{
    // The year is not set in this record, since the item does not know it. ZapisStavOzpObdobi
    // supplies it in a second record.
    CDaoStavOzpRow r = ozpRow(row);
    r.stan_pdoba = row.key;
    return r;
}

// Serves the totals and the items alike when loading, since both arrive in the same record type.
// The key is not among the values; LoadStavOzp passes the year and working time separately.
CAoStavZpsSum::Hodnoty ozpHodnoty(const CDaoStavOzpRow& r)
{
    CAoStavZpsSum::Hodnoty h;
    h.meszacat = r.meszacat;
    h.meskonec = r.meskonec;
    h.mzda1az3q_pm = r.mzda1az3q_pm;
    h.rplatbakc_kc = r.rplatbakc_kc;
    h.pocetprac_fpd = r.pocetprac_fpd;
    h.fpracdhod_fpd = r.fpracdhod_fpd;
    h.hodiny = getHodiny(r.hodiny);
    // Filled by position, so the order has to follow the members of the averages: all, ZPS, ZTP.
    h.prumery = {r.pocetzame_ppz, r.pocetzzps_ppz, r.pocetzztp_ppz};
    h.pocetboda_bod = r.pocetboda_bod;
    h.pocetkcsb_bod = r.pocetkcsb_bod;
    h.pocetbodb_bod = r.pocetbodb_bod;
    h.pocetbodc_bod = r.pocetbodc_bod;
    return h;
}

// A record with the year filled in and nothing else set, used to name the year that a working time
// item belongs to.
CDaoStavOzpRow souhrnRoku(quint16 rok)
{
    CDaoStavOzpRow r;
    r.rok = qint16(rok);
    return r;
}

} // namespace

quint16 MesicVlastnika(const CAoStavMemItem* parent)
{
    // A parent of another type, or null, stops a debug build at the assertion. Where assertions
    // are compiled out the result is 0 instead of a dereferenced null pointer.
    const auto* mesic = dynamic_cast<const CAoStavMes*>(parent);
    Q_ASSERT(mesic);
    return mesic ? mesic->key : 0;
}

quint16 RokVlastnika(const CAoStavMemItem* parent)
{
    // Same rule as for the month: a wrong or null parent asserts in a debug build and otherwise
    // gives year 0.
    const auto* rok = dynamic_cast<const CAoStavZpsSum*>(parent);
    Q_ASSERT(rok);
    return rok ? rok->key : 0;
}

// Unlike LoadStavStat and LoadStavOzp, this does not clear the holder first. It also returns false
// when there is no period state or no data set, with the holder untouched.
bool LoadStavMes(CBoStavMes& mesice)
{
    const CBoCasovyStav* stav = mesice.GetStav();
    if (!stav || !stav->GetDataRef())
        return false;
    std::vector<CDaoStavMesRow> radky;
    std::vector<CDaoStavDanRow> dane;
    // The result is kept until the end and not acted on here, so the rows that were read still
    // reach the holder when the load reports a failure.
    const bool ok =
        data<CDaoZulpasDataFirma>(*stav).LoadStavMes(stav->GetFirma(), radky, dane) != 0;
    for (const CDaoStavMesRow& m : radky) {
        CAoStavMes::Hodnoty h;
        h.informace = m.informace;
        h.vypzal = m.vypzal;
        h.vyuct = m.vyuct;
        h.vyuctpred = m.vyuctpred;
        h.uzav_dan = m.uzav_dan;
        h.proczivnakl_norm = m.proczivnakl_norm;
        h.proczivnakl_sml = m.proczivnakl_sml;
        mesice.SetMesic(false, m.mesic, h);
    }
    // Day rows come as one flat list for all months. Each carries its own month, which together
    // with the tax office key says where SetDan puts it.
    for (const CDaoStavDanRow& d : dane) {
        CAoStavDan::Castky c;
        c.preplslv = d.preplslv;
        c.prepldan = d.prepldan;
        c.preplrok = d.preplrok;
        c.preplmes = d.preplmes;
        c.prepldansr = d.prepldansr;
        c.preplslvpo1 = d.preplslvpo1;
        c.prepldanpo1 = d.prepldanpo1;
        c.preplrokpo1 = d.preplrokpo1;
        c.preplmespo1 = d.preplmespo1;
        c.prepldansrpo1 = d.prepldansrpo1;
        c.vraceno_slv = d.vraceno_slv;
        c.vraceno_dan = d.vraceno_dan;
        c.vraceno_rok = d.vraceno_rok;
        c.vraceno_mes = d.vraceno_mes;
        c.vraceno_dansr = d.vraceno_dansr;
        // Initialized by position, so the order slv, dan, rok, mes, dansr must match the
        // declaration of the structure. The members share a meaning by place, and a swap would put
        // a return date on the wrong amount.
        const CAoStavDan::Data datumy{d.vracdat_slv, d.vracdat_dan, d.vracdat_rok, d.vracdat_mes,
                                      d.vracdat_dansr};
        mesice.SetDan(false, d.mesic, d.fuorg_id, d.druh_org, c, datumy);
    }
    return ok;
}

void ZapisStavMes(CBoCasovyStav* stav, Operace operace, const CAoStavMes& row)
{
    zapis(stav, operace,
          Zapisy{&CDaoZulpasDataFirma::InsertStavMes, &CDaoZulpasDataFirma::UpdateStavMes,
                 &CDaoZulpasDataFirma::DeleteStavMes, &CDaoZulpasDataFirma::SaveStavMes},
          mesRow(row));
}

// The month is a separate argument between the firm and the record. A caller holding just the row
// can get it from MesicVlastnika.
void ZapisStavMesDan(CBoCasovyStav* stav, Operace operace, quint16 mesic, const CAoStavDan& row)
{
    zapis(stav, operace,
          Zapisy{&CDaoZulpasDataPracovnik::InsertStavMesDan,
                 &CDaoZulpasDataPracovnik::UpdateStavMesDan,
                 &CDaoZulpasDataPracovnik::DeleteStavMesDan,
                 &CDaoZulpasDataPracovnik::SaveStavMesDan},
          mesic, danRow(row));
}

void LoadStavStat(CBoStavStat& statistika)
{
    // Cleared before the test for a data set, so a holder without one ends up empty and does not
    // keep its earlier rows.
    statistika.Clear();
    const CBoCasovyStav* stav = statistika.GetStav();
    if (!stav || !stav->GetDataRef())
        return;
    std::vector<CDaoStavStatRow> radky;
    data<CDaoZulpasDataFirma>(*stav).LoadStavStat(stav->GetFirma(), radky);
    for (const CDaoStavStatRow& r : radky) {
        CAoStavStat::Hodnoty h;
        // These three groups are filled by position. The last three codes undo the unsigned casts
        // made in statRow.
        h.kody = {r.stat_vlast,         r.stat_mzak,          r.stat_limd,         r.stat_ksml,
                  qint16(r.stat_okres), qint16(r.stat_kzam5), qint16(r.stat_prfor)};
        h.texty = {r.stat_nuts, r.stat_utvar, r.stat_nace, r.stat_okec, r.stat_icz};
        h.rozpocet = {r.rozpoc_zam, r.rozpoc_plat, r.rozpoc_mimo};
        statistika.SetAll(false, quint16(r.rok), h);
    }
}

void ZapisStavStat(CBoCasovyStav* stav, Operace operace, const CAoStavStat& row)
{
    zapis(stav, operace,
          Zapisy{&CDaoZulpasDataFirma::InsertStavStat, &CDaoZulpasDataFirma::UpdateStavStat,
                 &CDaoZulpasDataFirma::DeleteStavStat, &CDaoZulpasDataFirma::SaveStavStat},
          statRow(row));
}

void LoadStavOzp(CBoStavZps& ozp)
{
    ozp.Clear();
    const CBoCasovyStav* stav = ozp.GetStav();
    if (!stav || !stav->GetDataRef())
        return;
    std::map<qint16, CDaoStavOzpRok> roky;
    data<CDaoZulpasDataFirma>(*stav).LoadStavOzp(stav->GetFirma(), roky);
    // The map hands over the years in ascending order. Within a year the working time items go in
    // first and the totals last, under working time 0, the value that tells NacistRadek that the
    // record is the year's totals.
    for (const auto& [rok, radky] : roky) {
        for (const auto& [doba, radek] : radky.doby)
            ozp.NacistRadek(false, quint16(rok), doba, ozpHodnoty(radek));
        ozp.NacistRadek(false, quint16(rok), 0, ozpHodnoty(radky.souhrn));
    }
}

void ZapisStavOzp(CBoCasovyStav* stav, Operace operace, const CAoStavZpsSum& row)
{
    zapis(stav, operace,
          Zapisy{&CDaoZulpasDataFirma::InsertStavOzpSum, &CDaoZulpasDataFirma::UpdateStavOzpSum,
                 &CDaoZulpasDataFirma::DeleteStavOzpSum, &CDaoZulpasDataFirma::SaveStavOzpSum},
          souhrnRow(row));
}

// Two records go to the operation: the first holds the year and the second the working time with
// its values. Their types are equal, so swapping them would compile and mix up the key.
void ZapisStavOzpObdobi(CBoCasovyStav* stav, Operace operace, quint16 rok, const CAoStavZpsSPD& row)
{
    zapis(stav, operace,
          Zapisy{&CDaoZulpasDataFirma::InsertStavOzpDoba, &CDaoZulpasDataFirma::UpdateStavOzpDoba,
                 &CDaoZulpasDataFirma::DeleteStavOzpDoba, &CDaoZulpasDataFirma::SaveStavOzpDoba},
          souhrnRoku(rok), dobaRow(row));
}

// Needs a state with a data set, as the reference is used without a test. The holidays are added
// to the configuration and what it already holds is not cleared here.
void LoadSvatky(const CBoCasovyStav& stav, CAoStavKonfig& konfig)
{
    std::vector<CDaoSvatekRow> svatky;
    data<CDaoZulpasDataFirma>(stav).LoadSvatky(stav.GetFirma(), svatky);
    for (const CDaoSvatekRow& svatek : svatky)
        konfig.AddSvatek(svatek.datum, svatek.velikonoce);
}

void InsertStavMessage(CBoCasovyStav& stav, const CAoStavMessage& m)
{
    // Takes the data set from ZapisStavu and not through zapis, so there is no quiet skip for a
    // null state: the caller passes a reference to an existing one.
    DataCast<CDaoZulpasDataFirma>(&ZapisStavu(stav))
        ->InsertStavMessage(stav.GetFirma(), m.cislo, m.platnost, m.typ_mssg, m.plati_od,
                            m.plati_do, m.msg_title, m.msg_text, m.uzivatel_id);
}

void UpdateStavMessage(CBoCasovyStav& stav, const CAoStavMessage& m)
{
    DataCast<CDaoZulpasDataFirma>(&ZapisStavu(stav))
        ->UpdateStavMessage(stav.GetFirma(), m.cislo, m.platnost, m.typ_mssg, m.plati_od,
                            m.plati_do, m.msg_title, m.msg_text, m.uzivatel_id);
}

void DeleteStavMessage(CBoCasovyStav& stav, const CAoStavMessage& m)
{
    // The firm and the number identify the row, so the other values of the message play no part in
    // the delete.
    DataCast<CDaoZulpasDataFirma>(&ZapisStavu(stav))->DeleteStavMessage(stav.GetFirma(), m.cislo);
}

void LoadSestavyVyberVse(const CBoCasovyStav* stav, qint32 uzivatel, CAoSestParamMap& vyber,
                         CAoSestParamMap& vyber8)
{
    // Without a data set both maps stay as the caller passed them; they are not emptied here.
    if (stav && stav->GetDataRef())
        data<CDaoZulpasDataSestavy>(*stav).LoadSestavy(stav->GetFirma(), uzivatel, vyber, vyber8);
}

void LoadSestavyVyber(const CBoCasovyStav* stav, qint32 uzivatel, quint16 kodLst,
                      CAoSestParamMap& vyber, CAoSestParamMap& vyber8)
{
    if (stav && stav->GetDataRef())
        data<CDaoZulpasDataSestavy>(*stav).LoadSestava(stav->GetFirma(), uzivatel, kodLst, vyber,
                                                       vyber8);
}

void SaveUzivatelPoznamka(const CBoCasovyStav* stav, qint32 uzivatel, const QString& poznamka)
{
    // A user object on its own (no period state, or one without a data set) keeps the note
    // in memory only.
    if (stav && stav->GetDataRef())
        data<CDaoZulpasDataFirma>(*stav).SaveUzivatelPoznamka(stav->GetFirma(), uzivatel, poznamka);
}

} // namespace StavTabulky

void ZapisVeScope(CBoCasovyStav* stav, const std::function<void()>& zapis)
{
    // With no state or no data set there is no transaction to open, yet the function still runs,
    // so that changes it makes in memory take place.
    CDaoZulpasData* d = stav ? stav->GetDataRef() : nullptr;
    if (!d) {
        zapis();
        return;
    }
    // The guard must exist before the first write and Commit must come after the last. An
    // exception from zapis skips Commit, and the guard's destructor then ends the scope
    // uncommitted while the exception travels on to the caller.
    CDaoTransScopeGuard scope(DataCast<CDaoZulpasDataZaklad>(d)->GetTransScope());
    zapis();
    scope.Commit();
}
