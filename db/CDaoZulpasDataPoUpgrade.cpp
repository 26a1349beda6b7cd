// The firm's part of an upgrade: after the data set's schema reached the program's version,
// the first login of each firm brings the firm's own data along and recalculates its
// employees.

#include "common/VypocetCisla.h"
#include "db/CDaoPoUpgrade.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "db/DataSqlNames.h"
#include "db/VestaveneSestavy.h"
#include "db/recordsets/MesicniPolozkyRecordsets.h"

#include <array>
#include <optional>
#include <vector>

namespace {

// The high word of FIRMA.verze holds the firm's set-up stage; the data version is the low one.
constexpr qint32 kPoUpgradeVerze = 0xFFFF;
constexpr int kPoUpgradeNejstarsi = 500;
constexpr quint16 kPoUpgradeRokSvatku = 2006;

QString poUpgradeTrace(qint32 stara, qint32 verze)
{
    return QString::asprintf("konvpdata%d_%d.txt", int(stara), int(verze));
}

// The walk over the firm's employees with the fixes of the version, traced, for a data set
// stored before it.
void poUpgradePruchodPred(CDaoZulpasData& data, qint32 stara, qint32 verze, CDaoPoUpgrade& sluzby)
{
    if (stara >= verze)
        return;
    const PoUpgradeKurzor kurzor(sluzby);
    data.OpenTrace(poUpgradeTrace(stara, verze), true);
    sluzby.PruchodPracovniku(verze);
    data.CloseTrace();
}

} // namespace

void CDaoZulpasDataPrihlaseni::ProbeUpgradedTables(qint32 firma)
{
    static const std::array<const char*, 21> tabulky = {"FIRMA",
                                                        "STAV_KONFIG",
                                                        "STAV_STAT",
                                                        "STAV_DEFAULT",
                                                        "STAV_OZP",
                                                        "PPOMER_OZP",
                                                        "MZDA",
                                                        "DAN",
                                                        "NEPRIT",
                                                        "SRAZKA",
                                                        "PRIJMY",
                                                        "PRIJMY_MES",
                                                        "PRIJMY_SSP",
                                                        "RODINA",
                                                        "ZSEST_DPZVD2_VETAD",
                                                        "ZSEST_DPZVD2_VETAO",
                                                        "ZSEST_DPZVD2_VETAF",
                                                        "UZIVATEL",
                                                        "ZSEST_ZAPLIST_HLAV",
                                                        "ZSEST_MLPOMERY",
                                                        "ZSEST_NEM_DAVKY"};
    for (const char* tabulka : tabulky) {
        const QString nazev = QLatin1String(tabulka);
        CDaoSqlText dotaz(QStringLiteral("SELECT COUNT(*) as pocet FROM [%1] WHERE ").arg(nazev));
        AddWhereLong(dotaz, {},
                     nazev == QLatin1String("FIRMA") ? QStringLiteral("[ffirma_id]") : kFirma,
                     firma);
        // A table that cannot be counted ends the run as a fatal database error.
        CountRecords(dotaz, true);
    }
}

