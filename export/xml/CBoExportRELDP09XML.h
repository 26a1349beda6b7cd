#pragma once

#include "common/XmlTreeIO.h"
#include "export/xml/CBoExportXML.h"
#include "platform/COleDateTime.h"
#include "reports/stores/CDBSestavyReldp09.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class CDaoTransScopeGuard;
namespace platform {
class PrivateFolder;
}

// The pension-insurance record sheets of the 2009 form as the social security
// administration's XML filing "RELDP": one "eldp09" per page of an employee at an office,
// read from the work tables the record-sheet report filled, or, started from a batch view
// (report kinds 45 and 46), from the sheets kept in the batch the view's parameters name (as
// its print path sets them: the batch in the export value, the one employee whose sheets it
// shows in the subject, 0 for all). Offices go in
// ascending order, employees by surname and first name, pages ascending.
class CBoExportRELDP09XML : public CBoExportXML
{
public:
    // Asked once there are sheets to write: whether the exported sheets are to be recorded
    // as a new batch ("Mají se exportované evidenční listy označit jako dávka?"); none asks
    // nothing and records nothing.
    using OtazkaDavky = std::function<bool()>;
    // The most sheets the authority takes in one file: more are written into further files
    // of at most as many, each a whole filing.
    static constexpr qint32 kNejviceListu = 1500;
    // The report kinds of the batch views (the batch printed plainly, into the form).
    static constexpr quint16 kSestavaDavky = 45;
    static constexpr quint16 kSestavaDavkyFormular = 46;

    // `hostSchemat` is the social security administration's schema host (a setting): the
    // namespace is the host and "/ELDP09".
    CBoExportRELDP09XML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                        const QString& tiskAdresar, const QString& hostSchemat,
                        OtazkaDavky otazkaDavky = {});
    ~CBoExportRELDP09XML() override;

protected:
    bool BuildDocument() override;
    // The new batch is committed with the saved file, and rolled back with a failed one.
    void OnSaved() override;
    void OnFailed() override;
    // The filing of more sheets than one file takes goes into its files together: all of them
    // are in place, or none.
    void SaveDocument() override;

    // A new document with its root; the sheets are written straight inside it.
    CAoXMLNodePtr AddRoot();
    // The sheet "eldp09" begun, its start tag and its line break; `typListu` is the kind of the
    // sheet's last line. Each builder writes inside the sheet, AddComp ends it.
    void AddSheet(XmlNodeWriter& w, const CAoReldp09Prac& osoba, qint32 sprava, qint32 poradi,
                  qint16 typListu);
    void AddClient(XmlNodeWriter& w, const CAoReldp09Prac& osoba);
    // The lines with their own line numbers; gives the activity issue date of the first line
    // (empty without lines) in `vydanoCinnosti`.
    void AddItems(XmlNodeWriter& w, const std::vector<std::pair<qint32, CAoReldp09Poj>>& radky,
                  COleDateTime& vydanoCinnosti);
    void AddComp(XmlNodeWriter& w, qint32 sprava, const COleDateTime& vydanoCinnosti);

private:
    // The document written so far put aside as a file of the filing (in the private folder
    // beside the output path), a new one begun: the writer inside its root.
    XmlNodeWriter& dalsiSoubor();
    // The output path of the filing's file `cislo` (from 1): the first is the output path,
    // the others its name with "-2", "-3", ... before the extension.
    QString cestaSouboru(int cislo) const;
    // The sheets of a stored batch's employee at the office, as the batch keeps them.
    void nacistListDavky(qint32 davka, qint32 pracovnik, qint32 sprava,
                         CDBSestavyReldp09::Reldp09List& list);
    // What every sheet of an office writes of the office and the employer, read once per
    // office: the district's abbreviation and the office's town as the sheet cuts them, the
    // employer's name with its town, its identification number and its variable symbol there.
    struct UdajeUradu
    {
        QString okres;
        QString misto;
        QString firma;
        QString ico;
        QString vs;
    };
    const UdajeUradu& udajeUradu(qint32 sprava);
    // The element and attribute names of a sheet, checked once for a run, and each office's
    // attributes that every one of its sheets carries alike, escaped once.
    struct NazvyReldp09;
    struct AtributyUradu;
    const AtributyUradu& atributyUradu(XmlNodeWriter& w, qint32 sprava);
    // The employer's variable symbol at the office: the office's tax number, else the one of
    // its bank connection.
    QString variabilniSymbol(qint32 sprava);
    void setAttribute(const QString& nazev, const QString& hodnota, const CAoXMLNodePtr& prvek);
    // The private folder the files of the filing are put aside in, made at the first.
    void otevritSlozku();
    // Whether the name is one a further file of this filing gets ("RELDP09-3.XML").
    bool jeDalsiSoubor(const QString& nazev) const;

    QString m_hostSchemat;
    OtazkaDavky m_otazkaDavky;
    // The transaction of the new batch and its number while the sheets are recorded.
    std::unique_ptr<CDaoTransScopeGuard> m_transakce;
    std::map<qint32, UdajeUradu> m_urady;
    std::unique_ptr<const NazvyReldp09> m_nazvy;
    std::map<qint32, AtributyUradu> m_atributyUradu;
    // The files of the filing put aside so far, waiting in their private folder.
    std::unique_ptr<platform::PrivateFolder> m_slozka;
    int m_souboru = 0;
    qint32 m_davka = 0;
    // The issue date of the sheets: the creation date of the report's data.
    COleDateTime m_vydano;
};
