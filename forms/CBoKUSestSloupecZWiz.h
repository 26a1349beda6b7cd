#pragma once

#include "forms/CBoKSloupecbaseWiz.h"
#include "forms/CBoKontrolaMapa.h"

#include <QtGlobal>

class CAoKontrolaMapa;
class CAoUSestSloupecData;

// The controller of the column sheet's page "Základní": what a user-report column shows and
// how it is laid out in the printed report (heading and order, the value and its refinement,
// format, time choices, width, alignment, sorting, grouping, sums and the row and display
// conditions).
class CBoKUSestSloupecZWiz : public CBoKSloupecbaseWiz
{
public:
    using Mapa = CBoKontrolaMapa<CBoKUSestSloupecZWiz, CAoUSestSloupecData>;

    static constexpr int kIdd = 16041;
    static constexpr int kIdNadpis = 6014;
    static constexpr int kIdPoradi = 6013;
    static constexpr int kIdSkupina = 6021;
    static constexpr int kIdTyp = 6022;
    static constexpr int kIdHodnota = 6023;
    static constexpr int kIdFormat = 6024;
    static constexpr int kIdUpresnit = 6025;
    static constexpr int kIdUpresneni = 6020;
    static constexpr int kIdUzivNavesti = 6043;
    static constexpr int kIdSirka = 6015;
    static constexpr int kIdZarovnani = 6010;
    static constexpr int kIdTriditRadky = 6017;
    static constexpr int kIdVytvoritSkupinu = 6030;
    static constexpr int kIdStranaSkupiny = 6038;
    static constexpr int kIdSoucet = 6019;
    static constexpr int kIdNeukladat = 6018;
    static constexpr int kIdUkladatJen = 6035;
    static constexpr int kIdNezobrazovat = 6036;
    static constexpr int kIdZobrazitJen = 6037;
    static constexpr int kIdTestovany = 6042;
    static constexpr int kIdPodminka = 6026;
    static constexpr int kIdNeukladatSloupec = 6027;
    static constexpr int kIdDelitMesici = 6028;
    static constexpr int kIdMesic = 6032;
    static constexpr int kIdOpravy = 6033;
    static constexpr int kIdHodnoty = 6034;
    // The static text of the row conditions ("řádek se zadanou hodnotou v tomto").
    static constexpr int kIdRadekText = 6259;
    // The group of the XML file elements and of the catalogue of data elements.
    static constexpr qint32 kSkupinaXml = 65536;
    static constexpr qint32 kSkupinaIsvs = 32768;

    CBoKUSestSloupecZWiz(CAoUSestSloupecData* data, qint32 id, const CAoParamDDX& param);

    // The page's rules, in the order the page binds them.
    static void RegisterRules(Mapa& mapa);
    // Disables, locks and requires the page's controls by the column's values.
    void UpdateStavy(CAoKontrolaMapa& mapa) const;
    // Whether the row-condition text shows ("Neukládat " or "Ukládat jen " on).
    bool IsRadekTextViditelny() const;

    int Validate(int mode) override;
    int Save(int mode) override;
    int ClearResults() override;
    void AfterLoad() override;

    // The first fault of the column, else 0.
    int CheckColumn();

    int OnHodnotaChange(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnTriditChange(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnVytvoritSkupinuChange(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole);
    int OnPodminkaChange(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // A wage component picked for the value: its code and display name refine the value.
    void SetSlozka(quint16 kod);
};
