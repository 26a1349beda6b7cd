// Collecting media (SBERNE_MEDIUM, read through VYBERSBMEDIA with their report-list entries)
// and their fee rows (POPLATKY).

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPoplatek.h"
#include "common/CAoSberneMedium.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/TextUtils.h"
#include "db/CDaoRadkyPodle.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/MediaSluzby.h"
#include "db/MediaVazby.h"
#include "db/MzdaRadek.h"
#include "db/recordsets/CiselnikRecordsets.h"
#include "db/recordsets/MediaRecordsets.h"

namespace {

// Loads, stores and deletes a firm's collecting media and their fee rows, and gives a medium
// without a payee an organisation of its own. The media methods take the firm from celek() through
// MediaFirma, while the fee methods with a firma parameter work on the firm they are given. Rows
// of the saved query become records in NactiMedium. Loading media can also write: a record whose
// prijem_id is 0 goes to CreatePrijemceMedia. The Vazba templates name the POPLATKY columns once,
// so that reads, inserts and updates share one mapping.
constexpr qint32 kDruhLstSberne = 2;
constexpr quint8 kDruhPrijemce = 8;
constexpr quint16 kKodNezadano = 512;
const QString kRazeni = QStringLiteral("trideni, nazev, kod_lst");

// The row of the saved query into the record: everything but the bank texts and fee table.
void NactiMedium(const CDaoVyberSBMedia& rs, CAoSberneMedium& m)
{
    sbernaMedia().Nacti(rs, m);
    m.nazev = rs.m_nazev;
    m.exp_cesta = rs.m_exp_cesta;
    m.soubor = rs.m_soubor;
    // The one text column holds both file names, split by a newline: "a.txt\nb.txt" gives a.txt in
    // soubor1 and b.txt in soubor2.
    m.soubor1 = GetSubString(rs.m_soubor, 0, u'\n');
    m.soubor2 = GetSubString(rs.m_soubor, 1, u'\n');
}

// Bank code and account number of a connection; both empty when it does not exist.
void TextySpojeni(CDaoZulpasData& data, qint32 firma, qint32 bspoj, QString& ustav, QString& ucet)
{
    CAoBankSpojeni spojeni;
    // Id 0 means no connection. The record then stays as constructed, and the assignments below
    // still overwrite whatever the caller's strings held.
    if (bspoj != 0)
        data.LoadBankSpoj(firma, bspoj, &spojeni);
    ustav = spojeni.ustav;
    ucet = spojeni.ucet;
}

CDaoRowValues KlicSbernehoMedia(qint32 firma, qint32 medium)
{
    return CDaoRowValues().Long("firma_id", firma).Long("smedium_id", medium);
}

// A fee row's columns: its natural key (the schema gives the table none: the firm, the start,
// the band's amount and the medium, as CAoPoplatek keeps them) and its values.
template <class P, class R> void VazbaKlicePoplatku(P& p, R& r)
{
    p("platnost_od", r.platnost_od);
    p("castka_do", r.castka_do);
    p("smedium_id", r.smedium_id);
}

template <class P, class R> void VazbaHodnotPoplatku(P& p, R& r)
{
    p("sazba", r.sazba);
    p("castka_dalsi", r.castka_dalsi);
}

// A new fee row of a firm; its end is not written.
struct NovyPoplatek
{
    // The firm is carried beside the record because CAoPoplatek has no field for it in these
    // mappings.
    qint32 firma = 0;
    CAoPoplatek poplatek;
};

struct VazbaNovehoPoplatku
{
    // A platnost_do set in the record is not stored by an insert; only VazbaZmenyPoplatku writes
    // that column.
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("firma_id", r.firma);
        VazbaKlicePoplatku(p, r.poplatek);
        VazbaHodnotPoplatku(p, r.poplatek);
    }
};

// What an update of a fee row writes.
struct VazbaZmenyPoplatku
{
    // The key columns are left out, so an update cannot move a row to another start, band or
    // medium; that takes a delete and an insert.
    template <class P, class R> void operator()(P& p, R& r) const
    {
        VazbaHodnotPoplatku(p, r);
        p("platnost_do", r.platnost_do);
    }
};

// A fee row read, every column but the firm.
struct VazbaPoplatku
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        VazbaKlicePoplatku(p, r);
        VazbaHodnotPoplatku(p, r);
        p("platnost_do", r.platnost_do);
    }
};

