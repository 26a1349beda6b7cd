#pragma once

#include "common/CAoUSestSloupec.h"
#include "export/xml/CBoExportXML.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <map>
#include <vector>

struct CAoUzivSestRadek;

// A user-defined report as an XML document whose shape its columns give: each column names the
// element or attribute that takes its value and the node it stands under; columns with the
// structure labels declare the root, the element written once per report row, and plain
// container elements. The first data row also fills the document-level items, the total row
// the totals of the sum columns.
class CBoUSExportXML : public CBoExportXML
{
public:
    // Structure labels of the columns.
    static constexpr qint32 kXmlRoot = 14005;
    static constexpr qint32 kXmlRow = 14006;
    static constexpr qint32 kXmlElement = 14007;
    static constexpr qint32 kXmlIsp = 14008;
    static constexpr qint32 kXmlIspv = 14009;
    static constexpr qint32 kXmlIspv2009 = 14010;

    CBoUSExportXML(quint16 kodLst, const CAoSestParam& param, CDBSestavy& data,
                   CBoExportTxtInfo& info, const QString& tiskAdresar);

    // 1 when the document was saved; otherwise 0, the failure text saying why.
    int ExportXml(bool disketa, CDaoProgress* prubeh) override;

    // The schema hosts of the finance ministry (ISP) and of the salary survey (ISPV).
    void SetHostySchemat(const QString& mf, const QString& ispv)
    {
        m_hostMf = mf;
        m_hostIspv = ispv;
    }
    // The clock of the layouts' creation time; the current time without one.
    void SetHodiny(std::function<QDateTime()> hodiny) { m_hodiny = std::move(hodiny); }

protected:
    bool BuildDocument() override { return false; }

private:
    // An item of the document: its kind (a structure label, or the label of the column that
    // declared it), its element in the current document or row, its parent's name and
    // whether it is an element (else an attribute of its parent).
    struct Polozka
    {
        qint32 druh = 0;
        CAoXMLNodePtr uzel;
        QString rodic;
        bool element = false;
    };
    using Mapa = std::map<QString, Polozka>;

    void BuildMaps();
    bool IsUnderRoot(const QString& nazev, int hloubka);
    bool IsInRow(const QString& nazev) const;
    void WriteRecord(const CAoUzivSestRadek& radek);
    void WriteDataRow(const QStringList& hodnoty);
    void WriteTotalRow(const QStringList& hodnoty);
    QString FormatValue(std::size_t sloupec, const QStringList& hodnoty) const;
    CAoXMLNodePtr GetNode(const QString& nazev);
    CAoXMLNodePtr AddDocItem(qint32 druh, const QString& nazev, const QString& rodic, bool element,
                             const QString& hodnota);
    CAoXMLNodePtr AddRowItem(qint32 druh, const QString& nazev, const QString& rodic, bool element,
                             const QString& hodnota);
    // A value item (or a plain element) under its parent; its element when it is one.
    CAoXMLNodePtr AddHodnota(const QString& nazev, const QString& rodic, bool element,
                             const QString& hodnota);
    void AppendLineBreak(const QString& rodic);
    void ResetRowNodes();
    // The salary-statistics layouts: the element table merged into the document map, the
    // header table written at the first data row.
    void AddLayout(qint32 struktura);
    void FillHeaderValues();
    void WriteHeaderItems();
    void WriteRowHeaderItems();
    Polozka* Najit(const QString& nazev);

    quint16 m_kodLst;
    std::vector<CAoUSestSloupec> m_sloupce;
    bool m_skupinaStrana = false;
    Mapa m_dokument;
    Mapa m_radek;
    QString m_root;
    bool m_prvniRadek = true;
    struct HlavickaRadek
    {
        QString nazev;
        QString rodic;
        QString hodnota;
        bool element = false;
    };
    std::vector<HlavickaRadek> m_hlavicka;
    QString m_hostMf;
    QString m_hostIspv;
    std::function<QDateTime()> m_hodiny;
};
