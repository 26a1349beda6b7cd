#pragma once

#include "common/XmlTreeIO.h"
#include "export/xml/CBoExportXML.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyVyplListky.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <map>
#include <memory>
#include <optional>
#include <span>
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

    // 1 when the mode ran to its end; otherwise 0 with the reason in the failure text. The
    // window steps once per employee and its Cancel stops the run. The files of a run of
    // several are written aside and moved in together at its end: a Cancel or a failure leaves
    // none of them, and the files of an earlier run as they were.
    int ExportXml(bool disketa, CDaoProgress* prubeh) override;
    ~CBoExportVypListekXML() override;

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
    // The employee's Paycheck as the last element of the root; thousands of them are written
    // straight into the document, without nodes.
    void AddPaycheck(const CAoXMLNodePtr& root, qint32 pracovnik, const CAoRadkyVL& radky);

    void AddTextItem(XmlNodeWriter& w, int index, QStringView text);

    // The sections of a Paycheck, each written inside its open section element (and its open
    // "items", where its lines are items).
    void AddHeader(XmlNodeWriter& w, const CAoRadkyVL& radky);
    void AddEmployments(XmlNodeWriter& w, const CAoRadkyVL& radky);
    void AddSummaryTax(XmlNodeWriter& w, const CAoRadkyVL& radky);
    void AddDeductions(XmlNodeWriter& w, const CAoRadkyVL& radky);
    void AddSummaryDeduction(XmlNodeWriter& w, const CAoRadkyVL& radky);
    void AddSummaryPayroll(XmlNodeWriter& w, const CAoRadkyVL& radky);
    void AddMessage(XmlNodeWriter& w, const CAoRadkyVL& radky);
    void AddSignature(XmlNodeWriter& w, const CAoRadkyVL& radky);

private:
    // The element and attribute names of a Paycheck, checked once for a run.
    struct NazvyVL;
    // An element with "index" and "text" on a line of its own.
    void AddIndexText(XmlNodeWriter& w, const XmlNodeWriter::Name& nazev, int index,
                      QStringView text);
    // A line with four columns, the parts given.
    void AddCtyriSloupce(XmlNodeWriter& w, const CAoRadekVL& radek, QStringView s1, QStringView s2,
                         QStringView s3, QStringView s4);
    // A line with four columns, its first four parts; `tabulatory` the columns whose tabs are
    // shown as blanks, a bit each.
    void AddCastiRadku(XmlNodeWriter& w, const CAoRadekVL& radek, unsigned tabulatory);
    // The "label" of an item: none on the items of four columns, one of the few on the paired
    // items of two.
    enum PopisekVL : quint8;
    // The element forms of the lines: an item whole, with its columns, of a line's kind and
    // label, made when first written.
    const XmlNodeWriter::Form& PolozkaRadku(XmlNodeWriter& w, quint8 typ, PopisekVL popisek);
    XmlNodeWriter::Form NovaPolozka(XmlNodeWriter& w, quint8 typ, PopisekVL popisek,
                                    std::span<const QStringView> hodnoty = {});
    // The employer line's item: the slip's title, the firm's text, the title line and the
    // line's fifth part.
    void AddZamestnavatele(XmlNodeWriter& w, const CAoRadekVL& radek, const CAoRadkyVL& radky);
    // The two labelled items of a line: parts 0 and 1, then parts 2 and 3.
    void AddDvojici(XmlNodeWriter& w, const CAoRadekVL& radek, PopisekVL popisek1,
                    PopisekVL popisek2);
    // Every line of a text as numbered items.
    void AddTextItems(XmlNodeWriter& w, const std::vector<QString>& radky);
    // A start tag with a line break after it, and its end after a line break.
    void ZacitRadek(XmlNodeWriter& w, const XmlNodeWriter::Name& nazev);
    void UkoncitRadkem(XmlNodeWriter& w);
    // A text attribute, trimmed on the right as every attribute of the statutory documents.
    void SetText(XmlNodeWriter& w, const XmlNodeWriter::Name& nazev, QStringView text);
    // The title column of an employer line; the slips of one department have the same line, so
    // the last one is kept.
    const QString& TitulniRadek(const QString& radek, int rezimTitulu);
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
    // A new document with its root, written to the temporary file of `cesta` as it grows.
    // `misto`, for a staged file, names it in the messages where it will stand.
    CAoXMLNodePtr ZacitSoubor(const QString& cesta, const QString& misto = {});
    // Saves the document begun by ZacitSoubor at `cesta`.
    void Ulozit(const QString& cesta);

    // The run's stored slip lines by employee, read once: a file per employee reads them each
    // with a text of its own, the other modes in one block with the print order.
    std::map<qint32, std::vector<CDBSestavyVyplListky::VyplListekRadek>> m_listky;
    CDBSestavyVyplListky::VyplListkyCteni m_blok;
    bool m_zBloku = false;
    QString m_podpis;
    QString m_zprava;
    // The firm's organisation text every slip's employer line shows.
    QString m_textFirmy;
    // The month every Paycheck names, made at the first, and the Paycheck's start with it up
    // to the first section, made once for a document from its names.
    QString m_mesic;
    std::optional<XmlNodeWriter::Start> m_zacatekVL;
    // The lines of the message and of the signature, split once per run.
    std::vector<QString> m_radkyZpravy;
    std::vector<QString> m_radkyPodpisu;
    // The names of a run's documents, made with its first.
    std::unique_ptr<const NazvyVL> m_nazvyVL;
    // The whole items of each line kind and label, made when first written, by the kind byte
    // and the label: thousands of items of a document share a few of them. They are made from
    // the names of m_nazvyVL and go with them.
    std::vector<std::optional<XmlNodeWriter::Form>> m_polozky;
    struct Titul
    {
        QString radek;
        int rezim = 0;
        QString text;
    };
    std::optional<Titul> m_titul;
    // The employer items whole but for their number, by the line's kind, title mode and text,
    // made from m_nazvyVL and going with them: the slips of a department show the same line.
    struct Zamestnavatel
    {
        quint8 typ;
        int rezim;
        QString radek;
        XmlNodeWriter::Form polozka;
    };
    static constexpr std::size_t kZamestnavatelu = 64;
    std::vector<Zamestnavatel> m_zamestnavatele;
    std::size_t m_posledniZamestnavatel = 0;
    // The employments of the slip being written, kept from slip to slip with their room.
    struct Zamestnani;
    std::vector<Zamestnani> m_zamestnani;
    // The lines of the slip being written that its deductions, its deduction summary and its
    // payroll summary show, found in one pass by AddDeductions for the two sections after it;
    // kept from slip to slip with their room.
    void RozdelitSouhrny(const CAoRadkyVL& radky);
    std::vector<const CAoRadekVL*> m_srazky;
    std::vector<const CAoRadekVL*> m_souhrnSrazek;
    std::vector<const CAoRadekVL*> m_souhrnVyplaty;
    // The slip whose lines each employee's Paycheck is built from.
    std::unique_ptr<CAoRadkyVL> m_radkyVL;
    // The texts of the heading items in the slip's language, looked up with the slip.
    struct TextyVL
    {
        QString listek;
        QString adresa;
    };
    std::optional<TextyVL> m_textyVL;
};