// The values of a fee row's natural key; the firm's fee rows of a medium.
QVariantList KlicPoplatku(qint32 firma, const CAoPoplatek& poplatek)
{
    // The values are matched by position with the column list in poplatkyPodleKlice, so both must
    // keep the same order.
    return {firma, HodnotaDatumu(poplatek.platnost_od), poplatek.castka_do, poplatek.smedium_id};
}

template <class Vazba> const auto& poplatkyPodleKlice()
{
    return RadkyPodle<CAoPoplatek, Vazba, "POPLATKY",
                      "firma_id platnost_od castka_do smedium_id">();
}

// The shorter key selects all fee rows of one medium, for loading them and for deleting them with
// the medium.
const auto& poplatkyMedia()
{
    return RadkyPodle<CAoPoplatek, VazbaPoplatku, "POPLATKY", "firma_id smedium_id">();
}

} // namespace

// Fills the map for the logged-in user, with bank texts and fees. The bank texts are set before
// the record is copied into the map; the payee and the fees are added to the stored copy.
void CDaoZulpasDataMedia::LoadSbernaMedia(std::map<qint32, CAoSberneMedium>& media)
{
    media.clear();
    const qint32 firma = MediaFirma(celek());
    CDaoVyberSBMedia rs(&GetDatabase());
    OpenVyberByUzivatel(rs, firma, MediaUzivatel(celek()), kRazeni);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoSberneMedium medium;
        NactiMedium(rs, medium);
        TextySpojeni(celek(), firma, medium.bezny_bkspoj_id, medium.bezny_ustav, medium.bezny_ucet);
        TextySpojeni(celek(), firma, medium.debet_bkspoj_id, medium.debet_ustav, medium.debet_ucet);
        // The map is ordered by smedium_id, so kRazeni does not order the result. It decides which
        // row wins when a medium comes twice: the first one, and later ones are skipped before any
        // payee or fee work.
        const auto [it, inserted] = media.emplace(medium.smedium_id, medium);
        if (!inserted)
            continue;
        if (it->second.prijem_id == 0)
            CreatePrijemceMedia(firma, it->second);
        LoadSbernePoplatky(it->first, it->second);
    }
}

// Unlike LoadSbernaMedia, this covers the media of the whole firm and fills neither the bank texts
// nor the fee table.
void CDaoZulpasDataMedia::LoadSbernaMediaFirmy(std::map<qint32, CAoSberneMedium>& media)
{
    media.clear();
    const qint32 firma = MediaFirma(celek());
    const qint32 uzivatel = MediaUzivatel(celek());
    CDaoVyberSBMedia rs(&GetDatabase());
    OpenByFirma(rs, firma, QStringLiteral("firma_id, smedium_id, kod_lst"));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // A medium is seen once for each user who has its report-list row; the logged-in
        // user's row gives the export folder where there is one.
        const auto it = media.find(rs.m_smedium_id);
        // With user 5 logged in and rows of users 3, 5 and 7 for one medium, row 3 is stored, row
        // 5 replaces it and row 7 is skipped. Without a row of user 5, the first row stays.
        if (it != media.end() && rs.m_uzivatel_id != uzivatel)
            continue;
        CAoSberneMedium medium;
        NactiMedium(rs, medium);
        media.insert_or_assign(medium.smedium_id, medium);
    }
    // Payees are created only after the rows are settled. Done inside the loop above, a replacing
    // row would bring back prijem_id 0 and a second organisation would be created for the same
    // medium.
    for (auto& [id, medium] : media)
        if (medium.prijem_id == 0)
            CreatePrijemceMedia(firma, medium);
}

// The caller sets smedium_id beforehand. Returns 1 when the medium was found; on 0 the record is
// left untouched. Bank texts and fees are not loaded.
int CDaoZulpasDataMedia::LoadSberneMedium(CAoSberneMedium& medium)
{
    const qint32 firma = MediaFirma(celek());
    CDaoVyberSBMedia rs(&GetDatabase());
    OpenVyberSBMedia(rs, firma, MediaUzivatel(celek()), medium.smedium_id);
    if (rs.IsEOF())
        return 0;
    NactiMedium(rs, medium);
    if (medium.prijem_id == 0)
        CreatePrijemceMedia(firma, medium);
    return 1;
}

