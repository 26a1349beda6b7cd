// The report-list entries of media: every medium is also a row of SESTAVY_LST with one
// SESTAVY_ULST row per user (and, for accounting media, one SESTAVY_UDATA row per user).

#include "db/CDaoRadkyPodle.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/MediaSluzby.h"
#include "db/recordsets/FirmaRecordsets.h"
#include "db/recordsets/SestavyRecordsets.h"

#include <set>
#include <vector>

namespace {

// The fixed values of a medium's entry by kind.
struct DruhLst
{
    qint32 od;   // the first code of the kind's range
    qint32 do_;  // the code after the range
    bool ucetni; // accounting media: the data code is the list code, own per-user data rows
};

bool NajdiDruh(qint32 druh, DruhLst& lst)
{
    switch (druh) {
    case 1:
        lst = {17000, 18000, true};
        return true;
    case 2:
        lst = {15000, 16000, false};
        return true;
    case 3:
        lst = {16000, 17000, false};
        return true;
    default:
        return false;
    }
}

// A medium's entries: the firm's rows of the kind for the medium.
template <class Radek, class Vazba> const auto& zaznamyMedia()
{
    return RadkyPodle<Radek, Vazba, "SESTAVY_LST", "firma_id typ_lst subjekt_id">();
}

// The users' rows of an entry.
template <class Radek, class Vazba> const auto& uzivateleZaznamu()
{
    return RadkyPodle<Radek, Vazba, "SESTAVY_ULST", "firma_id kod_lst">();
}

// A medium's entry as it is read: its code and its texts.
struct CtenyLstMedia
{
    quint16 kod_lst = 0;
    QString nazev;
    QString soubor;
};

// The entry's code alone.
struct VazbaKoduLstMedia
{
    template <class P, class R> void operator()(P& p, R& z) const { p("kod_lst", z.kod_lst); }
};

// The texts that a rename writes, cut to their widths.
struct VazbaTextuLstMedia
{
    template <class P, class R> void operator()(P& p, R& z) const
    {
        CDaoVazbaRadku::TextDoSirky(p, "nazev", z.nazev);
        CDaoVazbaRadku::TextDoSirky(p, "soubor", z.soubor);
    }
};

struct VazbaCtenehoLstMedia
{
    template <class P, class R> void operator()(P& p, R& z) const
    {
        VazbaKoduLstMedia()(p, z);
        VazbaTextuLstMedia()(p, z);
    }
};

// The first code of the range that no entry of the firm has; 0 when all are taken.
qint32 VolnyKod(CDaoZulpasData& data, qint32 firma, const DruhLst& lst)
{
    const auto& kody = TabulkaRadku<CtenyLstMedia, VazbaKoduLstMedia, "SESTAVY_LST">();
    CDaoSestavyLst rs(&data.GetDatabase());
    std::set<qint32> obsazene;
    CDaoRowFilter filter(CDaoRowValues().Long("firma_id", firma));
    filter.BetweenLong("kod_lst", lst.od, lst.do_ - 1);
    CDaoRowMapper(data).Load(rs, filter, {}, [&] { obsazene.insert(kody.Nacti(rs).kod_lst); });
    for (qint32 kod = lst.od; kod < lst.do_; ++kod) {
        if (!obsazene.contains(kod))
            return kod;
    }
    return 0;
}

// The code of the medium's entry; 0 when it has none.
qint32 KodMedia(CDaoZulpasData& data, qint32 firma, qint32 mediumId, qint32 druh)
{
    const auto& kody = zaznamyMedia<CtenyLstMedia, VazbaKoduLstMedia>();
    CDaoSestavyLst rs(&data.GetDatabase());
    kody.Open(data, rs, {firma, druh, mediumId});
    return rs.IsEOF() ? 0 : kody.Nacti(rs).kod_lst;
}

// A medium's new entry of the report list. Its bindings below write the values every medium's
// entry has beside the members; they are written, never read.
struct ZaznamLstMedia
{
    quint16 kod_data = 0;
    quint16 kod_lst = 0;
    quint8 typ_lst = 0;
    QString nazev;
    QString trideni;
    qint32 subjekt_id = 0;
    QString soubor;
};

struct VazbaLstMedia
{
    template <class P, class R> void operator()(P& p, R& z) const
    {
        p("kod_data", z.kod_data);
        p("kod_lst", z.kod_lst);
        p("typ_lst", z.typ_lst);
        p("druh", 1);
        CDaoVazbaRadku::TextDoSirky(p, "nazev", z.nazev);
        p("trideni", z.trideni);
        p("skupina", 5);
        p("subjekt_id", z.subjekt_id);
        CDaoVazbaRadku::TextDoSirky(p, "soubor", z.soubor);
        p("informace", 0);
        p("oddelovac_pol", QStringLiteral("0"));
        p("oddelovac_rad", QString());
        p("typcrlf_rad", 0);
    }
};

// A user's row of a medium's entry (printed and sorted as every medium's) and, for an
// accounting medium, the user's data row over no months.
struct UzivatelLstMedia
{
    qint32 uzivatel_id = 0;
    quint16 kod = 0;
    QString exp_cesta;
};

struct VazbaUzivateleLstMedia
{
    template <class P, class R> void operator()(P& p, R& u) const
    {
        p("uzivatel_id", u.uzivatel_id);
        p("kod_lst", u.kod);
        p("tisknout", 3);
        p("tridit", 5);
        p("pg_margins", 0);
        p("filtr_zobr", 0);
        CDaoVazbaRadku::TextDoSirky(p, "exp_cesta", u.exp_cesta);
        p("lst_param", QString());
        p("txt_param", QString());
        p("msg_param", QString());
        p("papir", 1);
    }
};

struct VazbaUzivateleDataMedia
{
    template <class P, class R> void operator()(P& p, R& u) const
    {
        p("uzivatel_id", u.uzivatel_id);
        p("kod_data", u.kod);
        p("mesic_od", 0);
        p("mesic_do", 0);
        p("rok", 0);
    }
};

// The export path, which every user's row of an entry holds the same.
struct VazbaCestyLstMedia
{
    template <class P, class R> void operator()(P& p, R& u) const
    {
        CDaoVazbaRadku::TextDoSirky(p, "exp_cesta", u.exp_cesta);
    }
};

} // namespace

