#pragma once

#include "db/recordsets/CAoPlatbaRadek.h"
#include "platform/COleDateTime.h"
#include "reports/CBoExport.h"

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <map>
#include <vector>

// The firm's collective payment orders as a text file for its bank ("HPRIKAZY.TXT") or a
// printer port: one printable form per order with the bank, the payer's account, the total,
// the due date and the common constant symbol, a line per payee padded to ten lines, and a
// foot for the place, date and signature.
class CBoExportHP : public CBoExport
{
public:
    // Presets the print folder unless the settings came from the saved printer target, and
    // shows the export settings dialog.
    CBoExportHP(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info);

    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;

    // The constant symbol of the order's head: the rows' common one, empty when they differ.
    QString GetSpolecnyKonstSymbol() const;

    // The date the foot gives as the date of issue.
    COleDateTime m_dnes;

private:
    // A line of the resource texts' layout: the texts between its places and each place's
    // width, and the length of the line they make.
    struct Sablona
    {
        std::vector<QString> casti;
        std::vector<int> sirky;
        qsizetype delka = 0;
        static Sablona Rozebrat(const QString& format);
    };
    // A cell of a line: its text, laid out first in a field of `pole` characters (FormatField)
    // where `pole` is given.
    struct Bunka
    {
        QStringView text;
        int pole = 0;
    };
    // The line of text `id` with the cells in its places, left-aligned and cut to them.
    QString VyplnitRadek(int id, std::initializer_list<Bunka> bunky);
    void WriteHlavicka(const CAoPlatbaRadek& prvni, const QString& celkem,
                       const QString& konstSymbol);
    void WritePolozka(const CAoPlatbaRadek& platba);
    void WritePata();

    // The rows of the current order by their position in it.
    std::map<qint32, CAoPlatbaRadek> m_prikaz;
    int m_pocetPolozek = 0;
    std::map<int, Sablona> m_sablony;
    // The firm's name and seat of the forms' foot, read once per export.
    QString m_firma;
};
