#pragma once

// A run of one XML writer as the export driver makes it, the target confirmed without the
// dialog, and the file it wrote read back.

#include "reports/CBoExport.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoExportZapisovace.h"
#include "reports/ExportVolba.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

struct ZapisXml
{
    int vysledek = -1;
    QString cesta;
    QString chyba;
    QString uspech;
};

// `dialog` answers the export settings dialog; by default it confirms the target as proposed.
inline ZapisXml zapsatXml(
    CBoExportZapisovace& zapisovace, CBoExportDruh druh, quint16 kodLst, const CAoSestParam& param,
    CDBSestavy& sestavy, CBoExportTxtInfo::Dialog dialog = [](CBoExportTxtInfo&) { return true; })
{
    CBoExportTxtInfo info(kodLst, 0, 1, {}, std::move(dialog));
    const std::unique_ptr<CBoExport> zapisovac =
        zapisovace.Vytvor(druh, kodLst, param, sestavy, info);
    EXPECT_TRUE(zapisovac);
    ZapisXml z;
    if (!zapisovac)
        return z;
    z.vysledek = zapisovac->ExportXml(false, nullptr);
    z.cesta = zapisovac->m_cesta;
    z.chyba = zapisovac->m_chyba;
    z.uspech = zapisovac->m_uspech;
    return z;
}

inline QByteArray obsahXml(const QString& cesta)
{
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << cesta.toStdString();
    return f.readAll();
}
