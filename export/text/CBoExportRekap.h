#pragma once

#include "reports/CBoExport.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The payroll recapitulation of one grouping as a paged text of fixed-width columns: the rows
// the recapitulation source laid out, each in its form (headings, captions, column texts,
// amounts, empty lines) between rule lines, with a header and a footer on every page and a new
// page for every block.
class CBoExportRekap : public CBoExport
{
public:
    CBoExportRekap(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info);

    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;

    // The string id of heading row `radek`'s caption for the data kind; 0 for none.
    int GetNadpisId(quint16 kodData, int radek) const;
    // The row kind a code stands for.
    static qint32 NormalizeKod(qint32 kod);
    // The list code the rows of a data kind are stored under, and the file's base name
    // ("REKAPUTV"...); the data kind itself and "REKAP" for another kind.
    static quint16 KodLstDruhu(quint16 kodData);
    static QString KmenDruhu(quint16 kodData);
    // The column kinds of the accounting-unit recapitulation: the non-zero numbers of the
    // second layout text's lines 0 to 3, else 102, 100.
    static std::vector<quint16> Seskupeni(const CAoSestParam& param);

    int m_delka = 65;
    int m_sirka = 100;
    int m_sloupcu = 6;
    std::vector<int> m_sirky;

private:
    void WriteRadekStrany(const QString& radek);
    void WriteZahlavi();
    void WriteZapati();
    void WriteRadek(qint32 kod, const QString& text, int vyska, bool& prvni);
    void WriteCastky(const QString& text, qint32 kod);
    void WriteOddelovac();
    // The rows of one block: code and text (the rule-line code in front), in their order.
    std::vector<std::pair<qint32, QString>> ReadSkupina(quint8 skupina);

    quint16 m_kodLst = 0;
    std::vector<quint16> m_seskupeni;
    std::vector<QString> m_cary;
    std::array<QString, 5> m_zahlavi;
    int m_radku = 0;
    int m_strana = 1;
    int m_pocetCar = 0;
    bool m_oddeleno = false;
};
