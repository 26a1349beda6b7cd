// Bank connections of employees and organisations (table BANK_SPOJ).

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "db/CBoOtevrenyPracovnik.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoVazbaRadkuDoplnky.h"
#include "db/CDaoZulpasData.h"
#include "db/DataServiceHelpers.h"
#include "db/RadkyPracovnika.h"
#include "db/recordsets/FirmaRecordsets.h"

namespace {

// A null `vystup` stands for a text the caller did not ask for and is skipped, so the callers
// below hand on their optional pointers untested.
void Nastav(QString* vystup, const QString& hodnota)
{
    if (vystup)
        *vystup = hodnota;
}

// The connection's id and account columns: an update writes the bank id as a number, an insert
// (`BezBankyNull`) no bank as NULL.
template <bool BezBankyNull> struct VazbaUctuSpojeniZapisu
{
    template <class P, class R> void operator()(P& p, R& s) const
    {
        // With only the firm given as the key in `UpdateBankSpoj`, the row's id has to come from
        // this binding. The names must match the columns of BANK_SPOJ.
        p("bspoj_id", s.bspoj_id);
        p("ucet", s.ucet);
        p("ustav", s.ustav);
        p("varsymb", s.varsymb);
        p("konsymb", s.konsymb);
        // Decided at compile time: the insert goes through `CisloNeboNull`, while updates and
        // reads bind the member itself.
        if constexpr (BezBankyNull)
            CDaoVazbaRadku::CisloNeboNull(p, "banka_id", s.banka_id);
        else
            p("banka_id", s.banka_id);
        p("specsymb", s.specsymb);
    }
};
using VazbaUctuSpojeni = VazbaUctuSpojeniZapisu<false>;

// The same with the owning organisation, as a connection is read.
struct VazbaSpojeni
{
    template <class P, class R> void operator()(P& p, R& s) const
    {
        // Takes the update's binding, so a column added there is read here as well.
        VazbaUctuSpojeni()(p, s);
        p("org_id", s.org_id);
    }
};

// Used for updates and deletes, and for the employee's read. The binding has no `org_id`, so an
// update through it does not name the owner; `SetBankSpojOrg` is the method that changes it.
const auto& bankSpojTabulka()
{
    return TabulkaRadku<CAoBankSpojeni, VazbaUctuSpojeni, "BANK_SPOJ">();
}

// Used where the caller gets the whole connection back, `org_id` included, as `FormatBankSpojText`
// needs it. Do not update through this one: it would write the owner too.
const auto& bankSpojCteni()
{
    return TabulkaRadku<CAoBankSpojeni, VazbaSpojeni, "BANK_SPOJ">();
}

// The bank texts read through `rs`, which the loaders reuse for all their rows.
qint32 BankaTexty(CDaoZulpasData& data, CDaoOrganizace& rs, qint32 firma, qint32 banka,
                  QString* ico, QString* zkratka, QString* nazevMisto, QString* misto)
{
    data.OpenByOrg(rs, firma, banka);
    // An unknown bank leaves all four outputs as the caller had them, unlike bank 0 in
    // `GetBankaTexty`, which empties them.
    if (rs.IsEOF())
        return 0;
    Nastav(ico, rs.m_ico_kod);
    Nastav(zkratka, rs.m_zkratka);
    // The place is joined with a space only when there is one: "Banka" and "Brno" give "Banka
    // Brno", and "Banka" with an empty place stays "Banka".
    Nastav(nazevMisto, rs.m_misto.isEmpty() ? rs.m_nazev : rs.m_nazev + u' ' + rs.m_misto);
    CAoAdresa adresa;
    // By now the first three outputs are filled. Without an address only `misto` stays untouched,
    // and the result is 0 although the bank's row exists.
    if (data.LoadAdresaOrgPolozky(firma, banka, adresa) == 0)
        return 0;
    // The first non-empty text wins: the post office, then the part of the municipality, then the
    // municipality, which may itself be empty. The reference points into `adresa`, so it must be
    // used before that local goes.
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
    // A null `spojeni` turns the call into a test of existence, with neither the row's values nor
    // the bank read.
    if (!spojeni)
        return true;
    bankSpojCteni().Nacti(rs, *spojeni);
    // Must follow the read, which supplies `banka_id`. The result is not tested: a connection
    // without a bank, or with an unknown one, still counts as found.
    data.GetBankaTexty(firma, spojeni->banka_id, nullptr, &spojeni->zkratka_banky,
                       &spojeni->nazev_banky, &spojeni->misto_banky);
    return true;
}

// Inserts the connection of an employee (`org` 0) or of an organisation.
qint32 VlozSpojeni(CDaoZulpasData& data, qint32 firma, qint32 pracovnik, qint32 org,
                   const CAoBankSpojeni& spojeni)
{
    // `pracovnik` and `org` travel as a pair in this order; both are qint32, so swapping them
    // would compile and store the wrong owner.
    return InsertSVlastnikem<"BANK_SPOJ", VazbaUctuSpojeniZapisu<true>>(data, firma,
                                                                        {pracovnik, org}, spojeni);
}

// Packs separate column values for the overloads that take them one by one. The owner and the bank
// texts are not set; the write bindings do not include them.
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

qint32 CDaoZulpasDataFirma::GetBankaTexty(qint32 firma, qint32 banka, QString* ico,
                                          QString* zkratka, QString* nazevMisto, QString* misto)
{
    if (banka == 0) {
        // Bank 0 means no bank: the requested texts are emptied, so values from an earlier call do
        // not linger in the caller's variables.
        for (QString* vystup : {ico, zkratka, nazevMisto, misto})
            Nastav(vystup, {});
        return 0;
    }
    // A single look-up opens its own recordset; `LoadBankSpojPrac` calls `BankaTexty` directly to
    // share one among its rows.
    CDaoOrganizace rs(&GetDatabase());
    return BankaTexty(celek(), rs, firma, banka, ico, zkratka, nazevMisto, misto);
}

void CDaoZulpasDataFirma::LoadBankSpojPrac(qint32 firma, qint32 pracovnik,
                                           CBoOtevrenyPracovnik& stroj)
{
    // When this holds, the method ends before any recordset is built, and `stroj` receives
    // nothing.
    if (BezRadkuPracovnika(GetDatabase(), "BANK_SPOJ", "pracovnik_id", firma, pracovnik))
        return;
    CDaoBankSpoj rs(&GetDatabase());
    rs.SetJenHodnoty(true); // read through the binding alone
    CDaoOrganizace banky(&GetDatabase());
    OpenByPracovnik(rs, firma, pracovnik);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const CAoBankSpojeni s = bankSpojTabulka().Nacti(rs);
        // Declared inside the loop so that each row starts with empty texts; `BankaTexty` may
        // leave them untouched, and the previous row's bank would otherwise show here.
        QString zkratka, nazev, misto;
        // Bank 0 needs no query. The result is ignored, so a connection with an unknown bank is
        // still handed over, with empty texts.
        if (s.banka_id != 0)
            BankaTexty(celek(), banky, firma, s.banka_id, nullptr, &zkratka, &nazev, &misto);
        stroj.AddBankSpojeni(CAoBankSpojeni(s.bspoj_id, s.ucet, s.ustav, s.varsymb, s.konsymb,
                                            s.specsymb, s.banka_id, zkratka, nazev, misto, 0, 0));
    }
}

