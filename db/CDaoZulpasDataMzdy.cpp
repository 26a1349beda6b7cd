// Table MZDA: the wage items of the employment relations' months.

#include "common/CBoMzdaS.h"
#include "db/CBoMzdyStrojPrijemce.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/MzdaRadek.h"
#include "db/RadkyPracovnika.h"
#include "db/recordsets/MesicniPolozkyRecordsets.h"

namespace {

// The codes that do not keep an employee active: the relation's month parameters, settled
// bases, average-earnings additions, the cost distribution and the yearly counters.
constexpr const char* kNeaktivniKodyMzdy =
    "[kod] NOT IN (6000,6001,6002,6003,6004,6005,6020,6021,6022,6023,6050,6051,6052,6053,6054,"
    "6055,6056,6060,6061,6062,6063,6064,6070,6071,6072,6030,6015,6016,6017,6018,6019)";

// Single-row and batch inserts, keyed updates and deletes share this one binding of CBoMzdaS to
// MZDA. The deletes by firm, month or code further down build their conditions by column name
// instead.
const auto& mzdy()
{
    return TabulkaRadku<CBoMzdaS, VazbaMzdy, "MZDA">();
}

// Expects an opened recordset, passes on the rows from the current one to the end, each under its
// employment relation number, and closes it. With no rows, `stroj` receives nothing.
void predejRadky(CDaoMzda& rs, CBoMzdyStrojPrijemce& stroj)
{
    for (; !rs.IsEOF(); rs.MoveNext())
        stroj.AddMzdaPomer(quint16(rs.m_cislo_pp), MzdaZRadku(rs));
    rs.Close();
}

} // namespace

void CDaoZulpasDataPracovnik::LoadMzda(qint32 firma, qint32 pracovnik, quint16 mesic,
                                       CBoMzdyStrojPrijemce& stroj)
{
    // When the check reports no rows for the employee and month, the recordset is not opened and
    // `stroj` stays as it was.
    if (BezRadkuPracovnika(GetDatabase(), "MZDA", "pracovnik_id", firma, pracovnik, mesic))
        return;
    CDaoMzda rs(&GetDatabase());
    OpenByPracovnikMesic(rs, firma, pracovnik, mesic);
    predejRadky(rs, stroj);
}

void CDaoZulpasDataPracovnik::LoadMzdaDanKody(qint32 firma, qint32 pracovnik, quint16 mesic,
                                              CBoMzdyStrojPrijemce& stroj)
{
    CDaoMzda rs(&GetDatabase());
    // The load is narrowed to the code bounds 3000 and 3027, and the month comes last in this
    // call.
    OpenMzdaByKod(rs, firma, pracovnik, 3000, 3027, mesic);
    predejRadky(rs, stroj);
}

void CDaoZulpasDataPracovnik::InsertMzda(qint32 firma, qint32 pracovnik, quint16 mesic,
                                         quint16 cisloPp, const CBoMzdaS& polozka)
{
    // The key lists the relation number before the month, while the parameters have the month
    // first. Both are quint16, so the compiler would not notice a swap.
    mzdy().Insert(*this, {firma, pracovnik, cisloPp, mesic}, polozka);
}

void CDaoZulpasDataPracovnik::InsertMzdy(qint32 firma, qint32 pracovnik, quint16 mesic,
                                         quint16 cisloPp, std::span<const CBoMzdaS* const> polozky)
{
    // One key serves the whole batch, so all items must belong to the same employee, month and
    // relation.
    mzdy().InsertRadky(*this, {firma, pracovnik, cisloPp, mesic}, polozky);
}

void CDaoZulpasDataPracovnik::UpdateMzda(qint32 firma, qint32 pracovnik, quint16 mesic,
                                         quint16 cisloPp, const CBoMzdaS& polozka)
{
    mzdy().Update(*this, KlicMesicePomeru(firma, pracovnik, cisloPp, mesic), polozka);
}

void CDaoZulpasDataPracovnik::DeleteMzda(qint32 firma, qint32 pracovnik, quint16 mesic,
                                         quint16 cisloPp, const CBoMzdaS& polozka)
{
    mzdy().Delete(*this, KlicMesicePomeru(firma, pracovnik, cisloPp, mesic), polozka);
}

void CDaoZulpasDataPracovnik::DeleteMzdaPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp)
{
    // The key stops before the month, so the relation's items of every month go. DeleteMzdaPrac
    // shortens it once more and takes all the employee's relations.
    mzdy().DeletePodle(*this, {firma, pracovnik, int(cisloPp)});
}

void CDaoZulpasDataPracovnik::DeleteMzdaPrac(qint32 firma, qint32 pracovnik)
{
    mzdy().DeletePodle(*this, {firma, pracovnik});
}

