#include "forms/defaults/InitFirmaZaklad.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/PlatbyKody.h"
#include "db/CDaoDivizeHodnoty.h"
#include "db/CDaoException.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "db/CDaoUtvarHodnoty.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/HesloHash.h"
#include "db/recordsets/Schema.h"
#include "forms/defaults/NovaFirmaPrubeh.h"
#include "payroll/core/CAoStavDefault.h"
#include "payroll/core/CAoStavStat.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/OdvodOZP.h"
#include "payroll/core/StavTabulky.h"
#include "platform/StringTable.h"

#include <QStringList>
#include <array>

namespace {

// Labels of the steps.
constexpr int kZakladaniFirmy = 6178;         // "Zakládání nové firmy."
constexpr int kKonfigurace = 6180;            // "Zakládání konfiguračních parametrů."
constexpr int kSvatky = 6181;                 // "Zakládání státem uznaných svátků."
constexpr int kUzivatele = 6182;              // "Zakládání uživatelů programu."
constexpr int kJmenoVedouciho = 6194;         // "Vedoucí"
constexpr quint8 kPravaVedouciho = 6;         // administrator and clerk
constexpr int kNezadano = 6528;               // "<nezadáno>"
constexpr qint16 kDruhZarizeniNezadan = 5376; // item 0 of list 21
constexpr int kStredisko = 5352;              // "Středisko1"
constexpr int kCinnost = 5353;                // "Činnost1"
constexpr int kZakazka = 5354;                // "Zakázka1"
constexpr int kZdroj = 5395;                  // "Zdroj1"
constexpr int kKorunaCeska = 5998;            // "Koruna česká"
constexpr int kCeskaRepublika = 5997;         // "Česká republika"
constexpr int kPraha = 1294;                  // "Praha "
constexpr int kUtvar = 5359;                  // "Útvar1"
constexpr quint16 kDomaciMena = 1;
constexpr quint16 kDomaciZeme = 1;
constexpr qint32 kKurzJedna = 1000000; // the rate 1 in millionths
// Payment methods of the liabilities.
constexpr quint8 kZHlavnihoUctu = 1;
constexpr quint8 kNeplatit = 3;

// The lists whose item 0 a new firm gets, in the order they are written; list 10 has no
// built-in items and list 22 gets its own item 0 with the built-in lists.
constexpr std::array<quint8, 21> kSeznamyPolozkyNula = {0,  2,  3, 4,  5,  6,  7,  8,  9,  11, 12,
                                                        13, 14, 1, 15, 16, 17, 18, 19, 20, 21};

quint8 zpusobPlatby(quint16 kod)
{
    // The quarterly insurance, the levy for not employing disabled persons and the cultural
    // and social needs fund are paid by the firm's own decision.
    return (kod == 3002 || kod == 3003 || kod == 3004) ? kNeplatit : kZHlavnihoUctu;
}

qint32 nakladovyObjekt(CDaoZulpasDataPrihlaseni& data, qint32 firma, quint8 druh, int nazevId,
                       const QString& ucetniKod, qint32 divize)
{
    CDaoStredCinnZakHodnoty h;
    h.druh = druh;
    h.nazev = platform::tr(nazevId);
    h.ucetni_kod = ucetniKod;
    h.druh_zar = kDruhZarizeniNezadan;
    h.divize_id = divize;
    return data.InsertStredCinnZak(false, firma, h);
}

} // namespace

qint32 GetVerzeDatProgramu()
{
    // The firm's data are of the version this program's data sets have: the login compares a
    // firm's version with it, and a lower one would be taken for data to upgrade or refuse.
    return kSchemaVersion;
}

