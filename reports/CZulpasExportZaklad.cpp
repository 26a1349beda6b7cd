/*
 * Holds the steps shared by the export drivers before anything is written. A driver calls Priprava
 * first, which may change the caller's parameters, and then gets its writer from Zapisovac, or
 * from ZapisovacVolby when a choice was made beforehand. A null writer means that the run ends and
 * that the driver has nothing more to say.
 */
#include "reports/CZulpasExportZaklad.h"

#include "platform/StringTable.h"
#include "reports/CBoExport.h"
#include "reports/CBoExportOkno.h"
#include "reports/CBoExportZapisovace.h"
#include "reports/ExportBeh.h"

CBoExportTxtInfo CZulpasExportZaklad::Priprava(quint16 kodLst, CAoSestParam& param, int mode,
                                               bool zalohy, bool cast1, bool cast2)
{
    CBoExportTxtInfo info = NastaveniBehu(m_okno, kodLst, param, mode, zalohy, cast1, cast2);
    SrovnatTrideni(m_definice, param);
    return info;
}

std::unique_ptr<CBoExport> CZulpasExportZaklad::Zapisovac(CBoExportDruh druh, quint16 kodLst,
                                                          const CAoSestParam& param,
                                                          CDBSestavy& data, CBoExportTxtInfo& info)
{
    std::unique_ptr<CBoExport> zapisovac = m_zapisovace.Vytvor(druh, kodLst, param, data, info);
    // The cancelled state decides before the pointer does: a writer that was made all the same is
    // dropped, and a missing one brings no message.
    if (info.m_stav == CBoExportTxtInfo::kZruseno)
        return nullptr;
    if (!zapisovac)
        m_okno.Zprava(platform::tr(kZpravaBezExportu));
    return zapisovac;
}

std::unique_ptr<CBoExport> CZulpasExportZaklad::ZapisovacVolby(const CBoExportVolba& volba,
                                                               quint16 kodLst,
                                                               const CAoSestParam& param,
                                                               CDBSestavy& data,
                                                               CBoExportTxtInfo& info)
{
    if (volba.zprava != 0) {
        m_okno.Upozorneni(platform::tr(volba.zprava));
        return nullptr;
    }
    // No writer for this report: the run ends silently.
    if (volba.druh == CBoExportDruh::Zadny)
        return nullptr;
    return Zapisovac(volba.druh, kodLst, param, data, info);
}
