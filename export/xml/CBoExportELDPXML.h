#pragma once

#include "export/xml/CBoExportXML.h"

#include <QString>
#include <functional>
#include <memory>

class CDaoTransScopeGuard;

struct CAoEldp04Listek;

// The pension-insurance record sheets of the form valid to 2008 as the XML filing "RELDP": the
// employer's identification and address on the root, one "reldp" per sheet page, read from the
// work table the record-sheet report filled, or, started from a batch view (report kinds 45
// and 46), from the sheets kept in the batch the view's parameters name. Sheets go by year,
// full name and page.
class CBoExportELDPXML : public CBoExportXML
{
public:
    static constexpr quint16 kSestavaDavky = 45;
    static constexpr quint16 kSestavaDavkyFormular = 46;

    // Asked once there are sheets to write, unless started from a batch view: whether the
    // exported sheets are recorded as a new batch; none asks nothing and records nothing.
    using OtazkaDavky = std::function<bool()>;

    CBoExportELDPXML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                     const QString& tiskAdresar, OtazkaDavky otazkaDavky = {});
    ~CBoExportELDPXML() override;

    // Five digits once the blanks are gone stay those digits; any other text is trimmed.
    static QString NormujPsc(const QString& psc);
    // The employer's number in eight places, zeros before a shorter one; empty stays empty.
    static QString IdOrganizace(const QString& ico);

protected:
    bool BuildDocument() override;
    // The new batch is committed with the saved file and rolled back with a failed one.
    void OnSaved() override;
    void OnFailed() override;

    CAoXMLNodePtr AddRoot(const CAoEldp04Listek& listek);
    void AddSheet(const CAoXMLNodePtr& root, const CAoEldp04Listek& listek);

private:
    void setAttribute(const char* nazev, const QString& hodnota, const CAoXMLNodePtr& prvek);
    void addItems(const CAoXMLNodePtr& reldp, const CAoEldp04Listek& listek);

    OtazkaDavky m_otazkaDavky;
    std::unique_ptr<CDaoTransScopeGuard> m_transakce;
    qint32 m_davka = 0;
};
