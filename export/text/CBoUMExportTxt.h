#pragma once

#include "common/CAoUcetniMedium.h"
#include "common/CAoVetnaPolozka.h"
#include "common/CBoVector.h"
#include "common/CZuFormat.h"
#include "platform/COleDateTime.h"
#include "reports/CBoExport.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct CAoUcetniDavkaRadek;

// The accounting medium: the postings of the medium's accounting batch as the text file of the
// layout the user defined for it, a header record once and a posting record per posting in the
// order of the document numbers. Each field's value comes by its code, is formatted by its
// format code, brought to its width, quoted and followed by the medium's separator or the line
// end as its flags say. The same run over the same rows gives the printed transcript.
class CBoUMExportTxt : public CBoExport
{
public:
    // Loads the medium of the report (its id in the report's subject) and its layout, presets
    // the medium's file in its folder unless the settings came from the saved printer target,
    // and shows the settings dialog. A medium without a folder of its own writes into the
    // export folder. `uvozovky` is the data set's quote text of quoted fields.
    CBoUMExportTxt(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                   const QString& exportAdresar, QString uvozovky = QStringLiteral("\""));
    ~CBoUMExportTxt() override;

    QString GetMediumText() const override { return m_medium.GetNazev(); }
    // The medium's accounting system code (the low three bits of its information word).
    quint16 GetFormatMedia() const override { return m_medium.GetTypMedia(); }
    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;

    // The transcript records: per visible header field "1", its heading, value and width;
    // then the item columns' headings, widths and alignments and a row of values per
    // posting, each text starting with "2". `sirka` grows to the widest header field. 0 when
    // there is no posting or the layout holds a group of another kind.
    int BuildOpis(QStringList& radky, int& sirka);

    const CAoUcetniMedium& GetMedium() const { return m_medium; }

    // The text of one field for the posting: the raw value in the transcript, else padded,
    // quoted and ended as its flags say; `predchozi` is the field before it in its group.
    QString FormatPolozka(const CAoVetnaPolozka& pole, const CAoVetnaPolozka* predchozi,
                          const CAoUcetniDavkaRadek& radek, bool opis);

    // The clock of the field "date and time of the export".
    std::function<COleDateTime()> m_hodiny = [] { return COleDateTime::GetCurrentTime(); };

private:
    struct OpisPolozka
    {
        quint8 skupina = 0;
        quint8 poradi = 0;
        QString nadpis;
        int sirka = 0;
        int zarovnani = 0;
        QString hodnota;
    };

    void WriteHeader(const CAoUcetniDavkaRadek& radek, bool opis);
    void WriteDetail(const CAoUcetniDavkaRadek& radek, bool opis);
    void WriteSkupina(const CBoVector<CAoVetnaPolozka>& polozky, const CAoUcetniDavkaRadek& radek,
                      bool opis);
    void AddOpisPolozka(quint8 skupina, quint8 poradi, const QString& nadpis, int sirka,
                        int zarovnani, const QString& hodnota);
    // The value of the field's code formatted by its format code.
    QString Hodnota(const CAoVetnaPolozka& pole, const CAoUcetniDavkaRadek& radek) const;
    // The first day of the report's first month; not a valid date without one.
    COleDateTime PrvniDenMesice() const;

    CAoUcetniMedium m_medium;
    CZuFormat m_formaty;
    qint32 m_mediumId = 0;
    qint32 m_cisloVety = 1;
    QString m_uvozovky;
    CBoVector<CAoVetnaPolozka> m_hlavicka;
    CBoVector<CAoVetnaPolozka> m_polozky;
    std::vector<OpisPolozka> m_opis;
};
