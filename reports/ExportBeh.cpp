/*
 * Helpers for an export run: they build its settings, align its sort order, look up a payment
 * medium's format, open the progress window and release the built reports. The functions keep no
 * state of their own; they work on the window, data set and parameters the caller passes in.
 */
#include "reports/ExportBeh.h"

#include "common/CAoPlatebniMedium.h"
#include "db/CDaoZulpasDataMedia.h"
#include "platform/SettingsStore.h"
#include "reports/CBoExport.h"
#include "reports/CBoExportOkno.h"
#include "reports/CBoSestavyVystup.h"
#include "reports/stores/CDBSestavy.h"

CBoExportTxtInfo NastaveniBehu(CBoExportOkno& okno, quint16 kodLst, const CAoSestParam& param,
                               int mode, bool zalohy, bool cast1, bool cast2)
{
    // The callback holds the window by reference, so the returned settings must not outlive
    // `okno`. Modes other than 2 start with an empty target.
    CBoExportTxtInfo info(
        kodLst, param.typ_lst, mode, mode == 2 ? okno.UlozenyCil(kodLst) : QString(),
        [&okno](CBoExportTxtInfo& nastaveni) { return okno.NastaveniExportu(nastaveni); });
    info.SetPayParts(zalohy, cast1, cast2);
    // Where each printer port is reached on this machine ("LPT1" to "LPT3" in the machine's
    // settings); the default devices otherwise.
    const platform::SettingsStore porty(platform::SettingsScope::Machine);
    // Targets run one ahead of the port numbers: target 2 reads "LPT1". The three constants must
    // therefore stay consecutive.
    for (int cil = CBoExportTxtInfo::kLpt1; cil <= CBoExportTxtInfo::kLpt3; ++cil) {
        info.SetPortDevice(cil, porty.readText(QStringLiteral("Settings\\Tiskarny"),
                                               QStringLiteral("LPT%1").arg(cil - 1)));
    }
    return info;
}

quint8 SrovnatTrideni(const CAoSestParamMap& definice, CAoSestParam& param)
{
    const auto prikazy = definice.find(10);
    // Without report 10 among the definitions, the report keeps its own sort choice.
    if (param.kod_data == 7 && prikazy != definice.end())
        param.tridit = prikazy->second.tridit;
    return param.tridit;
}

std::optional<int> FormatPlatebnihoMedia(CDBSestavy& data, qint32 mediumId)
{
    CDaoZulpasDataMedia* dao = data.GetData<CDaoZulpasDataMedia>();
    if (!dao)
        return std::nullopt;
    CAoPlatebniMedium medium;
    medium.pmedium_id = mediumId;
    // Any result other than exactly 1 counts as no medium.
    if (dao->LoadPlatebniMedium(medium) != 1)
        return std::nullopt;
    return medium.GetFormatMedia();
}

std::unique_ptr<CBoExportPrubeh> OtevritPrubeh(CBoExportOkno& okno, const CBoExport& zapisovac,
                                               const CAoSestParam& param, bool rozsah)
{
    std::unique_ptr<CBoExportPrubeh> prubeh = okno.Prubeh(
        zapisovac.m_titulPrubehu.isEmpty() ? zapisovac.m_titul : zapisovac.m_titulPrubehu);
    prubeh->SetZrusitelny(zapisovac.IsZrusitelny());
    prubeh->Otevrit();
    prubeh->SetMessage(param.popis.section(QLatin1Char('\n'), 0, 0));
    prubeh->SetStep(1);
    if (rozsah)
        prubeh->SetRange(0, 1);
    return prubeh;
}

UvolneniSestav::~UvolneniSestav()
{
    // Runs on early returns and exceptions too; the view must outlive this object, which holds
    // only a reference.
    m_vystup.UvolnitSestavy();
}