void CDaoZulpasDataPracovnik::DeleteMzdaMesic(qint32 firma, quint16 mesic)
{
    // No employee is given: the month's items disappear for the whole firm.
    CDaoRowMapper(*this).Delete(CDaoMzda(nullptr),
                                CDaoRowValues().Long("firma_id", firma).Word("mesic", mesic));
}

bool CDaoZulpasDataPracovnik::ExistsMzdaOd(qint32 firma, qint32 pracovnik, quint16 mesic)
{
    CDaoRowFilter filtr(CDaoRowValues().Long("firma_id", firma).Long("pracovnik_id", pracovnik));
    // An employee whose only rows from `mesic` on have codes such as 6001 or 6030 counts as having
    // none; one row with a code outside the list makes the result true.
    filtr.MinShort("mesic", qint16(mesic)).Condition(CDaoSqlText(kNeaktivniKodyMzdy));
    return CDaoRowMapper(*this).Count(CDaoMzda(nullptr), filtr) > 0;
}

// Rewrites every row of the code in the firm, across employees and months. `polozka.kod` serves
// only to select the rows; what is written are the value, rate, the two counts and whatever
// AddNakladyMzdy adds.
void CDaoZulpasDataPracovnik::UpdateMzdaKod(qint32 firma, const CBoMzdaS& polozka)
{
    CDaoRowValues hodnoty;
    hodnoty.Long("hodnota", polozka.hodnota)
        .Long("sazba", polozka.sazba)
        .Long("pocjed", polozka.pocjed)
        .Long("pocdal", polozka.pocdal);
    AddNakladyMzdy(hodnoty, polozka);
    CDaoRowMapper(*this).Update(CDaoMzda(nullptr),
                                CDaoRowValues().Long("firma_id", firma).Word("kod", polozka.kod),
                                hodnoty);
}

void CDaoZulpasDataPracovnik::DeleteMzdaKod(qint32 firma, quint16 kod)
{
    CDaoRowMapper(*this).Delete(CDaoMzda(nullptr),
                                CDaoRowValues().Long("firma_id", firma).Word("kod", kod));
}

void CDaoZulpasDataPracovnik::DeleteMzdaKodInformace(qint32 firma, quint16 kod, quint16 informace)
{
    // `informace` is compared as a whole word, not bit by bit: a call with 1 leaves a row holding
    // 3.
    CDaoRowMapper(*this).Delete(
        CDaoMzda(nullptr),
        CDaoRowValues().Long("firma_id", firma).Word("kod", kod).Word("informace", informace));
}

void CDaoZulpasDataPracovnik::DeleteMzdaKodOdkud(qint32 firma, quint16 kod, quint8 odkud)
{
    // Takes the rows whose `odkud` equals the argument; DeleteMzdaKodJinyOdkud is the counterpart
    // that spares them.
    CDaoRowMapper(*this).Delete(
        CDaoMzda(nullptr),
        CDaoRowValues().Long("firma_id", firma).Word("kod", kod).Byte("odkud", odkud));
}

void CDaoZulpasDataPracovnik::DeleteMzdaKodOdkudInformace(qint32 firma, quint16 kod, quint8 odkud,
                                                          quint16 informace)
{
    CDaoRowMapper(*this).Delete(CDaoMzda(nullptr), CDaoRowValues()
                                                       .Long("firma_id", firma)
                                                       .Word("kod", kod)
                                                       .Byte("odkud", odkud)
                                                       .Word("informace", informace));
}

void CDaoZulpasDataPracovnik::DeleteMzdaKodJinyOdkud(qint32 firma, quint16 kod, quint8 odkud)
{
    CDaoRowFilter filtr(CDaoRowValues().Long("firma_id", firma).Word("kod", kod));
    // CDaoRowValues expresses equality only, so the exclusion needs a filter. With `odkud` 2, the
    // code's rows holding 1 or 3 are deleted and those holding 2 stay.
    filtr.NotLong("odkud", odkud);
    CDaoRowMapper(*this).Delete(CDaoMzda(nullptr), filtr);
}

void CDaoZulpasDataPracovnik::DeleteMzdaKodJinyOdkudInformace(qint32 firma, quint16 kod,
                                                              quint8 odkud, quint16 informace)
{
    CDaoRowFilter filtr(CDaoRowValues().Long("firma_id", firma).Word("kod", kod));
    // Both conditions must hold. With `odkud` 2 and `informace` 4, a row with 1 and 4 goes, while
    // rows with 2 and 4 or with 1 and 0 stay.
    filtr.NotLong("odkud", odkud).Equal(CDaoRowValues().Word("informace", informace));
    CDaoRowMapper(*this).Delete(CDaoMzda(nullptr), filtr);
}
