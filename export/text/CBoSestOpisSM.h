#pragma once

#include "common/CAoSberneMedium.h"
#include "export/text/CBoSestOpisMedia.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QStringList>

class CBoSestavyTovarna;
class CDBSestavy;

// The printed transcript of a collecting medium for a pension fund or an in-house bank: the
// header record's fields as labelled lines, from a new page one row per transfer in the
// layout's columns, and from a new page the summary record's fields. The lines come from the
// collecting-medium writer run without writing anything.
class CBoSestOpisSM : public CBoSestOpisMedia
{
public:
    CBoSestOpisSM(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                  QString exportAdresar = {});

    int BuildPages() override;
    // Lays out transcript lines as the writer gives them.
    int BuildPages(const QStringList& radky, int sirkaPopisu);

protected:
    int NadpisStrany() const override;

private:
    void DrawUvodni(const QString& radek);
    void DrawSumarni(const QString& radek);
    void DrawPopis(const QString& radek);

    QStringList m_radky;
    int m_sirkaPopisu = 0;
    bool m_sumarni = false;
};

// The printed transcript of the post office's collecting medium: a cover page with the
// medium's header data and the lines for signature and stamp, then the payees with name,
// birth number, amount and address. Always portrait, 50 lines a page.
class CBoSestOpisPosta : public CBoSestOpisMedia
{
public:
    static constexpr int kFontPosta = 265;

    CBoSestOpisPosta(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                     QString exportAdresar = {});

    int BuildPages() override;
    void SetupDC(CAoTiskInfo& info) override;
    // Lays out the cover-sheet text and the payee rows for this hand-over date.
    int BuildPages(const QString& hlavicka, const QStringList& polozky,
                   const COleDateTime& predani);

private:
    void NextRadek();
    void DrawHlavickaRadek(const QString& radek);
    void DrawPodpisy();
    void DrawPolozka(const QString& radek);

    COleDateTime m_predani;
};

// Makes the transcripts of the collecting media (savings bank, post office, pension fund and
// in-house bank) for the report definitions the factory resolves to them by their medium's
// kind.
void RegisterSestavyOpisuSM(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy,
                            const QString& exportAdresar);
