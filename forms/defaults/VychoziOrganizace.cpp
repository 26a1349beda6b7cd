/*
 * Creates a new firm's starting organisations from a fixed table: a labour office, an accident
 * insurer and twelve health insurers. InsertVychoziOrganizace settles the firm's number and place,
 * then turns each table row into an organisation, an address and a bank connection and inserts the
 * three together. VariabilniSymbol builds the payment symbol for each from the firm's number and,
 * for health insurers, the workplace number held by the period state. Nothing here looks for
 * organisations inserted before, so each call asks for the whole set again.
 */
#include "forms/defaults/VychoziOrganizace.h"

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CiselnikPojistoven.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "platform/COleDateTime.h"
#include "platform/StringTable.h"

#include <QList>

namespace {

constexpr quint8 kUradPrace = 10;
constexpr quint8 kPojistovnaUrazu = 6;
constexpr quint16 kStatNezadan = 512; // item 0 of the list of states
constexpr quint16 kStatCR = 513;      // item 1
constexpr qint16 kOkresNezadan = 4608;
constexpr int kNazevUraduPrace = 1303;      // "Úřad práce"
constexpr int kNazevPojistovnyUrazu = 5136; // "Kooperativa, pojišťovna a.s."
// The accident insurer's address: "Praha ", "Praha 2", "Nám. I.P.Pavlova".
constexpr int kObecPojistovnyUrazu = 1304;
constexpr int kPostaPojistovnyUrazu = 5137;
constexpr int kUlicePojistovnyUrazu = 5138;
// The two lengths below and this one are upper limits applied by cutting from the right; shorter
// values are not padded.
constexpr int kUcetDelka = 18;
constexpr int kBankaDelka = 4;
constexpr int kVariabilniSymbolDelka = 10;

// One table row, holding what differs between the organisations. The firm's place, the payment
// symbol and a health insurer's code are not here, because they are known only when the row is
// written.
struct Vychozi
{
    quint8 druh;
    int textId; // the name, or for a health insurer the code-list item
    QString obec, cast, ulice;
    quint16 cisloDomu;
    quint16 orientacni;
    QString posta, psc, ucet, banka, konstantni;
    quint16 stat;
};

QString textOrg(int id)
{
    return platform::tr(id);
}

// The list is built anew on every call, and the accident insurer's address is taken from the
// string table at that moment. The druh of a row decides how its textId is read and whether its
// new id is returned, so a further row of kind 10 or 6 would overwrite the id of the earlier one.
QList<Vychozi> vychozi()
{
    const QString nic;
    return {
        // The labour office's address is the firm's own: its fields are left empty for the
        // clerk to fill in, not filled with words that would reach the payment orders.
        {kUradPrace, kNazevUraduPrace, nic, nic, nic, 1, 0, nic, QStringLiteral("12000"),
         QStringLiteral("7712-00000-000"), QStringLiteral("0710"), QStringLiteral("1148"),
         kStatNezadan},
        {kPojistovnaUrazu, kNazevPojistovnyUrazu, textOrg(kObecPojistovnyUrazu), nic,
         textOrg(kUlicePojistovnyUrazu), 1, 0, textOrg(kPostaPojistovnyUrazu),
         QStringLiteral("12000"), QStringLiteral("40002-50404-011"), QStringLiteral("0100"),
         QStringLiteral("3558"), kStatNezadan},
        {CAoOrganizace::kZdravotniPojistovna, 5919, QStringLiteral("BEZPOJ"), nic, nic, 1, 0,
         QStringLiteral("BEZPOJ"), QStringLiteral("99999"), QStringLiteral("0000000000"),
         QStringLiteral("0000"), QStringLiteral("3558"), kStatCR},
        {CAoOrganizace::kZdravotniPojistovna, 5908, QStringLiteral("Praha 2"), nic,
         QStringLiteral("Tyršova"), 7, 0, QStringLiteral("Praha 2"), QStringLiteral("12000"),
         QStringLiteral("202190009"), QStringLiteral("0300"), QStringLiteral("0558"), kStatCR},
        {CAoOrganizace::kZdravotniPojistovna, 5909, QStringLiteral("Praha 9"), nic,
         QStringLiteral("Dragobejlova"), 404, 7, QStringLiteral("Praha 9"), QStringLiteral("19000"),
         QStringLiteral("5020-0500419123"), QStringLiteral("0300"), QStringLiteral("0558"),
         kStatCR},
        {CAoOrganizace::kZdravotniPojistovna, 5910, QStringLiteral("Ostrava"),
         QStringLiteral("Vítkovice"), QStringLiteral("Jeremenkova"), 11, 0,
         QStringLiteral("Ostrava"), QStringLiteral("70300"), QStringLiteral("158758532"),
         QStringLiteral("0300"), QStringLiteral("0558"), kStatCR},
        {CAoOrganizace::kZdravotniPojistovna, 5911, QStringLiteral("Praha 7"), nic,
         QStringLiteral("Tusarova"), 36, 0, QStringLiteral("Praha 7"), QStringLiteral("17042"),
         QStringLiteral("10006-18432-071"), QStringLiteral("0100"), QStringLiteral("3558"),
         kStatCR},
        {CAoOrganizace::kZdravotniPojistovna, 5912, QStringLiteral("Mladá Boleslav"), nic,
         QStringLiteral("Husova ul."), 212, 0, QStringLiteral("Mladá Boleslav"),
         QStringLiteral("29301"), QStringLiteral("1684766"), QStringLiteral("0300"),
         QStringLiteral("3558"), kStatCR},
        {CAoOrganizace::kZdravotniPojistovna, 5913, QStringLiteral("Praha 7"), nic,
         QStringLiteral("U Výstaviště"), 17, 0, QStringLiteral("Praha 7"), QStringLiteral("17042"),
         QStringLiteral("58536"), QStringLiteral("0300"), QStringLiteral("558"), kStatCR},
        {CAoOrganizace::kZdravotniPojistovna, 5914, QStringLiteral("Slezská Ostrava"), nic,
         QStringLiteral("Michálkovická"), 108, 0, QStringLiteral("Slezská Ostrava"),
         QStringLiteral("71015"), QStringLiteral("27-5540040217"), QStringLiteral("0100"),
         QStringLiteral("0558"), kStatCR},
        {CAoOrganizace::kZdravotniPojistovna, 5915, QStringLiteral("Kladno"), nic,
         QStringLiteral("Čermákova"), 1951, 0, QStringLiteral("Kladno"), QStringLiteral("27200"),
         QStringLiteral("19-8696380297"), QStringLiteral("0100"), QStringLiteral("0558"), kStatCR},
        {CAoOrganizace::kZdravotniPojistovna, 5916, QStringLiteral("Praha 4"), nic,
         QStringLiteral("Pod Višňovkou"), 1661, 0, QStringLiteral("Praha 4"),
         QStringLiteral("14000"), QStringLiteral("4444000237"), QStringLiteral("0100"),
         QStringLiteral("3558"), kStatCR},
        {CAoOrganizace::kZdravotniPojistovna, 5917, QStringLiteral("Ostrava"), nic, nic, 9, 0,
         QStringLiteral("P.O.BOX 20"), QStringLiteral("70920"), QStringLiteral("219623990"),
         QStringLiteral("0300"), QStringLiteral("0558"), kStatCR},
        {CAoOrganizace::kZdravotniPojistovna, 5923, QStringLiteral("Ostrava"),
         QStringLiteral("Vítkovice"), QStringLiteral("Jeremenkova"), 11, 0,
         QStringLiteral("Ostrava"), QStringLiteral("70300"), QStringLiteral("508090"),
         QStringLiteral("0300"), QStringLiteral("0558"), kStatCR},
    };
}

} // namespace

