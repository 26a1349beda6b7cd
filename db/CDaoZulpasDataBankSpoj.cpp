// Bank connections of employees and organisations (table BANK_SPOJ).

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "db/CBoOtevrenyPracovnik.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasData.h"
#include "db/DataServiceHelpers.h"
#include "db/RadkyPracovnika.h"
#include "db/recordsets/FirmaRecordsets.h"

namespace {

void Nastav(QString* vystup, const QString& hodnota)
{
    if (vystup)
        *vystup = hodnota;
}

// The bank texts read through `rs`, which the loaders reuse for all their rows.
qint32 BankaTexty(CDaoZulpasData& data, CDaoOrganizace& rs, qint32 firma, qint32 banka,
                  QString* ico, QString* zkratka, QString* nazevMisto, QString* misto)
{
    data.OpenByOrg(rs, firma, banka);
    if (rs.IsEOF())
        return 0;
    Nastav(ico, rs.m_ico_kod);
    Nastav(zkratka, rs.m_zkratka);
    Nastav(nazevMisto, rs.m_misto.isEmpty() ? rs.m_nazev : rs.m_nazev + u' ' + rs.m_misto);
    CAoAdresa adresa;
    if (data.LoadAdresaOrgPolozky(firma, banka, adresa) == 0)
        return 0;
    const QString& text = !adresa.nazev_posty.isEmpty() ? adresa.nazev_posty
                          : !adresa.cast_obce.isEmpty() ? adresa.cast_obce
                                                        : adresa.obec;
    Nastav(misto, text);
    rs.Close();
    return banka;
}

// The connection of the recordset's first row into `spojeni`; false when there is none.
bool CtiSpojeni(CDaoZulpasData& data, CDaoBankSpoj& rs, qint32 firma, CAoBankSpojeni* spojeni)
{
    if (rs.IsEOF())
        return false;
    if (!spojeni)
        return true;
    spojeni->bspoj_id = rs.m_bspoj_id;
    spojeni->SetUcet(rs.m_ucet, rs.m_ustav, rs.m_varsymb, rs.m_konsymb, rs.m_specsymb);
    spojeni->banka_id = data.GetLongOrDefault(rs, rs.m_banka_id, 0);
    spojeni->org_id = data.GetLongOrDefault(rs, rs.m_org_id, 0);
    data.GetBankaTexty(firma, spojeni->banka_id, nullptr, &spojeni->zkratka_banky,
                       &spojeni->nazev_banky, &spojeni->misto_banky);
    return true;
}

void NastavUcet(CDaoBankSpoj& rs, const CAoBankSpojeni& spojeni)
{
    rs.m_ucet = spojeni.ucet;
    rs.m_ustav = spojeni.ustav;
    rs.m_varsymb = spojeni.varsymb;
    rs.m_konsymb = spojeni.konsymb;
    rs.m_specsymb = spojeni.specsymb;
}

// Inserts the connection of an employee (`org` 0) or of an organisation.
qint32 VlozSpojeni(CDaoZulpasData& data, qint32 firma, qint32 pracovnik, qint32 org,
                   const CAoBankSpojeni& spojeni)
{
    CDaoBankSpoj rs(&data.GetDatabase());
    return InsertRowWithId(data, rs, rs.m_bspoj_id, [&] {
        rs.m_firma_id = firma;
        NastavVlastnika(rs, rs.m_pracovnik_id, rs.m_org_id, pracovnik, org);
        NastavUcet(rs, spojeni);
        data.SetLongOrNull(rs, rs.m_banka_id, spojeni.banka_id, 0);
    });
}

// The account columns in the order the updates set them; the bank id is written as a number.
CDaoRowValues Sloupce(const CAoBankSpojeni& spojeni)
{
    CDaoRowValues values;
    values.Text(QStringLiteral("ucet"), spojeni.ucet)
        .Text(QStringLiteral("ustav"), spojeni.ustav)
        .Text(QStringLiteral("varsymb"), spojeni.varsymb)
        .Text(QStringLiteral("konsymb"), spojeni.konsymb)
        .Long(QStringLiteral("banka_id"), spojeni.banka_id)
        .Text(QStringLiteral("specsymb"), spojeni.specsymb);
    return values;
}

CAoBankSpojeni Spojeni(qint32 bspoj, const QString& ucet, const QString& ustav,
                       const QString& varsymb, const QString& konsymb, const QString& specsymb,
                       qint32 banka)
{
    CAoBankSpojeni spojeni;
    spojeni.bspoj_id = bspoj;
    spojeni.SetUcet(ucet, ustav, varsymb, konsymb, specsymb);
    spojeni.banka_id = banka;
    return spojeni;
}

} // namespace

qint32 CDaoZulpasData::GetBankaTexty(qint32 firma, qint32 banka, QString* ico, QString* zkratka,
                                     QString* nazevMisto, QString* misto)
{
    if (banka == 0) {
        for (QString* vystup : {ico, zkratka, nazevMisto, misto})
            Nastav(vystup, {});
        return 0;
    }
    CDaoOrganizace rs(&GetDatabase());
    return BankaTexty(*this, rs, firma, banka, ico, zkratka, nazevMisto, misto);
}

void CDaoZulpasData::LoadBankSpojPrac(qint32 firma, qint32 pracovnik, CBoOtevrenyPracovnik& stroj)
{
    if (BezRadkuPracovnika(GetDatabase(), "BANK_SPOJ", "pracovnik_id", firma, pracovnik))
        return;
    CDaoBankSpoj rs(&GetDatabase());
    CDaoOrganizace banky(&GetDatabase());
    OpenByPracovnik(rs, firma, pracovnik);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const qint32 banka = GetLongOrDefault(rs, rs.m_banka_id, 0);
        QString zkratka, nazev, misto;
        if (banka != 0)
            BankaTexty(*this, banky, firma, banka, nullptr, &zkratka, &nazev, &misto);
        stroj.AddBankSpojeni(CAoBankSpojeni(rs.m_bspoj_id, rs.m_ucet, rs.m_ustav, rs.m_varsymb,
                                            rs.m_konsymb, rs.m_specsymb, banka, zkratka, nazev,
                                            misto, 0, 0));
    }
}

