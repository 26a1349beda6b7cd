#pragma once

#include "common/CAoUSestSloupec.h"
#include "reports/CBoExport.h"

#include <QString>
#include <QStringList>
#include <vector>

struct CAoUzivSestRadek;

// A user-defined report (types 4 and 5) as a delimited or fixed-width text file, or straight
// to a printer port: its heading, detail and total rows from the report's work table, each
// cell formatted as its column asks (fixed width and alignment, quotes, content text) and
// followed by the report's separator, or by the line end where the column ends the line.
class CBoUSExportTxt : public CBoExport
{
public:
    // Info bits of a column.
    static constexpr quint32 kPevnaSirka = 0x8;
    static constexpr quint32 kKonecRadku = 0x400;
    static constexpr quint32 kNeexportovat = 0x800;
    static constexpr quint32 kUvozovky = 0x2000;
    static constexpr quint32 kSoucet = 0x8000;
    static constexpr quint32 kBezObsahu = 0x4 | 0x10000 | 0x20000 | 0x40000;
    // The report variable of a constant text column: its text is its content.
    static constexpr qint32 kTextovaKonstanta = 12395;

    // The columns and the definition of report `kodLst`; the file in the export folder unless
    // the settings came from the saved printer target; then the settings dialog.
    CBoUSExportTxt(quint16 kodLst, const CAoSestParam& param, CDBSestavy& data,
                   CBoExportTxtInfo& info, const QString& exportAdresar);

    // The writer the user-report source drives row by row while it creates the report: its
    // stored columns and definition as the source holds them, the file at the path of `info`
    // (confirmed there by the source's maker), no dialog.
    CBoUSExportTxt(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                   std::vector<CAoUSestSloupec> sloupce, quint16 oddelovac, quint16 informace);

    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;

    // The source's row: a heading row also becomes the headings of the item-value layout.
    void WriteRadekZdroje(quint8 typ, const QStringList& texty);
    // A line whose cells are not the columns' (the months laid out as lines): the cells joined
    // by the separator; a heading line only when the definition writes headings.
    void WriteRadekCely(quint8 typ, const QStringList& texty);

    // Writes one row of the type: 0 heading, 1 detail, 2 and 3 totals.
    void WriteRadek(quint8 typ, const QStringList& texty);
    QString GetOddelovac() const;

private:
    // The columns as exported (the sum-column flag first) and the texts of the result.
    void PripravitSloupce();
    void NastavitTexty();
    void ProcessRadek(const CAoUzivSestRadek& radek);
    void WriteHlavicka(const QStringList& texty);
    QString FormatBunka(const CAoUSestSloupec& sloupec, int i, const QStringList& texty) const;
    QString FormatNadpis(const CAoUSestSloupec& sloupec, int i, const QStringList& nadpisy) const;
    QString FormatPopisek(const CAoUSestSloupec& sloupec, int i, const QStringList& nadpisy) const;
    // The heading text of a column in its field, cut or padded as a heading is.
    QString FormatNadpisPole(const CAoUSestSloupec& sloupec, int i,
                             const QStringList& nadpisy) const;
    QString Zakoncit(const CAoUSestSloupec& sloupec, const QString& hodnota) const;

    quint16 m_kodLst;
    bool m_sloupecSouctu = false;
    std::vector<CAoUSestSloupec> m_sloupce;
    QStringList m_nadpisy;
    quint16 m_informaceDefinice = 0;
    quint16 m_oddelovac = 0;
};
