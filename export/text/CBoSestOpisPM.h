#pragma once

#include "common/CAoPlatebniMedium.h"
#include "reports/CBoSestava.h"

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
class CBoSestOpisPM : public CBoSestava
{
public:
    static constexpr int kFont = 2313;

    // `exportAdresar` is the folder the writer names the files in when the medium has none.
    CBoSestOpisPM(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                  QString exportAdresar = {});

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;
    void SetupDC(CAoTiskInfo& info) override;

    const CAoPlatebniMedium& GetMedium() const { return m_medium; }
    int GetRadkuNaStranu() const { return m_radkuNaStranu; }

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
    int y() const { return -50 * m_radek; }

    CDBSestavy* m_sestavy = nullptr;
    QString m_exportAdresar;
    CAoPlatebniMedium m_medium;
    QString m_nadpisySloupcu;
    QStringList m_radky;
    std::vector<int> m_sirky;
    std::vector<int> m_zarovnani;
    int m_sirkaPopisu = 0;
    int m_portrait = 1;
    int m_radkuNaStranu = 50;
    int m_pravyOkraj = 1830;
    Oddil m_oddil = Oddil::Zadny;
    bool m_nadpisCeka = false;
    int m_radek = 0;
};

// Makes the payment-medium transcript for the report definitions the factory resolves to it.
void RegisterSestavyOpisuPM(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy,
                            const QString& exportAdresar);
