#pragma once

#include "common/CAoSberneMedium.h"
#include "common/CAoVetnaPolozka.h"
#include "common/CBoVector.h"
#include "common/CZuFormat.h"
#include "platform/COleDateTime.h"
#include "reports/CBoExport.h"
#include "db/recordsets/CAoPlatbaRadek.h"

#include <QString>
#include <QStringList>
#include <functional>

class CAoBankSpojeni;

// A collecting medium as the one text file its bank or the post takes: the header fields once
// per transfer row of the medium, the item fields once per payment, the footer fields once per
// transfer row, each field's value by its code, format, width and flags. A postal medium of
// format 2 gets its cover-sheet file beside the data file. The printed transcripts build the
// same fields without writing anything.
class CBoExportSM : public CBoExport
{
public:
    // Asks for the sequence number of the file (format 1), showing the hand-over date; the
    // number and the choice whether it moves on after the export are changed in place.
    using PoradoveCislo = std::function<void(const QString& predani, int& cislo, bool& zvysit)>;

    // Loads the report's medium (its id in the report's subject), its layout, the totals of
    // its payments and its accounts, proposes the medium's file in its folder unless the
    // settings came from the saved printer target, and shows the settings dialog. A medium
    // without a folder of its own writes into the data set's export folder.
    CBoExportSM(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                const QString& exportAdresar = {});

    QString GetMediumText() const override { return m_medium.nazev; }
    quint16 GetFormatMedia() const override { return quint16(m_medium.info_medium & 0x0F); }
    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;

    void SetPoradoveCislo(PoradoveCislo dotaz) { m_poradoveCislo = std::move(dotaz); }

    // Writes one field of the current layout item.
    void WriteField(const QString& text);
    // The rows of the source (1 payments, 0 the medium's own transfer rows), each giving every
    // field of the list; in transcript mode the fields are collected, not written.
    void WriteGroup(CBoVector<CAoVetnaPolozka>& polozky, int zdroj, bool opis);

    // The current item's field for the current row into the field text; `pruvodka` builds it
    // as the cover sheet shows amounts.
    void BuildPolozka(bool pruvodka);
    // One field by its code outside the layout, as the cover sheet builds it.
    QString BuildPolozkaKod(qint32 kod, quint16 info, quint16 sirka, quint8 format,
                            const QString& text);
    // The cover-sheet file of a postal medium (format 2): the data file's name with "PR" as its
    // first two characters, in the same place.
    void WritePruvodka();

    // Transcript services: the collected entry of one field; the transcript lines of the whole
    // layout (header "1", table "2", footer "3"; `sirka` grows to the widest header or footer
    // field, 0 when a group other than 1 to 3 stops it); the postal payee list (name, birth
    // number, amount, address); the postal cover-sheet text ("label:value" lines).
    void AddOpisPolozka(int skupina, int poradi, const QString& nadpis, int sirkaOp, int zarovnani,
                        const QString& text);
    int BuildOpis(QStringList& radky, int& sirka);
    int BuildPrijemciPosta(QStringList& radky);
    int BuildPruvodka(QString& text);

    // The hand-over date: the settlement date moved by the medium's hand-over working days;
    // empty without a settlement date.
    COleDateTime GetDatumPredani() const;

    // The medium as loaded; the postal transcript reads its dates.
    CAoSberneMedium m_medium;

    // The clock of "today" and "now".
    std::function<COleDateTime()> m_hodiny = [] { return COleDateTime::GetCurrentTime(); };

protected:
    COleDateTime PrvniDenMesice() const;
    QString NazevSouboru() const;
    bool JinyUcetPoplatku() const;

    CBoVector<CAoVetnaPolozka> m_hlavicka;
    CBoVector<CAoVetnaPolozka> m_polozky;
    CBoVector<CAoVetnaPolozka> m_pata;

    // The collecting account.
    QString m_sbPredcisli;
    QString m_sbCislo;
    QString m_sbBanka;
    QString m_sbSpecSymbol;
    QString m_sbKonstSymbol;
    QString m_sbVarSymbol;

    qint32 m_sumaPoplatky = 0;
    const CAoBankSpojeni* m_hlavniUcet = nullptr;
    const CAoBankSpojeni* m_ucetPoplatku = nullptr;
    qint32 m_pocet = 0;
    double m_sumaCastka = 0.0;
    QStringList m_opis;

    CAoVetnaPolozka* m_polozka = nullptr;
    CAoPlatbaRadek m_platba;
    QString m_hodnota;
    qint32 m_cisloZaznamu = 0;
    CZuFormat m_formaty;
    PoradoveCislo m_poradoveCislo;
};
