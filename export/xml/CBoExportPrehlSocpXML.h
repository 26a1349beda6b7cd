#pragma once

#include "export/xml/CBoExportXML.h"

#include <QString>
#include <QtGlobal>

class COleDateTime;

// The employer's monthly overview of social-insurance premiums for the social security
// administration (PVPOJ): one overview per district office the premium overview's rows name.
// The layout of 2009 (with the discounts and the benefits the employer paid) or of 2010
// follows the year of the report's period, and so do the rates.
class CBoExportPrehlSocpXML : public CBoExportXML
{
public:
    // `hostSchemat` is the social security administration's schema host (a setting).
    CBoExportPrehlSocpXML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                          const QString& tiskAdresar, const QString& hostSchemat);

    // The date of filling from the first line of the parameter text: a date "d.m.yyyy" as
    // "yyyy-mm-dd", the settlement date for an empty line or "0" (today before the month's
    // settlement); false for a text that is no valid date (nothing is then written).
    static bool DatumVyplneni(const QString& radek, const COleDateTime& vyuctovani, QString& datum);

protected:
    bool BuildDocument() override;

private:
    void AddPrehled(const CAoXMLNodePtr& root, qint32 sprava, const QString& datum);
    CAoXMLNodePtr AddKontejner(const CAoXMLNodePtr& rodic, const char* nazev);
    void AddText(const CAoXMLNodePtr& rodic, const char* nazev, const QString& text);
    void AddCislo(const CAoXMLNodePtr& rodic, const char* nazev, qint64 cislo);

    bool m_l2009 = false;
    QString m_namespace;
};