qint32 CDaoZulpasDataMedia::InsertSberneMedium(const CAoSberneMedium& m)
{
    const qint32 firma = MediaFirma(celek());
    // Both lambdas capture by reference, so VlozMedium may use them only while this call lasts.
    const auto vloz = [&] { return sbernaMedia().InsertSId(*this, {firma}, m, true); };
    const auto smaz = [&](qint32 id) { sbernaMedia().DeletePodle(*this, {firma, id}); };
    return VlozMedium(celek(), vloz, smaz, m.nazev, m.GetSouborText(), m.exp_cesta, kDruhLstSberne);
}

void CDaoZulpasDataMedia::UpdateSberneMedium(const CAoSberneMedium& m)
{
    const qint32 firma = MediaFirma(celek());
    VlastniRamec(celek(), [&] {
        // Filters made for a medium that was never stored are dropped with any save.
        DeleteRadkyPodle<"FILTR_MEDIA", "firma_id smedium_id">(celek(), {firma, 0});
        sbernaMedia().Update(celek(), {firma}, m);
        // The name, file names and export path are read from the report-list entry, so they are
        // saved there, apart from the medium's own row.
        RenameMediumLst(m.smedium_id, m.nazev, m.GetSouborText(), m.exp_cesta, kDruhLstSberne);
    });
}

void CDaoZulpasDataMedia::SetSberneMediumPrijemce(qint32 firma, qint32 mediumId, qint32 orgId)
{
    VlastniRamec(celek(), [&] {
        // An orgId of 0 is written as NULL, not as the number 0. A record the caller holds in
        // memory is not changed.
        UpdateSloupce<"SBERNE_MEDIUM", "prijem_id">(celek(), {firma, mediumId},
                                                    orgId != 0 ? QVariant(orgId) : QVariant());
    });
}

void CDaoZulpasDataMedia::DeleteSberneMedium(qint32 mediumId)
{
    const qint32 firma = MediaFirma(celek());
    VlastniRamec(celek(), [&] {
        // The report-list entry, filters, fees and details go first and the medium's row last, so
        // that none of them is left naming a deleted medium at any step.
        DeleteMediumLst(mediumId, kDruhLstSberne);
        DeleteRadkyPodle<"FILTR_MEDIA", "firma_id smedium_id">(celek(), {firma, mediumId});
        poplatkyMedia().Delete(*this, {firma, mediumId});
        DeleteRadkyPodle<"DETAIL_MEDIA", "firma_id smedium_id">(*this, {firma, mediumId});
        sbernaMedia().DeletePodle(*this, {firma, mediumId});
    });
}

void CDaoZulpasDataMedia::CreatePrijemceMedia(qint32 firma, CAoSberneMedium& medium)
{
    // The payee takes the place of the firm's own organisation.
    CAoOrganizace vlastni;
    // A firm without its own organisation leaves vlastni as constructed, and the payee then gets
    // that record's misto.
    if (const qint32 vlastniOrg = MediaFirmaOrg(celek()); vlastniOrg != 0)
        LoadOrganizace(firma, vlastniOrg, &vlastni);
    const CAoOrganizace prijemce(kDruhPrijemce, 0, {}, {}, medium.nazev, vlastni.misto, {}, {},
                                 kKodNezadano);
    VlastniRamec(celek(), [&] {
        const qint32 org = InsertOrganizace(firma, false, false, prijemce, qint16(kKodNezadano),
                                            CAoAdresa(), CAoBankSpojeni());
        // On id 0 nothing is linked and prijem_id stays 0, so the next load tries again. Otherwise
        // the record is updated along with the database, and the caller need not reload it.
        if (org != 0) {
            SetBankSpojOrg(firma, medium.bezny_bkspoj_id, org);
            SetSberneMediumPrijemce(firma, medium.smedium_id, org);
            medium.prijem_id = org;
        }
    });
}

void CDaoZulpasDataMedia::LoadSbernePoplatky(qint32 mediumId, CAoSberneMedium& medium)
{
    CBoPoplatky& poplatky = medium.GetPoplatky();
    // Cleared first, so that loading into a record already filled does not add its bands twice.
    poplatky.Clear();
    CDaoPoplatek rs(&GetDatabase());
    poplatkyMedia().Open(celek(), rs, {MediaFirma(celek()), mediumId});
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const CAoPoplatek r = poplatkyMedia().Nacti(rs);
        // The two tests are independent: a row may give a further step, a band, both or neither.
        // In the 2002 scale, castka_do 200 with rate 1200 gives a band, while castka_do 0 with
        // castka_dalsi 50000 gives only the further step.
        if (r.castka_dalsi != 0)
            poplatky.SetDalsi(r.platnost_od, r.platnost_do, r.castka_dalsi, r.sazba);
        if (r.castka_do != 0)
            poplatky.AddHranice(r.platnost_od, r.platnost_do, r.castka_do, r.sazba);
    }
}