int CDaoZulpasDataMedia::CreateMediumLst(qint32 mediumId, const QString& nazev,
                                         const QString& soubor, const QString& expCesta,
                                         qint32 druh)
{
    DruhLst lst{};
    if (!NajdiDruh(druh, lst))
        return 0;
    const qint32 firma = MediaFirma(celek());
    // Nothing reserves the code between the search and the insert: one user at a time
    // creates media.
    const qint32 kod = VolnyKod(celek(), firma, lst);
    if (kod == 0)
        return 0;
    const quint16 kodData = lst.ucetni ? quint16(kod) : quint16(7);
    VlastniRamec(celek(), [&] {
        const ZaznamLstMedia zaznam{
            kodData,
            quint16(kod),
            quint8(druh),
            nazev,
            lst.ucetni ? QStringLiteral("02.fin") : QStringLiteral("03.plt"),
            mediumId,
            soubor,
        };
        TabulkaRadku<ZaznamLstMedia, VazbaLstMedia, "SESTAVY_LST">().Insert(*this, {firma}, zaznam);

        // One row per user of the firm, in the table's order.
        static const CDaoRadkyPodle uzivateleFirmy(QStringLiteral("UZIVATEL"),
                                                   {QStringLiteral("firma_id")}, {});
        CDaoUzivStart users(&GetDatabase());
        uzivateleFirmy.Open(*this, users, {firma});
        for (; !users.IsEOF(); users.MoveNext()) {
            if (lst.ucetni) {
                const UzivatelLstMedia data{users.m_uuzivatel_id, kodData, {}};
                TabulkaRadku<UzivatelLstMedia, VazbaUzivateleDataMedia, "SESTAVY_UDATA">().Insert(
                    *this, {firma}, data);
            }
            const UzivatelLstMedia radek{users.m_uuzivatel_id, quint16(kod), expCesta};
            TabulkaRadku<UzivatelLstMedia, VazbaUzivateleLstMedia, "SESTAVY_ULST">().Insert(
                *this, {firma}, radek);
        }
        users.Close();
    });
    return 1;
}

void CDaoZulpasDataMedia::ReadMediumLst(qint32 mediumId, QString* nazev, QString* soubor,
                                        QString* expCesta, qint32 druh)
{
    const qint32 firma = MediaFirma(celek());
    const auto& zaznamy = zaznamyMedia<CtenyLstMedia, VazbaCtenehoLstMedia>();
    CDaoSestavyLst rs(&GetDatabase());
    zaznamy.Open(*this, rs, {firma, druh, mediumId});
    if (rs.IsEOF())
        return;
    const CtenyLstMedia zaznam = zaznamy.Nacti(rs);
    if (nazev)
        *nazev = zaznam.nazev;
    if (soubor)
        *soubor = zaznam.soubor;
    if (!expCesta)
        return;
    // Renaming gives every user the same path, so the first row found answers for all.
    const auto& uzivatele = uzivateleZaznamu<UzivatelLstMedia, VazbaCestyLstMedia>();
    CDaoSestavyULst userRow(&GetDatabase());
    uzivatele.Open(*this, userRow, {firma, zaznam.kod_lst});
    if (!userRow.IsEOF())
        *expCesta = uzivatele.Nacti(userRow).exp_cesta;
}

void CDaoZulpasDataMedia::RenameMediumLst(qint32 mediumId, const QString& nazev,
                                          const QString& soubor, const QString& expCesta,
                                          qint32 druh)
{
    const qint32 firma = MediaFirma(celek());
    VlastniRamec(celek(), [&] {
        // The users' rows of every entry of the medium take the path.
        const auto& kody = zaznamyMedia<CtenyLstMedia, VazbaKoduLstMedia>();
        std::vector<quint16> kodyMedia;
        {
            CDaoSestavyLst rs(&GetDatabase());
            kody.Open(*this, rs, {firma, druh, mediumId});
            for (; !rs.IsEOF(); rs.MoveNext())
                kodyMedia.push_back(kody.Nacti(rs).kod_lst);
        }
        zaznamyMedia<CtenyLstMedia, VazbaTextuLstMedia>().Update(*this, {firma, druh, mediumId},
                                                                 {0, nazev, soubor});
        for (const quint16 kod : kodyMedia)
            uzivateleZaznamu<UzivatelLstMedia, VazbaCestyLstMedia>().Update(*this, {firma, kod},
                                                                            {0, kod, expCesta});
    });
}

void CDaoZulpasDataMedia::DeleteMediumLst(qint32 mediumId, qint32 druh)
{
    const qint32 firma = MediaFirma(celek());
    VlastniRamec(celek(), [&] {
        if (const qint32 kod = KodMedia(celek(), firma, mediumId, druh); kod != 0) {
            if (druh == 1)
                DeleteSestavaUData(firma, kod);
            DeleteRadkyPodle<"SESTAVY_ULST", "firma_id kod_lst">(celek(), {firma, kod});
        }
        DeleteRadkyPodle<"SESTAVY_LST", "firma_id typ_lst subjekt_id">(*this,
                                                                       {firma, druh, mediumId});
    });
}
