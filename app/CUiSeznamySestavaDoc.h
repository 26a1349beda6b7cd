#pragma once

#include "reports/stores/CDBSestavy.h"
#include "views/ISeznamySestava.h"

#include <QString>
#include <QtGlobal>
#include <memory>

class QPrinter;
class SeznamPolozkaTisk;
class CZulpas40Doc;
class QWidget;

// The item reports of the employee monthly lists as the document prints them: the claim
// attachment of a benefit absence or of the compensatory allowance in the absence list and of
// an absence record in the absence records list, and the income-tax computation sheet of the
// annual settlement in the tax list, printed on the default printer (without the print dialog,
// the printing window showing the job) or shown in the list preview, whose page count reads
// " z N".
class CUiSeznamySestavaDoc : public ISeznamySestava
{
public:
    CUiSeznamySestavaDoc(CZulpas40Doc& doc, QWidget* okno);
    ~CUiSeznamySestavaDoc() override;

    bool NahledPolozky(int viewId, const CSeznamyLokator& lokator, qint16 pomer) override;
    bool TiskPolozky(int viewId, const CSeznamyLokator& lokator, qint16 pomer,
                     const CBoNumIntervals& stranky) override;
    bool NahledZaznamu(quint16 cislo) override;
    bool TiskZaznamu(quint16 cislo, const CBoNumIntervals& stranky) override;

    // Prints into this PDF file instead of the default printer (empty: the printer).
    void SetTiskDoSouboru(const QString& cesta) { m_pdf = cesta; }
    // The pages drawn by the last print.
    int VytisknutoStran() const { return m_vytisknuto; }

private:
    // The print job of the item's report on the portrait printer; null when the item makes none.
    std::unique_ptr<SeznamPolozkaTisk> vytvorit(int viewId, const CSeznamyLokator& lokator,
                                                qint16 pomer, QPrinter& tiskarna);
    std::unique_ptr<SeznamPolozkaTisk> vytvoritZaznam(quint16 cislo, QPrinter& tiskarna);
    // Asks a clerk without a name for it before a claim, which names him as the contact.
    void zjistitJmeno();
    bool tisk(SeznamPolozkaTisk* job, QPrinter& tiskarna, const CBoNumIntervals& stranky);
    bool nahled(SeznamPolozkaTisk* job, QPrinter& tiskarna);

    CZulpas40Doc& m_doc;
    QWidget* m_okno = nullptr;
    CDBSestavy m_data;
    QString m_pdf;
    int m_vytisknuto = 0;
};