NovaFirmaId InitFirmaZaklad(const CBoFormKontext& kontext, const QString& nazev,
                            const QString& rejstrik, quint16 cisloPrac, qint32 velkaOrganizace,
                            quint8 zacatekMesic, quint16 zacatekRok, quint8 pocitanyMesic,
                            quint16 pocitanyRok)
{
    CBoCasovyStav& stav = *kontext.GetCasovyStav();
    CDaoZulpasDataPrihlaseni& data = *kontext.GetData<CDaoZulpasDataPrihlaseni>();
    NovaFirmaPrubeh prubeh(nazev);

    // The per-year rows of the year before the start.
    const quint16 predchozi = quint16(zacatekRok - 1);
    CAoStavZpsSum ozp(predchozi, GetZakladOdvoduOsob(InitDatum(predchozi, 1, 1)));
    CAoStavStat statistika(predchozi);
    CAoStavDefault vychozi(predchozi);
    vychozi.SetVelkaOrg(false, velkaOrganizace);
    // The rows are written for the period state's firm.
    ozp.stav = statistika.stav = vychozi.stav = &stav;
    const CAoObdobi pocitane(pocitanyMesic, pocitanyRok);

    NovaFirmaId id;
    qint32 divize = 0;
    prubeh.Spustit({
        {kZakladaniFirmy,
         [&] {
             id.firma = data.InsertFirma(nazev, rejstrik, GetVerzeDatProgramu(), cisloPrac);
             if (id.firma == 0)
                 throw CDaoException(0, QStringLiteral("FIRMA"),
                                     QStringLiteral("Novou firmu nelze uložit."));
             // The per-year rows are written for the period state's firm.
             stav.SetFirma(id.firma, 0);
         }},
        {kZakladaniFirmy, [&] { data.InsertStavKonfig(id.firma, zacatekMesic, zacatekRok); }},
        {kKonfigurace, [&] { vychozi.DbInsert(nullptr); }},
        {kKonfigurace, [&] { statistika.DbInsert(nullptr); }},
        {kKonfigurace, [&] { ozp.DbInsert(nullptr); }},
        {kZakladaniFirmy, [&] { data.LoadStavKonfig(id.firma, stav); }},
        {kZakladaniFirmy, [&] { kontext.GetStavDefault().Load(); }},
        {kZakladaniFirmy, [&] { StavTabulky::LoadStavStat(kontext.GetStavStat()); }},
        {kZakladaniFirmy, [&] { StavTabulky::LoadStavOzp(kontext.GetStavZps()); }},
        {kKonfigurace, [&] { data.SetPocitaneObdobi(id.firma, pocitane); }},
        {kKonfigurace, [&] { data.InsertStavMesDefault(id.firma, pocitane); }},
        {kSvatky, [&] { data.GenerateSvatky(id.firma, zacatekRok); }},
        {kUzivatele,
         [&] {
             CDaoZulpasDataPrihlaseni::NovyUzivatel u;
             // Part of the set-up: the report rows of every user come with the reports.
             u.bezSestav = true;
             u.firma = id.firma;
             u.jmeno = platform::tr(kJmenoVedouciho);
             u.funkce = kPravaVedouciho;
             u.jazyk = 1;
             // The stored form of an empty password, which must be changed at the first login.
             u.heslo = VytvoritUlozeneHeslo(QString());
             u.serial = CDaoZulpasDataPrihlaseni::kSerialNum;
             id.uzivatel = data.InsertUzivatel(u);
             if (id.uzivatel == 0)
                 throw CDaoException(0, QStringLiteral("UZIVATEL"),
                                     QStringLiteral("Prvního uživatele firmy nelze uložit."));
         }},
        {kUzivatele,
         [&] {
             const QString nezadano = platform::tr(kNezadano);
             for (quint8 druh : kSeznamyPolozkyNula)
                 data.InsertUzivCiselnik(id.firma, druh, 0, nezadano,
                                         druh == 16 ? QStringLiteral("00") : QStringLiteral("0"),
                                         {}, 0);
         }},
        {kUzivatele,
         [&] {
             CDaoDivizeHodnoty h;
             h.diviznazev = nazev;
             h.ucetni_kod = QStringLiteral("0001");
             h.druh_zar = kDruhZarizeniNezadan;
             divize = data.InsertDivizeStred(false, id.firma, h);
         }},
        {kUzivatele,
         [&] { nakladovyObjekt(data, id.firma, 100, kStredisko, QStringLiteral("0100"), divize); }},
        {kUzivatele,
         [&] { nakladovyObjekt(data, id.firma, 101, kCinnost, QStringLiteral("1100"), 0); }},
        {kUzivatele,
         [&] { nakladovyObjekt(data, id.firma, 102, kZakazka, QStringLiteral("2100"), 0); }},
        {kUzivatele,
         [&] { nakladovyObjekt(data, id.firma, 110, kZdroj, QStringLiteral("3100"), 0); }},
        // The currency and the country start in the start period, which the period state
        // holds as its current period until the firm is opened.
        {kUzivatele,
         [&] {
             data.CreateValuta(id.firma, kDomaciMena, platform::tr(kKorunaCeska),
                               QStringLiteral("CZK"), GetObdobiKod(stav.GetAktualni()), 0,
                               kKurzJedna);
         }},
        {kUzivatele,
         [&] {
             data.CreateZeme(id.firma, kDomaciZeme, platform::tr(kCeskaRepublika),
                             platform::tr(kPraha), kDomaciMena, GetObdobiKod(stav.GetAktualni()),
                             1.0, 1.0);
         }},
        {kUzivatele,
         [&] {
             CDaoUtvarHodnoty h;
             h.utvnazev = platform::tr(kUtvar);
             h.uzivatel_id = id.uzivatel;
             h.ucetni_kod = QStringLiteral("001");
             h.druh_zar = kDruhZarizeniNezadan;
             h.zeme_cislo = kDomaciZeme;
             data.InsertUtvar(false, id.firma, h);
         }},
        {kUzivatele,
         [&] {
             for (const CAoPlatbaKod& platba : kPlatbyKody)
                 data.InsertPlatbaKonfig(id.firma, platba.kod, zpusobPlatby(platba.kod), 0, 0, 0, 0,
                                         0, 0, 0, 0);
         }},
    });
    return id;
}