int CDaoZulpasDataPrihlaseni::RunPostUpgrade(qint32 stara, qint32 nova, bool prepocet,
                                             CDaoPoUpgrade& sluzby)
{
    const qint32 firma = sluzby.GetFirma();
    const qint32 etapa = GetVerzeFirmy(firma) & ~kPoUpgradeVerze;
    const qint32 a = stara & kPoUpgradeVerze;
    const qint32 b = nova & kPoUpgradeVerze;
    if (a == b)
        return 1;
    if (b < a || a < kPoUpgradeNejstarsi)
        return 0;

    const auto zapsatVerzi = [&](qint32 verze) {
        SetVerzeFirmy(firma, etapa | verze);
        sluzby.SetVerzeFirmy(etapa | verze);
    };

    // With the recalculation still due from an earlier login only the recalculation is left.
    if (!prepocet || a < b - 1) {
        ProbeUpgradedTables(firma);
        // The 9.02 update's question of the compensation categories is asked here, before the
        // run's transaction opens, and its answer is stored in the update's place: asked inside
        // the open transaction, the dialog would keep the data set's write lock while the clerk
        // answers, and every other user's save would wait on him or fail.
        std::optional<qint32> kategorieNahrad;
        if (a < 902)
            kategorieNahrad = sluzby.ZeptatKategorieNahrad();
        CDaoTransScopeGuard scope(GetTransScope());
        const quint16 rok = sluzby.GetRokObdobi();
        if (rok >= kPoUpgradeRokSvatku)
            sluzby.GenerujSvatky(rok);
        std::vector<qint32> uzivateleFirmy;
        LoadUzivatelIds(firma, uzivateleFirmy);
        for (const qint32 u : uzivateleFirmy)
            FixDataBefore704Users(a, b, firma, u);
        {
            // Each update writes its own changes, the next one starts from them.
            CAoUzivCiselnikList aktualni, snimek;
            FixDataBefore704CodeLists(a, b, firma, aktualni, snimek);
            FixDataBefore804CodeLists(a, b, firma, aktualni, snimek);
            FixDataBefore900CodeLists(a, b, firma, aktualni, snimek);
            FixDataBefore902CodeLists(a, b, firma, aktualni, snimek);
            FixDataBefore904CodeLists(a, b, firma, aktualni, snimek);
            FixDataBefore906CodeLists(a, b, firma, aktualni, snimek);
            FixDataBefore1000CodeLists(a, b, firma, aktualni, snimek);
            ReloadUzivCiselniky(firma);
        }
        // The remaining data updates in the order of their versions.
        FixDataBefore504(a, b, sluzby);
        FixDataBefore600(a, b, sluzby);
        FixDataBefore700(a, b, sluzby);
        FixDataBefore702Items(a, b, sluzby);
        FixDataBefore704CodeListTexts(a, b, firma, sluzby);
        FixDataBefore800Config(a, b, sluzby);
        FixDataBefore806Components(a, b, sluzby);
        FixDataBefore900Components(a, b, sluzby);
        FixDataBefore902(a, b, sluzby, kategorieNahrad);
        FixDataBefore904(a, b, sluzby);
        FixDataBefore906(a, b, sluzby);
        FixDataBefore908Components(a, b, sluzby);
        FixDataBefore910(a, b, sluzby);
        FixDataBefore1000Media(a, b, sluzby);
        if (prepocet)
            sluzby.SetVerzePredPrepoctem(a);
        zapsatVerzi(prepocet ? b - 1 : b);
        // The built-in report definitions of this version for the firm and each of its users.
        CDaoVestaveneSestavy sestavy;
        FillBuiltinSestavy(sestavy, false);
        std::vector<qint32> uzivatele;
        RegisterBuiltinSestavy(sestavy, uzivatele);
        sluzby.NacistFirmu();
        FixDataBefore800Items(a, b, sluzby);
        FixDataBefore806Employees(a, b, sluzby);
        FixDataBefore908Employees(a, b, sluzby);
        FixDataBefore1000Employees(a, b, sluzby);
        scope.Commit();
    }
    if (!prepocet)
        return 1;
    // A recalculation resumed at a later login finds the firm at the version just below; the
    // fixes it still owes its remaining employees are those of the version before the upgrade.
    qint32 od = a;
    if (a == b - 1) {
        const std::optional<qint32> puvodni = sluzby.GetVerzePredPrepoctem();
        if (puvodni && *puvodni >= kPoUpgradeNejstarsi && *puvodni < a)
            od = *puvodni;
    }
    if (!RecalcAfterUpgrade(od, b, sluzby))
        return 0;
    CDaoTransScopeGuard scope(GetTransScope());
    zapsatVerzi(b);
    scope.Commit();
    sluzby.SetVerzePredPrepoctem(std::nullopt);
    return 1;
}

bool CDaoZulpasDataPrihlaseni::RecalcAfterUpgrade(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby)
{
    return sluzby.PrepocetPracovniku(stara, nova);
}

void CDaoZulpasDataPrihlaseni::FixDataBefore800Items(qint32 stara, qint32, CDaoPoUpgrade& sluzby)
{
    constexpr qint32 kVerze = 800;
    if (stara >= kVerze)
        return;
    const PoUpgradeKurzor kurzor(sluzby);
    OpenTrace(poUpgradeTrace(stara, kVerze), true);
    // Written row by row through the mapper, as the deduction form writes them.
    CDaoSrazka srazky(nullptr);
    for (const quint16 kod : sluzby.GetSlozkySVypoctem(
             4000, 4999, {Vypocet::POHLED_PENZZAMT, Vypocet::POHLED_ZIVPZAMT}))
        CDaoRowMapper(*this).Update(srazky,
                                    CDaoRowValues()
                                        .Long(QStringLiteral("firma_id"), sluzby.GetFirma())
                                        .Long(QStringLiteral("kod"), kod),
                                    CDaoRowValues().Byte(QStringLiteral("posledni_mesic"), 0));
    CloseTrace();
}

void CDaoZulpasDataPrihlaseni::FixDataBefore806Employees(qint32 stara, qint32,
                                                         CDaoPoUpgrade& sluzby)
{
    poUpgradePruchodPred(celek(), stara, 806, sluzby);
}

void CDaoZulpasDataPrihlaseni::FixDataBefore908Employees(qint32 stara, qint32,
                                                         CDaoPoUpgrade& sluzby)
{
    poUpgradePruchodPred(celek(), stara, 908, sluzby);
}

void CDaoZulpasDataPrihlaseni::FixDataBefore1000Employees(qint32 stara, qint32,
                                                          CDaoPoUpgrade& sluzby)
{
    poUpgradePruchodPred(celek(), stara, 1000, sluzby);
}