// Takes the first row the organisation has and returns its id, or 0 when it has none. A null
// `spojeni` asks for the id alone.
qint32 CDaoZulpasDataFirma::LoadBankSpojOrg(qint32 firma, qint32 org, CAoBankSpojeni* spojeni)
{
    CDaoBankSpoj rs(&GetDatabase());
    OpenByOrg(rs, firma, org);
    return CtiSpojeni(celek(), rs, firma, spojeni) ? rs.m_bspoj_id : 0;
}

int CDaoZulpasDataFirma::LoadBankSpoj(qint32 firma, qint32 bspoj, CAoBankSpojeni* spojeni)
{
    CDaoBankSpoj rs(&GetDatabase());
    OpenByBspoj(rs, firma, bspoj);
    return CtiSpojeni(celek(), rs, firma, spojeni) ? 1 : 0;
}

QString CDaoZulpasDataFirma::FormatBankSpojText(qint32 bspoj)
{
    // Id 0 means no connection and gives an empty text without a query.
    if (bspoj == 0)
        return {};
    CAoBankSpojeni s;
    // Looks in the current firm, as the caller names none. An id without a row leaves `s` as
    // constructed, and that is what gets formatted.
    LoadBankSpoj(GetAktualniFirmaId(), bspoj, &s);
    return CAoBankSpojeni(s.bspoj_id, s.ucet, s.ustav, s.varsymb, s.konsymb, s.specsymb, s.banka_id,
                          s.zkratka_banky, s.nazev_banky, s.misto_banky, 0, s.org_id)
        .FormatUcet();
}

