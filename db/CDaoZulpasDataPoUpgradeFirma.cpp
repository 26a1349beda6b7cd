// The corrections of a firm's stored data that older versions kept in another form, made at
// the firm's first login after the upgrade. Each touches the open firm only.

#include "db/CDaoPoUpgrade.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "platform/StringTable.h"

namespace {

constexpr int kPoUpgradeZdroj = 5395; // "Zdroj1"
constexpr quint8 kPoUpgradeDruhZdroje = 'n';
constexpr qint16 kPoUpgradeDruhZarizeni = 5376;

void poUpgradeSql(CDaoZulpasData& data, const QString& text)
{
    CDaoTransScopeGuard scope(data.GetTransScope());
    CDaoSqlText prikaz(text);
    data.ExecuteSQL(prikaz);
    scope.Commit();
}

} // namespace

void CDaoZulpasDataPrihlaseni::FixDataBefore504(qint32 stara, qint32, CDaoPoUpgrade& sluzby)
{
    if (stara >= 504)
        return;
    const qint32 firma = sluzby.GetFirma();
    // The kinds of relation 20-49 and from 70 moved up by twenty in the table of 5.04.
    poUpgradeSql(celek(), QStringLiteral("UPDATE [PPOMER] SET [druh] = [druh] + 20 WHERE "
                                         "[firma_id] = %1 AND (([druh] >= 20 AND [druh] < 50) OR "
                                         "[druh] >= 70)")
                              .arg(firma));
    FixDataBefore504Slozky(sluzby);
    // The state and district codes of the firm's organisations and addresses; other firms of
    // the data set get theirs when they are opened.
    poUpgradeSql(celek(), QStringLiteral("UPDATE [ORGANIZACE] SET [stat_kod] = 512, [okres_kod] = "
                                         "4608 WHERE [firma_id] = %1")
                              .arg(firma));
    poUpgradeSql(
        celek(),
        QStringLiteral("UPDATE [ADRESA] SET [stat_kod] = 512 WHERE [firma_id] = %1").arg(firma));
}

void CDaoZulpasDataPrihlaseni::FixDataBefore702Items(qint32 stara, qint32, CDaoPoUpgrade& sluzby)
{
    if (stara >= 702)
        return;
    const qint32 firma = sluzby.GetFirma();
    ClearPopisSlozkaInfoBit(4002, firma, 128);
    // Corrections of earlier months of the tax components 3000-3002 are no longer kept.
    for (const int kod : {3000, 3001, 3002})
        poUpgradeSql(celek(), QStringLiteral("DELETE FROM [MZDA] WHERE [firma_id] = %1 AND "
                                             "[odkud] <> 0 AND [kod] = %2")
                                  .arg(firma)
                                  .arg(kod));
}

void CDaoZulpasDataPrihlaseni::FixDataBefore800Config(qint32 stara, qint32, CDaoPoUpgrade& sluzby)
{
    if (stara >= 800)
        return;
    const qint32 firma = sluzby.GetFirma();
    CDaoTransScopeGuard scope(GetTransScope());
    // The source the accounting media take their health-insurance correction from.
    CDaoStredCinnZakHodnoty zdroj;
    zdroj.druh = kPoUpgradeDruhZdroje;
    zdroj.nazev = platform::tr(kPoUpgradeZdroj);
    zdroj.ucetni_kod = QStringLiteral("3100");
    zdroj.druh_zar = kPoUpgradeDruhZarizeni;
    const qint32 id = InsertStredCinnZak(false, firma, zdroj);
    poUpgradeSql(celek(), QStringLiteral("UPDATE [UCETNI_MEDIUM] SET [korekce_zdr] = %1 WHERE "
                                         "[firma_id] = %2")
                              .arg(id)
                              .arg(firma));
    // Five settings kept as bits of a byte are each a yes/no flag now.
    poUpgradeSql(celek(),
                 QStringLiteral("UPDATE [STAV_KONFIG] SET [slozka_mkod] = [slozka_mkod] % 2, "
                                "[nekratit_pvq] = CASE WHEN ([nekratit_pvq] / 16) % 2 = 1 "
                                "THEN 1 ELSE 0 END, [skutecne_ppv] = CASE WHEN "
                                "([skutecne_ppv] / 32) % 2 = 1 THEN 1 ELSE 0 END, "
                                "[neprepoc_ppv] = CASE WHEN ([neprepoc_ppv] / 2) % 2 = 1 "
                                "THEN 1 ELSE 0 END, [kontrola_dob] = CASE WHEN "
                                "([kontrola_dob] / 64) % 2 = 1 THEN 1 ELSE 0 END WHERE "
                                "[firma_id] = %1")
                     .arg(firma));
    // The bank code 0400 became 2700.
    poUpgradeSql(celek(), QStringLiteral("UPDATE [BANK_SPOJ] SET [ustav] = '2700' WHERE [firma_id] "
                                         "= %1 AND [ustav] = '0400'")
                              .arg(firma));
    poUpgradeSql(celek(), QStringLiteral("UPDATE [ORGANIZACE] SET [ico_kod] = '2700' WHERE "
                                         "[firma_id] = %1 AND [druh] = 5 AND [ico_kod] = '0400'")
                              .arg(firma));
    UpdatePopisSlozkaTexty(firma, 3024,
                           QStringLiteral("Vyměř.základ pro zdravotní poj.(platí stát)"),
                           QStringLiteral("Vyměř.zákl.zdr.p.(stát)"), QChar());
    FixDataBefore800Slozky(sluzby);
    SetPopisSlozkaInfoBit(3014, firma, 2);
    ClearPopisSlozkaInfoBit(3024, firma, 1);
    scope.Commit();
}
