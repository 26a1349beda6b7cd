#pragma once

#include "common/CAoOrganizace.h"
#include "export/xml/CBoExportXML.h"
#include "platform/PrivateFolder.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

// The employer's monthly overview of health-insurance payments in the layout of insurer 228:
// one file per insurer the health-insurance overview's rows name, each in a folder of its own
// (code, short name, place and id of the insurer) under "PREHLEDYZP" and the report's month
// in the target folder. A file of the same name is replaced, the month's set in one commit;
// a failed run keeps the insurers' files finished before it. Nothing else is touched. A
// printer port saved for the report is sent every insurer's document in turn instead.
class CBoExportZPPrehl228XML : public CBoExportXML
{
public:
    CBoExportZPPrehl228XML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                           const QString& tiskAdresar);

    // 1 when every insurer's file was saved (the output path is then the month's folder);
    // otherwise 0 with the reason in the failure text. A complete run's files go in together
    // in one commit of the private folder; a failed run keeps the files of the insurers
    // before the failure, a cancelled one nothing.
    int ExportXml(bool disketa, CDaoProgress* prubeh) override;

    // The insurer's payer number cut or padded to its first eight characters, and the
    // workplace number the file name carries: what follows the eighth character of a longer
    // payer number, else the firm's workplace number.
    static QString CisloPlatce8(const QString& cisloPlatce);
    static int CisloPracoviste(const QString& cisloPlatce, int pracoviste);

protected:
    // A writer of insurer 228's layout whose files are named "<code>-<druh>-<payer>.<nn>.XML".
    CBoExportZPPrehl228XML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                           const QString& tiskAdresar, const CBoExportXMLTexty& texty,
                           const QString& druh);

    // Every insurer is its own document; the single-document frame is not used.
    bool BuildDocument() override { return false; }

    // What the files of one insurer are named from: its organisation and payer number.
    struct Pojistovna228
    {
        CAoOrganizace org;
        QString platce;
    };
    Pojistovna228 NacistPojistovnu(qint32 pojistovna);
    // The folder of the run's files in the target folder: `koren`, then the report's month.
    QString ZakladniSlozka(const QString& koren) const;
    // The insurer's own folder: code, short name, place and id, a plain folder name.
    static QString SlozkaPojistovny(qint32 pojistovna, const Pojistovna228& p);
    // The insurer's file name for the writer's kind of document.
    QString NazevSouboru(const Pojistovna228& p) const;
    // The workplace number the insurer's files carry.
    int PracovistePojistovny(const Pojistovna228& p) const
    {
        return CisloPracoviste(p.platce, m_pracoviste);
    }
    // Writes the run's documents through `dokumenty` (given the base folder: `koren` and the
    // report's month; false when there was nothing to write, which the clerk is told). 1 when
    // every file was saved (the output path is then the base folder); otherwise 0 with the
    // reason in the failure text. The run's files are moved onto their places together only
    // once all are written: a kill or a Cancel leaves the earlier run's files as they were, all
    // of them; a failure (a full disk included) keeps the documents written before it.
    int ZapsatDokumenty(const QString& koren, const std::function<bool(const QString&)>& dokumenty);
    // Writes the document in m_xml for the insurer's file in the folder (moved onto its place
    // at the end of the run) and steps the window.
    void UlozitDokument(const QString& adresar, const Pojistovna228& p);
    // The firm's name and its address block, without line breaks at the end.
    QString NazevAdresaFirmy() const;

private:
    // Builds the insurer's document in m_xml.
    void AddDocument(qint32 pojistovna, int pracoviste);

    // Moves the run's written files onto their places in one commit; throws when they cannot
    // be, none of them in place.
    void UlozitPripravene();
    // After a failure: moves the run's documents written before it onto their places one by
    // one, in the order written, up to the first that cannot be; the reason of that one, empty
    // when all are in place.
    QString UlozitHotove();

    // A file of the run written in a private folder of its folder, waiting for the end.
    struct Pripraveny
    {
        QString docasny;
        QString cil;
    };

    QString m_druh;
    int m_pracoviste = 0;
    // The run's base folder: the kind's folder and the report's month in the target folder.
    QString m_zaklad;
    // The private folder of the folder the clerk chose, and the files written in it.
    std::unique_ptr<platform::PrivateFolder> m_slozka;
    std::vector<Pripraveny> m_pripravene;
};
