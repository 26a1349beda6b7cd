// Cost-centre budgets: the rows of STRED_ROZPOCET.

#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/DatumRadku.h"
#include "db/StavRows.h"
#include "db/recordsets/CDaoStredRozpocet.h"

namespace {

// The row's columns; the firm comes with each call as the leading key value. The cost
// object's kind, name and validity are the cost object's and not this table's.
struct VazbaRozpoctu
{
    // The writes below use this binding, while LoadStredRozpocet copies its columns by hand, so a
    // new data column has to be added there as well.
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& r) const
    {
        p("rozpocet_id", r.rozpocet_id);
        p("strcinzak_id", r.strcinzak_id);
        p("strcinzak_druh", r.strcinzak_druh);
        p("rok", r.rok);
        p("datum", r.datum);
        p("druh", r.druh);
        p("zmena_kod", r.zmena_kod);
        // The position gives the pairing: `rozp_data[0]` belongs to `rozp_data1` and
        // `rozp_data[14]` to `rozp_data15`. The loop runs to kHodnoty, so the names and that
        // constant must change together.
        static constexpr const char* kData[CDaoStredRozpocetRow::kHodnoty] = {
            "rozp_data1",  "rozp_data2",  "rozp_data3",  "rozp_data4",  "rozp_data5",
            "rozp_data6",  "rozp_data7",  "rozp_data8",  "rozp_data9",  "rozp_data10",
            "rozp_data11", "rozp_data12", "rozp_data13", "rozp_data14", "rozp_data15"};
        for (int i = 0; i < CDaoStredRozpocetRow::kHodnoty; ++i)
            p(kData[i], r.rozp_data[size_t(i)]);
        p("poznamka", r.poznamka);
    }
};

const auto& rozpocty()
{
    return TabulkaRadku<CDaoStredRozpocetRow, VazbaRozpoctu, "STRED_ROZPOCET">();
}

// Identifies a budget row by firm and `rozpocet_id` alone; the cost object and year are plain data
// that an update may change.
CDaoRowValues klic(qint32 firma, const CDaoStredRozpocetRow& radek)
{
    return CDaoRowValues().Long("firma_id", firma).Long("rozpocet_id", radek.rozpocet_id);
}

} // namespace

void CDaoZulpasDataFirma::LoadStredRozpocet(qint32 firma,
                                            std::vector<CDaoStredRozpocetRow>& rozpocet)
{
    CDaoStredRozpocet rs(&GetDatabase());
    OpenByFirma(rs, firma);
    // The list is replaced, not extended. It is emptied only after the open, so an exception there
    // leaves the caller's rows as they were.
    rozpocet.clear();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CDaoStredRozpocetRow radek;
        radek.rozpocet_id = rs.m_rozpocet_id;
        radek.strcinzak_id = rs.m_strcinzak_id;
        radek.rok = quint16(rs.m_rok);
        radek.datum = DatumRadku(rs.m_datum);
        radek.druh = rs.m_druh;
        radek.zmena_kod = quint16(rs.m_zmena_kod);
        // Lets the separately named recordset members be copied by index, in the same order as the
        // names in VazbaRozpoctu. The list must have at least kHodnoty entries, or the loop would
        // read past its end.
        const qint32* data[] = {&rs.m_rozp_data1,  &rs.m_rozp_data2,  &rs.m_rozp_data3,
                                &rs.m_rozp_data4,  &rs.m_rozp_data5,  &rs.m_rozp_data6,
                                &rs.m_rozp_data7,  &rs.m_rozp_data8,  &rs.m_rozp_data9,
                                &rs.m_rozp_data10, &rs.m_rozp_data11, &rs.m_rozp_data12,
                                &rs.m_rozp_data13, &rs.m_rozp_data14, &rs.m_rozp_data15};
        for (int i = 0; i < CDaoStredRozpocetRow::kHodnoty; ++i)
            radek.rozp_data[size_t(i)] = *data[i];
        radek.poznamka = rs.m_poznamka;
        rozpocet.push_back(std::move(radek));
    }
}

// Chooses by the row's presence: with no row for the firm and id the count is 0 and the row is
// inserted; saving the same id again counts 1 and updates it.
void CDaoZulpasDataFirma::SaveStredRozpocet(qint32 firma, const CDaoStredRozpocetRow& radek)
{
    CDaoStredRozpocet table(nullptr);
    if (CDaoRowMapper(*this).Count(table, klic(firma, radek)) <= 0)
        InsertStredRozpocet(firma, radek);
    else
        UpdateStredRozpocet(firma, radek);
}

void CDaoZulpasDataFirma::InsertStredRozpocet(qint32 firma, const CDaoStredRozpocetRow& radek)
{
    // Commit comes last, so an exception from the insert leaves the method with the scope
    // uncommitted. The update and the delete follow the same pattern.
    CDaoScopeGuard scope(GetTransScope());
    rozpocty().Insert(*this, {firma}, radek);
    scope.Commit();
}

void CDaoZulpasDataFirma::UpdateStredRozpocet(qint32 firma, const CDaoStredRozpocetRow& radek)
{
    CDaoScopeGuard scope(GetTransScope());
    rozpocty().Update(*this, {firma}, radek);
    scope.Commit();
}

void CDaoZulpasDataFirma::DeleteStredRozpocet(qint32 firma, const CDaoStredRozpocetRow& radek)
{
    CDaoScopeGuard scope(GetTransScope());
    // The list holds only the firm; the id of the row to delete comes from `radek`.
    rozpocty().Delete(*this, {firma}, radek);
    scope.Commit();
}