qint32 CDaoZulpasDataFirma::InsertBankSpojPrac(qint32 firma, qint32 pracovnik,
                                               const CAoBankSpojeni& spojeni)
{
    return VlozSpojeni(celek(), firma, pracovnik, 0, spojeni);
}

qint32 CDaoZulpasDataFirma::InsertBankSpojPrac(qint32 firma, const QString& ucet,
                                               const QString& ustav, const QString& varsymb,
                                               const QString& konsymb, const QString& specsymb,
                                               qint32 banka)
{
    // Stores a connection with neither owner, both ids being 0. The connection's own id is 0 too,
    // as the row does not exist yet.
    return InsertBankSpojPrac(firma, 0, Spojeni(0, ucet, ustav, varsymb, konsymb, specsymb, banka));
}

qint32 CDaoZulpasDataFirma::InsertBankSpojOrg(qint32 firma, qint32 org,
                                              const CAoBankSpojeni& spojeni)
{
    return VlozSpojeni(celek(), firma, 0, org, spojeni);
}

void CDaoZulpasDataFirma::UpdateBankSpoj(qint32 firma, const CAoBankSpojeni& spojeni,
                                         const CAoBankSpojeni* precteno)
{
    // The key is the firm given here and the `bspoj_id` held by `spojeni`, so the object must
    // carry the id of its stored row.
    bankSpojTabulka().Update(*this, {firma}, spojeni, precteno);
}

void CDaoZulpasDataFirma::UpdateBankSpoj(qint32 firma, qint32 bspoj, const QString& ucet,
                                         const QString& ustav, const QString& varsymb,
                                         const QString& konsymb, const QString& specsymb,
                                         qint32 banka)
{
    // The built object has no owner set, which does no harm because the binding leaves `org_id`
    // out. `precteno` is not supplied on this path.
    UpdateBankSpoj(firma, Spojeni(bspoj, ucet, ustav, varsymb, konsymb, specsymb, banka));
}

void CDaoZulpasDataFirma::UpdateBankSpojOrg(qint32 firma, qint32 org, const CAoBankSpojeni& spojeni)
{
    CDaoBankSpoj rs(&GetDatabase());
    // The id is named twice, as the object's member and as the column; the two must stay the same
    // field.
    ZmenRadkyOrganizace(celek(), rs, bankSpojTabulka(), firma, org, spojeni,
                        &CAoBankSpojeni::bspoj_id, QStringLiteral("bspoj_id"));
}

void CDaoZulpasDataFirma::SetBankSpojOrg(qint32 firma, qint32 bspoj, qint32 org)
{
    UpdateSloupce<"BANK_SPOJ", "org_id">(*this, {firma, bspoj}, org);
}

void CDaoZulpasDataFirma::SetBankSpojUcet(qint32 firma, qint32 bspoj, const QString& ucet,
                                          const QString& specsymb)
{
    // The values follow the order of the column names in the template arguments. Both are strings,
    // so a swap would compile and store each in the other's column.
    UpdateSloupcu<"BANK_SPOJ", "ucet", "specsymb">(*this, {firma, bspoj}, ucet, specsymb);
}

void CDaoZulpasDataFirma::DeleteBankSpoj(qint32 firma, const CAoBankSpojeni& spojeni)
{
    bankSpojTabulka().Delete(*this, {firma}, spojeni);
}

void CDaoZulpasDataFirma::UpdateBankSpojUcet(qint32 firma, qint32 bspoj, const QString& ucet,
                                             const QString& specsymb)
{
    CDaoBankSpoj rs(&GetDatabase());
    CDaoSqlText prikaz;
    BeginUpdate(rs, prikaz);
    // The separator is written after the item, so each item but the last carries one and the last
    // gets an empty one. A column added at the end needs "," put on the one before it; the
    // conditions below follow the same rule with " AND ".
    AddSetString(prikaz, QStringLiteral(","), QStringLiteral("[ucet]"), ucet);
    AddSetString(prikaz, {}, QStringLiteral("[specsymb]"), specsymb);
    BeginWhere(prikaz);
    AddWhereLong(prikaz, QStringLiteral(" AND "), QStringLiteral("[firma_id]"), firma);
    AddWhereLong(prikaz, {}, QStringLiteral("[bspoj_id]"), bspoj);
    RunSQL(prikaz);
}
