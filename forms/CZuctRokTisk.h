#pragma once

#include "forms/IZuctRokTisk.h"
#include "payroll/core/CBoFormKontext.h"

#include <QString>
#include <QtGlobal>
#include <memory>

class CBoMzdyStroj;
class CZulpasSestavy;
class QPrinter;
class QWidget;

// Prints the open employee's annual income-tax computation sheet of a settlement year on the
// default printer (portrait, every page, no printer dialog), into a PDF file, or shows it in
// the print preview. Each run saves the open employee first and builds the sheet anew from
// the payroll engine; without a settlement item (3013) in the month in use or the comparison
// month nothing is built and the caller hears so.
class CZuctRokTisk : public IZuctRokTisk
{
public:
    static constexpr int kDruhSestavy = 15;

    // The user's stored selection of the sheet is read from the context's period state.
    explicit CZuctRokTisk(CBoMzdyStroj& stroj, const CBoFormKontext& kontext);
    ~CZuctRokTisk() override;

    // Output into this PDF file instead of the default printer (empty: the printer).
    void SetPdf(const QString& soubor) { m_pdf = soubor; }

    Vysledek Tisk(quint16 rok, QWidget* okno) override;
    Vysledek Nahled(quint16 rok, QWidget* okno) override;

    // Whether the month in use or the comparison month holds the settlement item.
    bool MaZuctovani() const;
    // Builds the print job of the sheet for the year; none without a settlement item.
    std::unique_ptr<CZulpasSestavy> CreateSestava(quint16 rok);
    // The pages the last print or preview drew.
    int GetVytisknuto() const { return m_vytisknuto; }

private:
    void PripravitTiskarnu(QPrinter& tiskarna) const;

    CBoMzdyStroj& m_stroj;
    CBoFormKontext m_kontext;
    QString m_pdf;
    int m_vytisknuto = 0;
};