qint32 CDaoZulpasData::LoadBankSpojOrg(qint32 firma, qint32 org, CAoBankSpojeni* spojeni)
{
    CDaoBankSpoj rs(&GetDatabase());
    OpenByOrg(rs, firma, org);
    return CtiSpojeni(*this, rs, firma, spojeni) ? rs.m_bspoj_id : 0;
}

int CDaoZulpasData::LoadBankSpoj(qint32 firma, qint32 bspoj, CAoBankSpojeni* spojeni)
{
    CDaoBankSpoj rs(&GetDatabase());
    OpenByBspoj(rs, firma, bspoj);
    return CtiSpojeni(*this, rs, firma, spojeni) ? 1 : 0;
}

QString CDaoZulpasData::FormatBankSpojText(qint32 bspoj)
{
    if (bspoj == 0)
        return {};
    CAoBankSpojeni s;
    LoadBankSpoj(GetAktualniFirmaId(), bspoj, &s);
    return CAoBankSpojeni(s.bspoj_id, s.ucet, s.ustav, s.varsymb, s.konsymb, s.specsymb, s.banka_id,
                          s.zkratka_banky, s.nazev_banky, s.misto_banky, 0, s.org_id)
        .FormatUcet();
}

qint32 CDaoZulpasData::InsertBankSpojPrac(qint32 firma, qint32 pracovnik,
                                          const CAoBankSpojeni& spojeni)
{
    return VlozSpojeni(*this, firma, pracovnik, 0, spojeni);
}

qint32 CDaoZulpasData::InsertBankSpojPrac(qint32 firma, const QString& ucet, const QString& ustav,
                                          const QString& varsymb, const QString& konsymb,
                                          const QString& specsymb, qint32 banka)
{
    return InsertBankSpojPrac(firma, 0, Spojeni(0, ucet, ustav, varsymb, konsymb, specsymb, banka));
}

qint32 CDaoZulpasData::InsertBankSpojOrg(qint32 firma, qint32 org, const CAoBankSpojeni& spojeni)
{
    return VlozSpojeni(*this, firma, 0, org, spojeni);
}

void CDaoZulpasData::UpdateBankSpoj(qint32 firma, const CAoBankSpojeni& spojeni,
                                    const CAoBankSpojeni* precteno)
{
    CDaoBankSpoj rs(&GetDatabase());
    CDaoRowMapper(*this).Update(rs, FirmaKlic(firma, QStringLiteral("bspoj_id"), spojeni.bspoj_id),
                                Sloupce(spojeni), ReadColumns(precteno, Sloupce));
}

void CDaoZulpasData::UpdateBankSpoj(qint32 firma, qint32 bspoj, const QString& ucet,
                                    const QString& ustav, const QString& varsymb,
                                    const QString& konsymb, const QString& specsymb, qint32 banka)
{
    UpdateBankSpoj(firma, Spojeni(bspoj, ucet, ustav, varsymb, konsymb, specsymb, banka));
}

void CDaoZulpasData::UpdateBankSpojOrg(qint32 firma, qint32 org, const CAoBankSpojeni& spojeni)
{
    CDaoBankSpoj rs(&GetDatabase());
    CDaoRowMapper(*this).Update(rs, FirmaKlic(firma, QStringLiteral("org_id"), org),
                                Sloupce(spojeni));
}

void CDaoZulpasData::SetBankSpojOrg(qint32 firma, qint32 bspoj, qint32 org)
{
    CDaoBankSpoj rs(&GetDatabase());
    CDaoRowValues values;
    values.Long(QStringLiteral("org_id"), org);
    CDaoRowMapper(*this).Update(rs, FirmaKlic(firma, QStringLiteral("bspoj_id"), bspoj), values);
}

void CDaoZulpasData::SetBankSpojUcet(qint32 firma, qint32 bspoj, const QString& ucet,
                                     const QString& specsymb)
{
    CDaoBankSpoj rs(&GetDatabase());
    CDaoRowValues values;
    values.Text(QStringLiteral("ucet"), ucet).Text(QStringLiteral("specsymb"), specsymb);
    CDaoRowMapper(*this).Update(rs, FirmaKlic(firma, QStringLiteral("bspoj_id"), bspoj), values);
}

void CDaoZulpasData::DeleteBankSpoj(qint32 firma, const CAoBankSpojeni& spojeni)
{
    CDaoBankSpoj rs(&GetDatabase());
    CDaoRowMapper(*this).Delete(rs, FirmaKlic(firma, QStringLiteral("bspoj_id"), spojeni.bspoj_id));
}

void CDaoZulpasData::UpdateBankSpojUcet(qint32 firma, qint32 bspoj, const QString& ucet,
                                        const QString& specsymb)
{
    CDaoBankSpoj rs(&GetDatabase());
    CDaoSqlText prikaz;
    BeginUpdate(rs, prikaz);
    AddSetString(prikaz, QStringLiteral(","), QStringLiteral("[ucet]"), ucet);
    AddSetString(prikaz, {}, QStringLiteral("[specsymb]"), specsymb);
    BeginWhere(prikaz);
    AddWhereLong(prikaz, QStringLiteral(" AND "), QStringLiteral("[firma_id]"), firma);
    AddWhereLong(prikaz, {}, QStringLiteral("[bspoj_id]"), bspoj);
    RunSQL(prikaz);
}
