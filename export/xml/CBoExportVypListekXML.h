#pragma once

#include "export/xml/CBoExportXML.h"
#include "reports/stores/CDBSestavy.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <vector>

class CAoRadkyVL;
struct CAoRadekVL;

// The pay slips of a pay-slip run as XML in the program's own layout: a root "LISTKYW" with the
// employer and one "Paycheck" per employee, whose eight sections are built from the lines the
// pay-slip report stored. One file for the run, one per employee, or one per group of
// employees, as the export settings ask; the output path is the folder of the files.
class CBoExportVypListekXML : public CBoExportXML
{
public:
    CBoExportVypListekXML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                          const QString& tiskAdresar);

    // 1 when the mode ran to its end; otherwise 0 with the reason in the failure text.
    int ExportXml(bool disketa, CDaoProgress* prubeh) override;

    static QString GetPositionName(quint8 typ);
    static QString GetBlockName(quint8 typ);

protected:
    bool BuildDocument() override { return false; }

    // The three modes; 0 when there is nothing to write.
    int WritePerPracovnik(const std::map<qint32, QString>& pracovnici);
    int WriteJedenSoubor(const std::vector<qint32>& pracovnici);
    int WritePerSkupina(const std::vector<qint32>& pracovnici, const std::vector<QString>& skupiny);

    // A new document with the employer's root element.
    CAoXMLNodePtr AddRoot(const CAoXMLNodePtr& rodic);
    void AddPaycheck(const CAoXMLNodePtr& root, qint32 pracovnik, const CAoRadkyVL& radky);

    // The element forms of the lines.
    struct Polozka
    {
        CAoXMLNodePtr item;
        CAoXMLNodePtr columns;
    };
    Polozka AddLineItem(const CAoXMLNodePtr& rodic, const CAoRadekVL& radek);
    // Without `popis` the item has no label.
    Polozka AddLabelledLineItem(const CAoXMLNodePtr& rodic, const CAoRadekVL& radek,
                                const char* popis);
    CAoXMLNodePtr AddColumn(const CAoXMLNodePtr& columns, int index, const QString& text);
    CAoXMLNodePtr AddTextItem(const CAoXMLNodePtr& rodic, int index, const QString& text);

    // The sections of a Paycheck.
    void AddHeader(const CAoXMLNodePtr& sekce, const CAoRadkyVL& radky);
    void AddEmployments(const CAoXMLNodePtr& sekce, const CAoRadkyVL& radky);
    void AddSummaryTax(const CAoXMLNodePtr& sekce, const CAoRadkyVL& radky);
    void AddDeductions(const CAoXMLNodePtr& sekce, const CAoRadkyVL& radky);
    void AddSummaryDeduction(const CAoXMLNodePtr& sekce, const CAoRadkyVL& radky);
    void AddSummaryPayroll(const CAoXMLNodePtr& sekce, const CAoRadkyVL& radky);
    void AddMessage(const CAoXMLNodePtr& sekce, const CAoRadkyVL& radky);
    void AddSignature(const CAoXMLNodePtr& sekce, const CAoRadkyVL& radky);

private:
    // An element with "index" and "text" on a line of its own.
    CAoXMLNodePtr AddIndexText(const CAoXMLNodePtr& rodic, const char* nazev, int index,
                               const QString& text);
    // A line with four columns, the parts given.
    void AddCtyriSloupce(const CAoXMLNodePtr& rodic, const CAoRadekVL& radek, const QString& s1,
                         const QString& s2, const QString& s3, const QString& s4);
    // The two labelled items of a line: parts 0 and 1, then parts 2 and 3.
    void AddDvojici(const CAoXMLNodePtr& rodic, const CAoRadekVL& radek, const char* popis1,
                    const char* popis2);
    // The "items" element of a section.
    CAoXMLNodePtr AddItems(const CAoXMLNodePtr& sekce);
    // Every line of a text as numbered items.
    void AddTextItems(const CAoXMLNodePtr& sekce, const QString& text);
    // The employee's Paycheck from the stored lines with the run's texts after them.
    void AddPaycheckPracovnika(const CAoXMLNodePtr& root, qint32 pracovnik);
    // The output path's folder, name and extension, from which a mode names its files; the
    // progress shows `pocet` steps.
    struct CastiCesty
    {
        QString slozka;
        QString nazev;
        QString pripona;
    };
    CastiCesty ZacitSoubory(int pocet);
    // The employees of the per-employee mode: name as the slip shows it, ".", id.
    std::map<qint32, QString> NacistPracovniky();
    // Saves the document at the folder's file `soubor` (made a plain file name).
    void Ulozit(const QString& slozka, const QString& soubor);

    // The run's stored slip lines by employee, read once.
    std::map<qint32, std::vector<CDBSestavy::VyplListekRadek>> m_listky;
    QString m_podpis;
    QString m_zprava;
    // The firm's organisation text every slip's employer line shows.
    QString m_textFirmy;
    // The month every Paycheck names, made at the first.
    QString m_mesic;
};
