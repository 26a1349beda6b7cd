#pragma once

#include "export/xml/CBoExportXML.h"

#include <QString>
#include <initializer_list>
#include <optional>

struct CAoOznamSocp;

// The employer's notices of start and end of employment (and of their changes) for the social
// security administration in its ONZ layout of 2009: one "employee" element per relation of the
// notices' rows, numbered in the order of the full names. Nearly everything is an attribute; an
// item the notice does not carry is left out.
class CBoExportOznamSocpXML : public CBoExportXML
{
public:
    // `hostSchemat` is the social security administration's schema host (a setting).
    CBoExportOznamSocpXML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                          const QString& tiskAdresar, const QString& hostSchemat);

protected:
    bool BuildDocument() override;

private:
    // An attribute of the notice; one not `povinny` is left out while its value is empty.
    struct Atribut
    {
        const char* nazev;
        QString hodnota;
        bool povinny = false;
    };
    using Atributy = std::initializer_list<Atribut>;

    void AddEmployee(const CAoXMLNodePtr& root, int poradi, const CAoOznamSocp& o);
    void AddClient(const CAoXMLNodePtr& employee, const CAoOznamSocp& o);
    // An element of attributes only, on a line of its own. Without `pritomen` it is written
    // when one of its values is set.
    void AddPrvek(const CAoXMLNodePtr& rodic, const char* nazev, Atributy atributy,
                  std::optional<bool> pritomen = std::nullopt);
    void SetAtributy(const CAoXMLNodePtr& prvek, Atributy atributy);

    QString m_namespace;
};
