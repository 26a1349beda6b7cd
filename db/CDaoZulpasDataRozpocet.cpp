// Cost-centre budgets: the rows of STRED_ROZPOCET.

#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasData.h"
#include "db/DatumRadku.h"
#include "db/StavRows.h"
#include "db/recordsets/CDaoStredRozpocet.h"

namespace {

CDaoRowValues klic(qint32 firma, const CDaoStredRozpocetRow& radek)
{
    return CDaoRowValues().Long("firma_id", firma).Long("rozpocet_id", radek.rozpocet_id);
}

// Every column but the key, in the table's order.
CDaoRowValues hodnoty(const CDaoStredRozpocetRow& radek)
{
    CDaoRowValues v;
    v.Long("strcinzak_id", radek.strcinzak_id)
        .Byte("strcinzak_druh", radek.strcinzak_druh)
        .Word("rok", radek.rok)
        .Date("datum", radek.datum)
        .Byte("druh", radek.druh)
        .Word("zmena_kod", radek.zmena_kod);
    for (int i = 0; i < CDaoStredRozpocetRow::kHodnoty; ++i)
        v.Long(QStringLiteral("rozp_data%1").arg(i + 1), radek.rozp_data[size_t(i)]);
    return v.Text("poznamka", radek.poznamka);
}

} // namespace

void CDaoZulpasData::LoadStredRozpocet(qint32 firma, std::vector<CDaoStredRozpocetRow>& rozpocet)
{
    CDaoStredRozpocet rs(&GetDatabase());
    OpenByFirma(rs, firma);
    rozpocet.clear();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CDaoStredRozpocetRow radek;
        radek.rozpocet_id = rs.m_rozpocet_id;
        radek.strcinzak_id = rs.m_strcinzak_id;
        radek.rok = quint16(rs.m_rok);
        radek.datum = DatumRadku(rs.m_datum);
        radek.druh = rs.m_druh;
        radek.zmena_kod = quint16(rs.m_zmena_kod);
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

void CDaoZulpasData::SaveStredRozpocet(qint32 firma, const CDaoStredRozpocetRow& radek)
{
    CDaoStredRozpocet table(nullptr);
    if (CDaoRowMapper(*this).Count(table, klic(firma, radek)) <= 0)
        InsertStredRozpocet(firma, radek);
    else
        UpdateStredRozpocet(firma, radek);
}

void CDaoZulpasData::InsertStredRozpocet(qint32 firma, const CDaoStredRozpocetRow& radek)
{
    CDaoStredRozpocet table(nullptr);
    CDaoRowMapper(*this, CDaoRowMapper::Scope::Own)
        .Insert(table, klic(firma, radek), hodnoty(radek));
}

void CDaoZulpasData::UpdateStredRozpocet(qint32 firma, const CDaoStredRozpocetRow& radek)
{
    CDaoStredRozpocet table(nullptr);
    CDaoRowMapper(*this, CDaoRowMapper::Scope::Own)
        .Update(table, klic(firma, radek), hodnoty(radek));
}

void CDaoZulpasData::DeleteStredRozpocet(qint32 firma, const CDaoStredRozpocetRow& radek)
{
    CDaoStredRozpocet table(nullptr);
    CDaoRowMapper(*this, CDaoRowMapper::Scope::Own).Delete(table, klic(firma, radek));
}