// Appends the rows as stored, without clearing the vector. The result counts the rows read by this
// call, not the vector's size.
int CDaoZulpasDataMedia::LoadPoplatky(qint32 firma, qint32 mediumId,
                                      CBoVector<CAoPoplatek>& poplatky)
{
    CDaoPoplatek rs(&GetDatabase());
    poplatkyMedia().Open(*this, rs, {firma, mediumId});
    int pocet = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++pocet)
        poplatky.Add(poplatkyMedia().Nacti(rs));
    return pocet;
}

void CDaoZulpasDataMedia::InsertPoplatek(qint32 firma, const CAoPoplatek& poplatek)
{
    VlastniRamec(celek(), [&] {
        // The key list is empty because the firm is written as a column of NovyPoplatek.
        TabulkaRadku<NovyPoplatek, VazbaNovehoPoplatku, "POPLATKY">().Insert(celek(), {},
                                                                             {firma, poplatek});
    });
}

void CDaoZulpasDataMedia::UpdatePoplatek(qint32 firma, const CAoPoplatek& poplatek)
{
    VlastniRamec(celek(), [&] {
        // The key is taken from the same record as the new values, so platnost_od, castka_do and
        // smedium_id must still be those of the stored row.
        poplatkyPodleKlice<VazbaZmenyPoplatku>().Update(celek(), KlicPoplatku(firma, poplatek),
                                                        poplatek);
    });
}

void CDaoZulpasDataMedia::DeletePoplatek(qint32 firma, const CAoPoplatek& poplatek)
{
    VlastniRamec(celek(), [&] {
        poplatkyPodleKlice<VazbaZmenyPoplatku>().Delete(celek(), KlicPoplatku(firma, poplatek));
    });
}

void CDaoZulpasDataMedia::ScalePoplatkySazba(qint32 firma, qint32 mediumId)
{
    // One statement, so that either every rate of the medium is scaled or none.
    CDaoPoplatek rs(nullptr);
    VlastniRamec(celek(), [&] {
        // Each call multiplies again: a rate of 12 becomes 1200, and a second call would make it
        // 120000. Nothing here records that the scaling was done.
        CDaoRowMapper(celek()).Update(
            rs, KlicSbernehoMedia(firma, mediumId),
            CDaoRowValues().Expression("sazba", QStringLiteral("[sazba]*100")));
    });
}

void CDaoZulpasDataMedia::InsertPoplatky2002(qint32 firma, qint32 mediumId)
{
    CDaoPoplatek rs(nullptr);
    CDaoRowMapper mapper(*this);
    // A medium without fee rows is left without them; the new scale only succeeds an existing one.
    if (mapper.Count(rs, KlicSbernehoMedia(firma, mediumId)) <= 0)
        return;
    struct Radek
    {
        qint32 castkaDo;
        qint32 sazba;
        qint32 castkaDalsi;
    };
    static constexpr Radek kSazebnik2002[] = {
        {200, 1200, 0}, {5000, 2000, 0}, {50000, 2600, 0}, {0, 1000, 50000}};
    VlastniRamec(celek(), [&] {
        // The open rows end the day before the new scale begins.
        CDaoSqlText statement;
        BeginUpdate(rs, statement);
        AddSetDatum(statement, {}, QStringLiteral("[platnost_do]"), InitDatum(2002, 8, 31));
        BeginWhere(statement);
        // The last argument leaves the conditions open for the one appended below, which limits
        // the update to rows without an end; rows already ended keep their date.
        KlicSbernehoMedia(firma, mediumId).ComposeConditions(*this, statement, true);
        statement += QStringLiteral("[platnost_do] IS NULL");
        ExecuteSQL(statement);
        // The inserts must follow the update. The new rows have no end either, so an update run
        // after them would close them on 31 August 2002, a day before they start.
        for (const Radek& radek : kSazebnik2002)
            InsertPoplatek(firma,
                           CAoPoplatek(radek.castkaDo, mediumId, radek.sazba, radek.castkaDalsi,
                                       InitDatum(2002, 9, 1), InitDatumNull()));
    });
}