// For a health insurer, number 12345678 and workplace 3 give 1234567803; for any other kind the
// result is 12345678 alone. A number longer than 8 characters gets no workplace part, as there
// would be no room for it within the limit of 10.
QString VariabilniSymbol(const QString& ico, quint8 druh, quint16 cisloPrac)
{
    // Without a company number no workplace number is appended either.
    if (ico.isEmpty())
        return QStringLiteral("00000000");
    QString symbol = ico;
    if (druh == CAoOrganizace::kZdravotniPojistovna && ico.size() <= 8)
        symbol += QStringLiteral("%1").arg(cisloPrac, 2, 10, QLatin1Char('0'));
    // The cut also matters for workplaces above 99, because the width of 2 is only a minimum:
    // 12345678 with workplace 123 becomes 12345678123 and is cut to 1234567812.
    symbol.truncate(kVariabilniSymbolDelka);
    return symbol;
}

VychoziOrganizaceId InsertVychoziOrganizace(const CBoFormKontext& kontext, qint32 firma,
                                            const QString& ico, const QString& misto)
{
    // Both pointers are dereferenced at once, so the context must already carry a data-access
    // object and a period state.
    CDaoZulpasDataFirma& data = *kontext.GetData<CDaoZulpasDataFirma>();
    const CBoCasovyStav& stav = *kontext.GetCasovyStav();
    // The firm's own record, when there is exactly one, gives its number and place.
    QString icoFirmy = ico;
    // The values passed in are the fallback: they stay when no single own record is found (id 0)
    // or when loading it returns 0. Once the record is loaded its values replace both, even if
    // they are empty, and an empty number then leads to the symbol 00000000.
    QString mistoFirmy = misto;
    if (const qint32 rodic = data.FindOrganizaceIdByDruh(firma, CAoOrganizace::kFirma)) {
        CAoOrganizace vlastni;
        if (data.LoadOrganizace(firma, rodic, &vlastni) != 0) {
            icoFirmy = vlastni.ico_kod;
            mistoFirmy = vlastni.misto;
        }
    }
    VychoziOrganizaceId id;
    for (const Vychozi& v : vychozi()) {
        // The three records are created afresh for each row, so a field set for one organisation,
        // such as a health insurer's abbreviation, cannot carry over to the next.
        CAoOrganizace o;
        o.druh = v.druh;
        // This is the firm's place, the same for every row; the organisation's own town goes into
        // adresa.obec below.
        o.misto = mistoFirmy;
        o.stat_kod = v.stat;
        // A health insurer's text is a code-list item that is split into name, abbreviation and
        // code for the current period, and the code is stored in ico_kod. For the other kinds the
        // text is the name itself, and ico_kod and zkratka keep their defaults.
        if (v.druh == CAoOrganizace::kZdravotniPojistovna) {
            QString nazev, zkratka, kod;
            COleDateTime zruseno;
            ParseCiselnikPolozka(stav.GetAktualni(), textOrg(v.textId), nazev, zkratka, kod,
                                 zruseno);
            o.nazev = nazev;
            o.zkratka = zkratka;
            o.ico_kod = kod;
        } else {
            o.nazev = textOrg(v.textId);
        }
        CAoAdresa adresa;
        // The address state is left unspecified for every row, including health insurers, whose
        // organisation record above does carry a state.
        adresa.stat_kod = kStatNezadan;
        adresa.obec = v.obec;
        adresa.cast_obce = v.cast;
        adresa.ulice = v.ulice;
        adresa.cisdom_hod = v.cisloDomu;
        adresa.cisdom_typ = CAoAdresa::kCisloPopisne;
        // The null QChar means that no letter follows the orientation number.
        adresa.cisor = CAoCisloOrient(v.orientacni, QChar());
        adresa.psc = v.psc;
        adresa.nazev_posty = v.posta;
        CAoBankSpojeni spojeni;
        spojeni.ucet = v.ucet.left(kUcetDelka);
        spojeni.ustav = v.banka.left(kBankaDelka);
        // The insurers' symbol carries the workplace number typed on the firm form, as that of
        // every insurer the clerk creates later does; a symbol ending in 00 would name another
        // workplace of the same company number.
        spojeni.varsymb = VariabilniSymbol(icoFirmy, v.druh, stav.GetCisloPrac());
        spojeni.konsymb = v.konstantni;
        const qint32 org =
            data.InsertOrganizace(firma, true, true, o, kOkresNezadan, adresa, spojeni);
        // Only these two ids go back to the caller; those of the health insurers are dropped. An
        // id whose row was never reached would stay 0.
        if (v.druh == kUradPrace)
            id.uradPrace = org;
        else if (v.druh == kPojistovnaUrazu)
            id.pojistovnaUrazu = org;
    }
    return id;
}
