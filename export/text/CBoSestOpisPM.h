#pragma once

#include "common/CAoPlatebniMedium.h"
#include "export/text/CBoSestOpisMedia.h"

#include <QString>
#include <QStringList>
#include <vector>

class CBoSestavyTovarna;
class CDBSestavy;

// The printed transcript of a bank payment medium in a layout the user defined: for every
// file the medium would be written to, a run of pages with its header fields, its orders in
// the layout's columns and its trailer fields, each section under its own caption. The lines
// come from the payment-medium writer run without writing anything; the page header names
// the file after the period.
class CBoSestOpisPM : public CBoSestOpisMedia
{
public:
    CBoSestOpisPM(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                  QString exportAdresar = {});

    int BuildPages() override;
    // The header names the page's file after the period.
    void DrawPage(CAoTiskInfo& info) override;

    const CAoPlatebniMedium& GetMedium() const { return m_medium; }

    // Lays out transcript lines as the writer gives them (also for lines made elsewhere).
    int BuildPages(const QStringList& radky, int sirkaPopisu);

private:
    enum class Oddil
    {
        Zadny,
        Uvodni,
        Bezna,
        Sumarni
    };

    void NextRadek();
    void NewStrana(const QString& soubor);
    void DrawSoubor(const QString& radek);
    void DrawUvodni(const QString& radek);
    void DrawSumarni(const QString& radek);
    void DrawBezna(const QString& radek, int zarovnani);
    void DrawSloupce(const QString& radek, int zarovnani);
    void drawPopis(const QString& radek);
    void prepnoutOddil(Oddil oddil);
    void drawNadpis(bool prvniStranaSouboru);

    CAoPlatebniMedium m_medium;
    QStringList m_radky;
    int m_sirkaPopisu = 0;
    Oddil m_oddil = Oddil::Zadny;
    bool m_nadpisCeka = false;
};

// Makes the payment-medium transcript for the report definitions the factory resolves to it.
void RegisterSestavyOpisuPM(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy,
                            const QString& exportAdresar);
